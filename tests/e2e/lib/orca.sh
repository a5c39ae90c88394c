# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # work, app_pid: from xsession.sh, sourced first
# Sourced after xsession.sh by the tests that listen to the screen reader Orca: starts
# Orca in the test's session, speaking German into the null audio driver, as a user runs
# it (no debug log, which slows it about tenfold), and waits for what it says, which a
# hook in its user customizations writes to a file, each utterance with its time. Orca
# must run in a PID namespace of the test's own (orca_namespace), since "orca --replace"
# and Orca's check for a running instance reach every Orca of the user on the machine.

# Runs the calling script again in a PID namespace of its own, where every process it
# starts ends with it. Call first, before sourcing xsession.sh.
orca_namespace() {
    if [ -z "${ORCA_NAMESPACE:-}" ]; then
        local as_user=()
        [ "$(id -u)" -eq 0 ] || as_user=(--user --map-root-user)
        exec unshare "${as_user[@]}" --pid --fork --mount-proc env ORCA_NAMESPACE=1 "$0" "$@"
    fi
}

speech_log=""
speech_fd=""
orca_pid=""
orca_focus=""

# Starts Orca with a home of its own, so that its settings and speech-dispatcher's stay
# in the test's folder. Without a sound server speech-dispatcher could not open its
# audio output, would never end an utterance, and Orca would wait for it and answer no
# key: so the sound goes to libao's null driver. With ORCA_EVENTS set to a file, the
# hook also writes there each event Orca queues, with the queue's size after it.
start_orca() {
    export HOME=$work/home LANGUAGE=de GSETTINGS_BACKEND=memory
    mkdir -p "$HOME/.config/speech-dispatcher"
    cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'END'
AudioOutputMethod "libao"

DefaultModule espeak-ng
DefaultLanguage "de"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
END
    echo "default_driver=null" >"$HOME/.libao"
    # Kept for a look after the test, also when it fails.
    speech_log=$OUT_DIR/orca-speech${E2E_WM:+-$E2E_WM}.log
    rm -f "$speech_log"
    : >"$speech_log"
    mkdir -p "$HOME/.local/share/orca"
    orca_focus=$work/orca-focus
    : >"$orca_focus"
    sed -e "s|@SPEECH@|$speech_log|" -e "s|@FOCUS@|$orca_focus|" -e "s|@EVENTS@|${ORCA_EVENTS:-}|" \
        "$lib_dir/orca_hook.py" >"$HOME/.local/share/orca/orca-customizations.py"
    orca >"$work/orca.out" 2>&1 &
    # shellcheck disable=SC2034 # read by the tests
    orca_pid=$!
    # Its words through a pipe that hear reads.
    mkfifo "$work/speech"
    tail -n +1 -F -s 0.02 "$speech_log" 2>/dev/null >"$work/speech" &
    exec {speech_fd}<"$work/speech"
    hear "*" >/dev/null
}

heard=()
# shellcheck disable=SC2034 # read by the tests
heard_at=""

# Waits up to 20 seconds for Orca to say what matches the pattern $1 (as in [[ == ]])
# after what was heard last, and prints it; heard_at is then the time Orca said it, in
# seconds since the epoch.
hear() {
    local pattern=$1 line deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ] &&
        IFS= read -r -t $((deadline - SECONDS)) line <&"$speech_fd"; do
        # shellcheck disable=SC2034 # read by the tests
        heard_at=${line%% *}
        line=${line#* }
        heard+=("$line")
        # shellcheck disable=SC2053 # a pattern
        if [[ $line == $pattern ]]; then
            echo "heard: $line"
            return 0
        fi
    done
    echo "--- Orca's last words:" >&2
    local first=$((${#heard[@]} > 20 ? ${#heard[@]} - 20 : 0))
    printf '%s\n' "${heard[@]:first}" >&2
    local log
    for log in "$work"/speech-dispatcher/log/*.log; do
        [ -s "$log" ] && { echo "--- $log:"; tail -n 20 "$log"; } >&2
    done
    fail "Orca did not say '$pattern'"
}

# Whether Orca's focus, what its "where am I" reads, is the program's control of role $1
# and name $2 (as atspi.py names them); the last focus in seen.
orca_focus_on() {
    seen=$(tail -n 1 "$orca_focus" | cut -d' ' -f2-)
    [ "$seen" = "$1|$2" ]
}
