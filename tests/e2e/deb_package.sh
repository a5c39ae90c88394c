#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package: built by CPack, unpacked, every file where the desktop looks for
# it, the dependencies declared, and the unpacked program starts and ends cleanly.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"
cpack -G DEB --config "$CPACK_CONFIG" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/achtdamen_*.deb)
dpkg-deb -x "$deb" "$work/root"

id=de.achtdamen.Achtdamen
for file in usr/bin/achtdamen \
    usr/share/applications/$id.desktop \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/metainfo/$id.metainfo.xml; do
    [ -f "$work/root/$file" ] || fail "missing in the package: /$file"
done
[ -x "$work/root/usr/bin/achtdamen" ] || fail "the program is not executable"
grep -q '^Exec=achtdamen$' "$work/root/usr/share/applications/$id.desktop" || fail "Exec"
grep -q "^Icon=$id\$" "$work/root/usr/share/applications/$id.desktop" || fail "Icon"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 fonts-liberation; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
echo "$(basename "$deb"): Depends: $depends"

start_x
ACHTDAMEN=$work/root/usr/bin/achtdamen start_app
main=$(wait_for_window 'Acht-Damen-Problem')
"$WMCLOSE" "$main"
expect_exit 10 0 "the unpacked program, closed"
echo "the unpacked program started and ended with exit code 0"
