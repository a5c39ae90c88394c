#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package of the last commit: two builds from two clean clones at different
# paths, one after the other, give the same bytes; lintian finds nothing in it, also at its
# pedantic and info levels; the program carries Debian's hardening; every file stands
# where the desktop looks for it, the dependencies are declared; and the unpacked program
# starts and ends cleanly.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
for clone in first second-at-another-path; do
    git clone -q "$SOURCE_DIR" "$work/$clone" || fail "cannot clone $SOURCE_DIR"
    BUILD_DIR=$work/$clone/build-package "$work/$clone/scripts/package" \
        >"$work/package.log" 2>&1 || fail "scripts/package: $(tail -n 20 "$work/package.log")"
done
mapfile -t sums < <(sha256sum "$work"/*/build-package/achtdamen_*.deb | cut -d' ' -f1)
if [ "${#sums[@]}" -ne 2 ] || [ "${sums[0]}" != "${sums[1]}" ]; then
    fail "the two builds differ: ${sums[*]}"
fi
deb=$(ls "$work"/first/build-package/achtdamen_*.deb)
echo "$(basename "$deb"): the same SHA-256 from both clones, ${sums[0]}"

findings=$(lintian --pedantic -I "$deb" 2>/dev/null) || fail "lintian failed: $findings"
[ -z "$findings" ] || fail "lintian: $findings"
echo "lintian --pedantic -I: nothing found"

dpkg-deb -x "$deb" "$work/root"
id=de.achtdamen.Achtdamen
for file in usr/bin/achtdamen \
    usr/share/applications/$id.desktop \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/man/man1/achtdamen.1.gz \
    usr/share/man/de/man1/achtdamen.1.gz \
    usr/share/doc/achtdamen/copyright \
    usr/share/doc/achtdamen/changelog.gz; do
    [ -f "$work/root/$file" ] || fail "missing in the package: /$file"
done
[ -x "$work/root/usr/bin/achtdamen" ] || fail "the program is not executable"
# Control flow protection cannot show: Debian 12's C start files lack its mark.
hardening-check --nocfprotection "$work/root/usr/bin/achtdamen" ||
    fail "the program lacks Debian's hardening"
! readelf -S "$work/root/usr/bin/achtdamen" | grep -q '\.comment' || fail "a .comment section"
grep -q '^Exec=achtdamen$' "$work/root/usr/share/applications/$id.desktop" || fail "Exec"
grep -q "^Icon=$id\$" "$work/root/usr/share/applications/$id.desktop" || fail "Icon"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 fonts-liberation; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
echo "Depends: $depends"

start_x
ACHTDAMEN=$work/root/usr/bin/achtdamen start_app
main=$(wait_for_window 'Acht-Damen-Problem')
"$WMCLOSE" "$main"
expect_exit 10 0 "the unpacked program, closed"
echo "the unpacked program started and ended with exit code 0"
