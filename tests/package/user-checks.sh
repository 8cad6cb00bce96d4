# shellcheck shell=bash
# Checks of the installed fly-through as a user meets it, for the package's
# tests to source: counted checks, and what a screenshot or the per-user
# folder should show. Needs drive-flythrough's tools (xdotool) and
# ImageMagick's convert.

package_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
drive=$package_tests/drive-flythrough
pack=/usr/share/flythrough/textures
passed=0 failed=0

# expect DESCRIPTION COMMAND...: one check, counted.
expect() {
    local description=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $description"
    else
        failed=$((failed + 1))
        echo "FAIL: $description" >&2
    fi
}

# mean_channels FILE: the picture's mean red, green and blue, each 0 to 1.
mean_channels() {
    convert "$1" -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

# textured FILE: many colours with some saturation, as the default pack
# gives; a scene left plain white by missing textures has a handful of greys.
textured() {
    local colours saturation
    colours=$(convert "$1" -format %k info:)
    saturation=$(convert "$1" -colorspace HSL -channel G -separate -format '%[fx:mean]' info:)
    echo "  $1: $colours colours, mean saturation $saturation"
    awk -v c="$colours" -v s="$saturation" 'BEGIN { exit !(c >= 1000 && s >= 0.1) }'
}

# links_to_pack FOLDER NAME...: each NAME in FOLDER is a link to the pack's file.
links_to_pack() {
    local folder=$1 name
    shift
    for name; do
        [ "$(readlink "$folder/$name")" = "$pack/$name" ] || { echo "  $folder/$name is no link to the pack"; return 1; }
    done
}

# same_file FILE SUM: FILE is a file of its own, not a link, with that sha256sum line.
same_file() {
    [ ! -L "$1" ] && [ "$(sha256sum "$1")" = "$2" ]
}

# only_line FILE PATTERN: FILE holds exactly one line, which matches PATTERN.
only_line() {
    [ "$(wc -l <"$1")" -eq 1 ] && grep -q -- "$2" "$1" || { echo "  $1:"; cat "$1"; return 1; }
}


# first_run FOLDER LOGS: the launcher started from the home folder, where it
# makes or fills the per-user FOLDER, shows the textured scene, writes the
# screenshot there and ends by Escape with 0.
first_run() {
    local folder=$1 logs=$2
    (cd "$HOME" && "$drive" "$folder" "$logs")
    expect "Escape ends it with status 0" [ $? -eq 0 ]
    expect "it says where screenshots go" grep -qx "flythrough: screenshots (key p) go to $folder/test.bmp" "$logs.out"
    expect "the screenshot shows the textured scene" textured "$folder/test.bmp"
}

# report NAME: the count of checks; true when none failed.
report() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
