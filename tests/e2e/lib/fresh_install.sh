#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs as root inside a fresh Debian 12 root, with the packages and scripts/xvfb.sh in
# /debs: apt installs the packages from there with what they need, the program starts in
# an X server and shows its window, and purging them with everything they brought in
# leaves no file that was not there before, and nothing of them in dpkg's database.
set -euo pipefail
# shellcheck source=../../../scripts/xvfb.sh
source /debs/xvfb.sh
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# What shows the program's window, there before the packages come.
apt-get install -y -qq --no-install-recommends xvfb xdotool >/dev/null

# Every file and folder of the root, less what apt and dpkg keep of their own doings (their
# logs, caches and lists, and dpkg's backups of its database files).
files() {
    find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /debs -o -path /run \
        -o -path /var/log -o -path /var/cache/apt -o -path /var/lib/apt/lists \
        -o -path '/var/lib/dpkg/*-old' \) -prune -o -print | sort
}
files >/tmp/before
packages() { dpkg-query -W -f='${Package}\n' | sort; }
packages >/tmp/packages-before

mapfile -t debs < <(ls /debs/*.deb)
apt-get install -y -qq "${debs[@]}" >/tmp/install.log || {
    tail -n 20 /tmp/install.log
    exit 1
}
mapfile -t names < <(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Package; done)
echo "installed: $(dpkg-query -W -f='${Package} ${Version}\n' "${names[@]}" | paste -sd,)"

runtime=$(mktemp -d)
start_xvfb "$runtime" 1280x1024x24
XDG_RUNTIME_DIR=$runtime achtdamen 2>"$runtime/app.log" &
app=$!
shown() { xdotool search --onlyvisible --name 'Acht-Damen-Problem'; }
if ! within 30 shown; then
    echo "FAIL: no window; the program: $(cat "$runtime/app.log")"
    exit 1
fi
kill -0 "$app" || {
    echo "FAIL: the program ended"
    exit 1
}
echo "achtdamen started and shows its window"
kill "$app" "$(cat "$runtime/xvfb.pid")"
wait 2>/dev/null || true
rm -rf "$runtime"

# Ours, and what apt installed for them.
mapfile -t brought < <(packages | comm -13 /tmp/packages-before -)
apt-get purge -y -qq "${brought[@]}" >/tmp/purge.log || {
    tail -n 20 /tmp/purge.log
    exit 1
}
files >/tmp/after
left=$(comm -13 /tmp/before /tmp/after)
gone=$(comm -23 /tmp/before /tmp/after)
[ -z "$left" ] || {
    echo "FAIL: left after the purge: $left"
    exit 1
}
[ -z "$gone" ] || {
    echo "FAIL: gone after the purge: $gone"
    exit 1
}
for name in "${names[@]}"; do
    ! dpkg-query -W "$name" >/dev/null 2>&1 || {
        echo "FAIL: dpkg still knows $name: $(dpkg -l "$name")"
        exit 1
    }
done
echo "purged with the ${#brought[@]} packages they brought in: no file left, none gone," \
    "nothing of them in dpkg's database"
