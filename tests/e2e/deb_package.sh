#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages of the last commit, made by scripts/package in a clean Debian 12
# root: two builds from two clean clones at different paths, one after the other, give
# the same bytes; lintian finds nothing in the source and binary packages, also at its
# pedantic, info and experimental levels; the program carries Debian's hardening; every
# file stands where the desktop looks for it, the dependencies are declared; the unpacked
# program starts and ends cleanly; every autopkgtest passes; and on a fresh Debian 12 root
# the packages install, the program starts, and purging them leaves nothing.
# The clean roots are made once and kept in $OUT_DIR/debian-roots.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
# shellcheck source=../../scripts/debian-chroot.sh
source "$e2e_dir/../../scripts/debian-chroot.sh"
roots=$OUT_DIR/debian-roots
export DEB_CHROOT=$roots/bookworm-amd64.tar
took() { echo "$1: $((SECONDS - started)) s"; }

# Both clones build this commit, whatever is committed meanwhile.
commit=$(git -C "$SOURCE_DIR" rev-parse HEAD)
for clone in first second-at-another-path; do
    started=$SECONDS
    git clone -q "$SOURCE_DIR" "$work/$clone" || fail "cannot clone $SOURCE_DIR"
    git -C "$work/$clone" checkout -q "$commit" || fail "no commit $commit in the clone"
    BUILD_DIR=$work/$clone/build-deb "$work/$clone/scripts/package" \
        >"$work/package.log" 2>&1 || fail "scripts/package: $(tail -n 40 "$work/package.log")"
    took "scripts/package in $clone"
done
out=$work/first/build-deb/out
for file in "$out"/*.deb "$out"/*.dsc "$out"/*.tar.*; do
    name=$(basename "$file")
    sums=$(sha256sum "$file" "$work/second-at-another-path/build-deb/out/$name" | cut -d' ' -f1 |
        uniq)
    [ "$(wc -l <<<"$sums")" -eq 1 ] || fail "the two builds of $name differ: $sums"
    echo "$name: the same SHA-256 from both clones, $sums"
done

changes=$(ls "$out"/*.changes)
findings=$(lintian --pedantic -I -E "$changes" 2>/dev/null) || fail "lintian failed: $findings"
[ -z "$findings" ] || fail "lintian: $findings"
echo "lintian --pedantic -I -E on the .changes: nothing found"

deb=$(ls "$out"/achtdamen_*_amd64.deb)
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
[ -f "$out/achtdamen-dbgsym_$(dpkg-deb -f "$deb" Version)_amd64.deb" ] || fail "no -dbgsym package"
web=$(ls "$out"/achtdamen-web_*_all.deb) || fail "no package of the browser edition"
dpkg-deb -x "$web" "$work/root"
for file in index.html achtdamen.js achtdamen.wasm; do
    [ -f "$work/root/usr/share/achtdamen-web/$file" ] || fail "missing in achtdamen-web: $file"
done
[ -f "$work/root/usr/share/doc/achtdamen-web/README.Debian" ] || fail "no README.Debian"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 fonts-liberation; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
echo "Depends: $depends"

start_x
ACHTDAMEN=$work/root/usr/bin/achtdamen start_window
close_window "$main" "the unpacked program, closed"
echo "the unpacked program started and ended with exit code 0"

started=$SECONDS
BUILD_DIR=$work/first/build-deb "$work/first/scripts/autopkgtest" >"$work/autopkgtest.log" 2>&1 ||
    fail "autopkgtest: $(tail -n 30 "$work/autopkgtest.log")"
took "autopkgtest"
cat "$work/first/build-deb/autopkgtest/summary"
! grep -qv ' PASS$' "$work/first/build-deb/autopkgtest/summary" || fail "a test did not pass"

# A fresh machine: the root that debootstrap makes, in a mount namespace of its own.
started=$SECONDS
debian_chroot "$roots/bookworm-amd64-important.tar" important
fresh=$work/fresh
mkdir "$fresh"
tar -x -C "$fresh" -f "$roots/bookworm-amd64-important.tar"
mkdir -p "$fresh/debs" "$fresh/dev" "$fresh/proc"
cp "$out"/*.deb "$lib_dir/fresh_install.sh" "$e2e_dir/../../scripts/xvfb.sh" "$fresh/debs/"
# shellcheck disable=SC2016 # $1 is the inner shell's
unshare --mount --propagation private --pid --fork sh -c \
    'mount --rbind /dev "$1/dev" && mount -t proc proc "$1/proc" && exec chroot "$1" /debs/fresh_install.sh' \
    sh "$fresh" >"$work/fresh.log" 2>&1 || fail "on a fresh Debian 12 root: $(tail -n 30 "$work/fresh.log")"
cat "$work/fresh.log"
took "a fresh Debian 12 root: install, start, purge"
