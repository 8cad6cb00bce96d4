# shellcheck shell=bash
# The waits of the shell tests, in one place. Sourced:
#
#   . tests/support/waits.sh
#
# Each polls every 0.05 s for at most SECONDS (a whole number) and returns 1
# when the time runs out, so that the caller can say what did not happen.

# wait_until SECONDS COMMAND [ARG...]: until COMMAND succeeds.
wait_until() {
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# The program's window's title, by which the waits find it.
program_caption="SDL GL Application"

# program_window_shows: the program's window is on the display.
program_window_shows() {
    xdotool search --name "$program_caption" >/dev/null 2>&1
}

# pointer_at_program_window_centre: the pointer stands at the centre of
# the program's window, where the end of its start-up puts it, once the
# textures are loaded: from then on the window gets the keys, which before
# went to whatever the pointer was over.
pointer_at_program_window_centre() {
    local pointer window geometry name value X Y WIDTH HEIGHT
    pointer=$(xdotool getmouselocation 2>/dev/null) || return 1
    pointer=${pointer%% screen:*}
    for window in $(xdotool search --name "$program_caption" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || continue
        X=0 Y=0 WIDTH=0 HEIGHT=0
        while IFS='=' read -r name value; do
            case $name in X | Y | WIDTH | HEIGHT) printf -v "$name" '%d' "$value" ;; esac
        done <<<"$geometry"
        [ "$pointer" != "x:$((X + WIDTH / 2)) y:$((Y + HEIGHT / 2))" ] || return 0
    done
    return 1
}

# process_ended PID: the process has ended (and was reaped).
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# wait_for_window SECONDS [PID]: until the program's window shows; given
# the program's PID, it stops waiting as soon as the program has ended.
# The first search that finds the window decides: the classic SDL replaces
# windows while it sets up, and a search that meets one of them going away
# fails with BadWindow although the program's window is there.
wait_for_window() {
    window_found=false
    wait_until "$1" window_or_end "${2:-}" && $window_found
}
window_or_end() {
    if program_window_shows; then
        window_found=true
    else
        [ -n "$1" ] && process_ended "$1"
    fi
}

# report_program PID WHAT: says on standard error what did not happen, and
# whether the program PID still runs or with which status it ended (then
# reaping it). Not in a command substitution: a subshell cannot wait for
# the caller's child.
report_program() {
    if process_ended "$1"; then
        wait "$1"
        printf '%s; the program had ended with status %s\n' "$2" "$?" >&2
    else
        printf '%s; the program still ran\n' "$2" >&2
    fi
}

# process_gone PID: the process has ended, whether reaped or not (a
# zombie still answers kill -0).
process_gone() {
    local stat
    process_ended "$1" && return 0
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

# read_session SECONDS PID NAME...: reads the lines that a session starting
# in the background, led by PID, writes to its fifo on file descriptor 3,
# one into each NAME: the first within SECONDS, each further one within 5 s.
# Returns 1 when time runs out, and as soon as PID has ended with no first
# line written, so that a compositor that cannot start costs no wait.
read_session() {
    local tries=$(($1 * 20)) pid=$2
    shift 2
    # Waits without reading: a read that times out halfway through a line
    # would lose what it had read.
    until read -r -t 0 <&3; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        if process_gone "$pid"; then
            # What it wrote before it ended still counts.
            read -r -t 0 <&3 && break
            return 1
        fi
        sleep 0.05
    done
    local name
    for name; do
        read -r -t 5 "${name:?}" <&3 || return 1
    done
}

# run_in_session WHO PID LOG COMMAND [ARG...]: runs COMMAND in a session
# whose compositor is PID, writing into LOG. When COMMAND fails and the
# compositor has gone, says so on standard error as WHO, with the end of
# the compositor's log: the reason, where a test only saw its session fail.
# Returns COMMAND's status.
run_in_session() {
    local who=$1 pid=$2 log=$3 status=0
    shift 3
    "$@" || status=$?
    if [ "$status" -ne 0 ] && process_gone "$pid"; then
        echo "$who: the compositor ended during the session; the end of what it wrote:" >&2
        tail -n 20 "$log" >&2
    fi
    return "$status"
}

# end_session PID: ends a session that the caller started with setsid, PID
# leading it, and everything that runs in it: TERM to them all, KILL to
# them all 5 s later if PID has not ended by then, and KILL at once to
# whatever PID left behind. PID is reaped.
end_session() {
    kill -TERM -- "-$1" 2>/dev/null
    (sleep 5 && kill -KILL -- "-$1") >/dev/null 2>&1 &
    local watchdog=$!
    wait "$1" 2>/dev/null
    kill -KILL -- "-$1" 2>/dev/null
    kill "$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
}

# wait_for_exit SECONDS PID: until the process PID has ended.
wait_for_exit() {
    wait_until "$1" process_ended "$2"
}

# clean_session_environment: unsets every variable through which a program
# finds a desktop session (its display servers, its compositor's command
# socket, its D-Bus session). A session wrapper calls it first, so that its
# compositor and the command see only what that compositor reported
# itself, never the session the caller runs in.
clean_session_environment() {
    unset WAYLAND_DISPLAY WAYLAND_SOCKET DISPLAY XAUTHORITY SWAYSOCK I3SOCK \
        DBUS_SESSION_BUS_ADDRESS XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
        XDG_SESSION_DESKTOP DESKTOP_SESSION XDG_ACTIVATION_TOKEN \
        DESKTOP_STARTUP_ID
}

# wayland_socket_in RUNTIME NAME: NAME, as a compositor reported its
# WAYLAND_DISPLAY, is a socket in the private runtime folder RUNTIME.
wayland_socket_in() {
    case $2 in
    '' | */*) return 1 ;;
    esac
    [ -S "$1/$2" ]
}

# x_display_socket DISPLAY: DISPLAY (":N") is an X server's socket that
# exists.
x_display_socket() {
    local number=${1#:}
    case $1 in
    :*) ;;
    *) return 1 ;;
    esac
    number=${number%%.*}
    case $number in
    '' | *[!0-9]*) return 1 ;;
    esac
    [ -S "/tmp/.X11-unix/X$number" ]
}

# wait_for_program_up SECONDS PID: until the program PID, working in the
# current folder on an X display, is up and in its frame loop: it has
# written the screenshot that a press of p asks for (p is pressed again at
# each look). Stops waiting as soon as the program has ended.
wait_for_program_up() {
    up_found=false
    wait_until "$1" up_or_end "$2" && $up_found
}
up_or_end() {
    if [ -e test.bmp ]; then
        up_found=true
    else
        xdotool key p 2>/dev/null
        process_ended "$1"
    fi
}
