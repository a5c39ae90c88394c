# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts/package and scripts/autopkgtest: a clean Debian 12 root as a tarball,
# made once by mmdebstrap from Debian's mirror and kept at $DEB_CHROOT (a .tar, by
# default build-deb/bookworm-amd64.tar), in which sbuild builds and autopkgtest tests,
# each in a user namespace of its own, so that nothing of this machine takes part.

# debian_chroot TARBALL [VARIANT]: makes the tarball where it is missing, of mmdebstrap's
# VARIANT (buildd by default: the essential packages and build-essential; important is
# what debootstrap installs on a new machine), and lets root map the ids that a user
# namespace of sbuild and autopkgtest needs (their unshare modes read them from
# /etc/subuid).
debian_chroot() {
    local tarball=$1 variant=${2:-buildd} file
    for file in /etc/subuid /etc/subgid; do
        grep -q '^root:' "$file" 2>/dev/null || echo 'root:100000:65536' >>"$file"
    done
    [ -s "$tarball" ] && return
    mkdir -p "$(dirname "$tarball")"
    echo "Making the Debian 12 root $tarball ($variant)"
    mmdebstrap --quiet --variant="$variant" --include=apt-utils --skip=output/mknod bookworm \
        "${tarball%.tar}.new.tar" http://deb.debian.org/debian
    mv "${tarball%.tar}.new.tar" "$tarball"
}
