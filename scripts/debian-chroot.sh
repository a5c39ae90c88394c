# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts/package and scripts/autopkgtest: a clean Debian 12 root as a tarball,
# made once by mmdebstrap from Debian's mirror and kept at $DEB_CHROOT (a .tar, by
# default build-deb/bookworm-amd64.tar), in which sbuild builds and autopkgtest tests,
# each in a user namespace of its own, so that nothing of this machine takes part.

# Makes the tarball where it is missing, and lets root map the ids that a user namespace
# of sbuild and autopkgtest needs (their unshare modes read them from /etc/subuid).
debian_chroot() {
    local tarball=$1 file
    for file in /etc/subuid /etc/subgid; do
        grep -q '^root:' "$file" 2>/dev/null || echo 'root:100000:65536' >>"$file"
    done
    [ -s "$tarball" ] && return
    mkdir -p "$(dirname "$tarball")"
    echo "Making the Debian 12 build root $tarball"
    mmdebstrap --quiet --variant=buildd --include=apt-utils --skip=output/mknod bookworm \
        "${tarball%.tar}.new.tar" http://deb.debian.org/debian
    mv "${tarball%.tar}.new.tar" "$tarball"
}
