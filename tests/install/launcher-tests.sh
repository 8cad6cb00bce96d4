# shellcheck shell=bash
# What the launcher's tests share, sourced by each after `set -u`:
#
#   . launcher-tests.sh PREFIX    (PREFIX holds a `cmake --install` of the build)
#
# It gives a private folder (work) that goes away with the test, the
# ordinary user who runs the launcher (as_user, user), that user's empty
# home (home), counted checks (check, finish) and the steps of a run driven
# as a user would drive it, under the test's own display.
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
. "$here/../support/waits.sh"
[ -x "$1/bin/flythrough" ] || { printf 'FAIL: no launcher at %s\n' "$1/bin/flythrough" >&2; exit 1; }
# In the temporary folder, within reach of the user, who makes nothing
# here but their home; the checkout and its build may lie where that user
# cannot pass (root's home, a folder of mode 700), so the install is run
# from a copy in there.
work=$(mktemp -d -t flythrough-launcher-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp -a "$1" "$work/prefix"
launcher=$work/prefix/bin/flythrough

# The cases are about what an ordinary user's permissions allow, so root
# runs the launcher as nobody (65534); anyone else stays themselves.
if [ "$(id -u)" -eq 0 ]; then
    user=65534
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
    user=$(id -u)
    as_user=()
fi

# users_folder PATH: makes PATH, a folder the user owns.
users_folder() {
    mkdir -p "$1" && chown "$user" "$1"
}
home=$work/home
users_folder "$home"

# launch DIR [VAR=value...]: becomes the launcher, run as the user in DIR
# with the home, the variables given and nothing of this environment's XDG
# folders; through the command in the array launch_through, if one is set.
# It ends in exec, so run it as `(launch ...)`, or as `launch ... &`, where
# $! is then the program's own process.
launch_through=()
launch() {
    local dir=$1
    shift
    # bash 5.3 starts a background job with SIGINT and SIGQUIT ignored,
    # which the exec would hand on to the launcher: a terminal's Ctrl-C
    # reaches a program started there.
    trap - INT QUIT
    cd "$dir" || exit 1
    exec "${launch_through[@]}" "${as_user[@]}" \
        env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" "$@" "$launcher"
}

failures=0
# check DESCRIPTION COMMAND...: one check, counted.
check() {
    local description=$1
    shift
    if "$@"; then
        printf 'ok: %s\n' "$description"
    else
        printf 'FAIL: %s\n' "$description" >&2
        failures=$((failures + 1))
    fi
}

# finish: the test's status, from the checks.
finish() {
    [ "$failures" -eq 0 ]
}

# start DIR LOG: starts the launcher as the user in DIR in the background,
# standard output and error into LOG.out and LOG.err; pid is the program's
# (the launcher and what runs it exec it), once its window shows.
start() {
    launch "$1" >"$2.out" 2>"$2.err" &
    pid=$!
    log=$2
    wait_for_window 30 "$pid" || give_up "no window in 30 s"
    sleep 0.5  # a few frames in, with every texture loaded
}

# give_up WHAT: says what did not happen and what the program wrote, and
# ends the test.
give_up() {
    printf 'FAIL: %s\n' "$1" >&2
    kill -KILL "$pid" 2>/dev/null
    sed 's/^/  standard output: /' "$log.out" >&2
    sed 's/^/  standard error: /' "$log.err" >&2
    exit 1
}

# screenshot FILE: presses p and waits for FILE to be new (it is renamed
# into place whole).
screenshot() {
    local marker
    marker=$(mktemp "$work/marker.XXXXXX")
    xdotool key p
    wait_until 10 test "$1" -nt "$marker" || give_up "no new $1 in 10 s"
    rm -f "$marker"
}

# escape: presses Escape and sets status to the program's exit status.
# shellcheck disable=SC2034 # status is the caller's
escape() {
    xdotool key Escape
    wait_for_exit 10 "$pid" || give_up "still running 10 s after Escape"
    status=0
    wait "$pid" || status=$?
}
