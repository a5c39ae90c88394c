# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts/package, scripts/autopkgtest and the package test: clean Debian 12
# roots as tarballs, in which sbuild builds and autopkgtest tests, each in a user namespace
# of its own, so that nothing of this machine takes part. mmdebstrap makes each once per
# machine and user, from the Debian archives of the machine's own apt sources (its mirror,
# its proxy), into a folder of the cache named for what goes into it; a change of any of
# that makes a new one, and removing the folder makes them anew.

# The cache of the roots.
debian_roots=${XDG_CACHE_HOME:-$HOME/.cache}/achtdamen/debian-roots

# Runs a command as root: itself when it is, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Prints the one-line apt sources of the Debian 12 archives that the machine's apt reads
# (bookworm, its updates and its security updates, main), as apt itself resolved them
# from sources.list and sources.list.d; fails where it finds none.
debian_sources() {
    # shellcheck disable=SC2016 # apt's own fields, not the shell's
    local found format='$(ORIGIN) $(CODENAME) $(TARGET_OF) $(COMPONENT) $(REPO_URI)'
    found=$(apt-get indextargets --format "$format" 'Created-By: Packages' 2>/dev/null |
        awk '$1 == "Debian" && $2 ~ /^bookworm(-updates|-security)?$/ && $3 == "deb" &&
             $4 == "main" { print "deb " $5 " " $2 " main" }' | sort -u)
    if [ -z "$found" ]; then
        echo "No Debian 12 archive among apt's sources: is this Debian 12, and has" \
            "'apt-get update' run?" >&2
        return 1
    fi
    echo "$found"
}

# Prints the apt options of the machine's proxies (Acquire::http::Proxy and
# Acquire::https::Proxy, also those for single hosts), one a line, for mmdebstrap's
# --aptopt.
debian_proxies() {
    local scheme
    for scheme in http https; do
        apt-config dump --no-empty --format '%f "%v";%n' "Acquire::$scheme::Proxy" 2>/dev/null
    done
}

# Lets the user who runs this map the ids that the user namespaces of sbuild, autopkgtest
# and the package test need (they read them from /etc/subuid and /etc/subgid): adds a
# range of 65536 ids after those already granted where the user has none.
debian_subids() {
    local user file start
    user=$(id -un)
    for file in /etc/subuid /etc/subgid; do
        grep -q "^$user:" "$file" 2>/dev/null && continue
        start=$(awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }' \
            "$file" 2>/dev/null || echo 100000)
        if [ "$(id -u)" -eq 0 ]; then
            echo "Adding $user:$start:65536 to $file, for the user namespaces of the Debian roots"
        else
            echo "Adding $user:$start:65536 to $file with sudo, for the user namespaces of" \
                "the Debian roots"
        fi
        echo "$user:$start:65536" | as_root tee -a "$file" >/dev/null
    done
}

# The first id of the user's range in /etc/subuid ($1 = uid) or /etc/subgid ($1 = gid).
debian_subid_start() {
    local file=/etc/sub$1
    awk -F: -v user="$(id -un)" '$1 == user { print $2; exit }' "$file"
}

# debian_chroot [VARIANT]: sets debian_root to the tarball of a clean Debian 12 root of
# mmdebstrap's VARIANT (buildd by default: the essential packages and build-essential;
# important is what debootstrap installs on a new machine), made where it is missing. One
# caller makes it while others wait.
debian_chroot() {
    local variant=${1:-buildd} sources proxies key folder options=() line
    debian_subids
    sources=$(debian_sources)
    proxies=$(debian_proxies)
    key=$(printf '%s\n' bookworm "$variant" apt-utils "$sources" "$proxies" \
        "$(mmdebstrap --version)" | sha256sum | cut -c1-16)
    folder=$debian_roots/bookworm-$variant-$key
    debian_root=$folder/root.tar
    [ -s "$debian_root" ] && return
    mkdir -p "$folder"
    while read -r line; do
        [ -z "$line" ] || options+=(--aptopt="$line")
    done <<<"$proxies"
    (
        flock 9
        [ -s "$debian_root" ] && exit
        echo "Making the Debian 12 root $debian_root ($variant), from: $(paste -sd';' <<<"$sources")"
        printf '%s\n' "$sources" >"$folder/sources.list"
        mmdebstrap --quiet --variant="$variant" --include=apt-utils --skip=output/mknod \
            "${options[@]}" bookworm "$folder/new.tar" "$folder/sources.list"
        mv "$folder/new.tar" "$debian_root"
    ) 9>"$folder/lock"
}
