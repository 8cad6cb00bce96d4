# shellcheck shell=bash
# The processor time a step has used, for the scripts that report it
# (sourced).

# processor_seconds_so_far VARIABLE: sets VARIABLE to the user and system
# seconds, whole, of all this shell's children waited for so far, from its
# builtin `times`, which has to run in the shell itself (in a subshell it
# counts the subshell's alone). A machine with fewer cores takes at least a
# step's processor seconds over its cores, whatever else it waits on.
processor_seconds_so_far() {
    local file children
    file=$(mktemp)
    times >"$file"
    # The shell's own line, then its children's: 1m2.345s 0m0.678s.
    { read -r _; read -r children; } <"$file"
    rm -f "$file"
    printf -v "$1" '%s' "$(awk 'function sec(t) { split(t, p, /[ms]/); return p[1] * 60 + p[2] }
        { printf "%d\n", sec($1) + sec($2) }' <<<"$children")"
}
