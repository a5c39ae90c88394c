#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages of the last commit, made by scripts/package in a clean Debian 12
# root: two builds from two clean clones at different paths, side by side, give the same
# bytes; lintian finds nothing in the source and binary packages, also at its pedantic,
# info and experimental levels; the program carries Debian's hardening; every file stands
# where the desktop looks for it, the dependencies are declared; the unpacked program
# starts and ends cleanly; every autopkgtest passes; and on a fresh Debian 12 root the
# packages install, the program starts, and purging them leaves nothing. The autopkgtests
# and the fresh root run side by side with the checks of the files.
# The clean roots are made once per machine (scripts/debian-chroot.sh).
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
# shellcheck source=../../scripts/debian-chroot.sh
source "$e2e_dir/../../scripts/debian-chroot.sh"

# in_background WHAT LOG COMMAND...: runs the command in a process group of its own (as
# job control makes one for each job), which the end of the test stops should it still
# run; how long it took goes to LOG.took; its id in job.
groups=()
in_background() {
    local what=$1 log=$2
    shift 2
    set -m
    # shellcheck disable=SC2016,SC2094 # the inner shell's; the log is only named to it
    bash -c 'log=$1 started=$SECONDS; shift; "$@"; code=$?
        echo "$0: $((SECONDS - started)) s" >"$log.took"; exit "$code"' "$what" "$log" "$@" \
        >"$log" 2>&1 &
    job=$!
    set +m
    groups+=("-$job")
}
trap 'stop "${groups[@]}"; stop_session' EXIT

# The roots to build in and of a fresh machine, where they are missing.
started=$SECONDS
debian_chroot buildd >"$work/roots.log" 2>&1 || fail "the build root: $(tail -n 30 "$work/roots.log")"
debian_chroot important >>"$work/roots.log" 2>&1 ||
    fail "the fresh machine's root: $(tail -n 30 "$work/roots.log")"
fresh_root=$debian_root
grep -v '^I: ' "$work/roots.log" || true
echo "the Debian 12 roots: $((SECONDS - started)) s"

# Both clones build this commit, whatever is committed meanwhile, side by side.
commit=$(git -C "$SOURCE_DIR" rev-parse HEAD)
clones=(first second-at-another-path)
builds=()
for clone in "${clones[@]}"; do
    git clone -q "$SOURCE_DIR" "$work/$clone" || fail "cannot clone $SOURCE_DIR"
    git -C "$work/$clone" checkout -q "$commit" || fail "no commit $commit in the clone"
    in_background "scripts/package in $clone" "$work/package-$clone.log" \
        env BUILD_DIR="$work/$clone/build-deb" "$work/$clone/scripts/package"
    builds+=("$job")
done
for i in "${!clones[@]}"; do
    wait "${builds[i]}" ||
        fail "scripts/package in ${clones[i]}: $(tail -n 40 "$work/package-${clones[i]}.log")"
    cat "$work/package-${clones[i]}.log.took"
done
out=$work/first/build-deb/out
for file in "$out"/*.deb "$out"/*.dsc "$out"/*.tar.*; do
    name=$(basename "$file")
    sums=$(sha256sum "$file" "$work/second-at-another-path/build-deb/out/$name" | cut -d' ' -f1 |
        uniq)
    [ "$(wc -l <<<"$sums")" -eq 1 ] || fail "the two builds of $name differ: $sums"
    echo "$name: the same SHA-256 from both clones, $sums"
done

in_background autopkgtest "$work/autopkgtest.log" \
    env BUILD_DIR="$work/first/build-deb" "$work/first/scripts/autopkgtest"
autopkgtest=$job

# A fresh machine: the root that debootstrap makes, unpacked in a user namespace of its
# own that maps this user to root and the user's ids of /etc/subuid to the root's other
# ids, with mount and PID namespaces of its own, and removed there again once nothing is
# mounted in it; chroot runs with root's PATH, which a normal user's lacks.
fresh=$work/fresh
mkdir -p "$fresh/root/debs"
cp "$out"/*.deb "$lib_dir/fresh_install.sh" "$e2e_dir/../../scripts/xvfb.sh" "$fresh/root/debs/"
# shellcheck disable=SC2016 # $1 and $2 are the inner shell's
in_background "a fresh Debian 12 root: install, start, purge" "$fresh/log" \
    unshare --map-root-user --map-users="$(debian_subid_start uid),1,65535" \
    --map-groups="$(debian_subid_start gid),1,65535" --mount --propagation private --pid \
    --fork sh -c 'tar -x -C "$1" -f "$2" --exclude=./dev/* && mkdir -p "$1/dev" "$1/proc" &&
        mount --rbind /dev "$1/dev" && mount -t proc proc "$1/proc" &&
        env PATH=/usr/sbin:/usr/bin:/sbin:/bin /usr/sbin/chroot "$1" /debs/fresh_install.sh
        code=$?
        umount -R "$1/dev" 2>/dev/null; umount "$1/proc" 2>/dev/null
        if ! mountpoint -q "$1/dev" && ! mountpoint -q "$1/proc"; then
            rm -rf --one-file-system "$1"
        fi
        exit "$code"' sh "$fresh/root" "$fresh_root"
fresh_install=$job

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

wait "$autopkgtest" || fail "autopkgtest: $(tail -n 30 "$work/autopkgtest.log")"
cat "$work/autopkgtest.log.took"
cat "$work/first/build-deb/autopkgtest/summary"
! grep -qv ' PASS$' "$work/first/build-deb/autopkgtest/summary" || fail "a test did not pass"

wait "$fresh_install" || fail "on a fresh Debian 12 root: $(tail -n 30 "$fresh/log")"
cat "$fresh/log" "$fresh/log.took"
