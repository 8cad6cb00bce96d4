# shellcheck shell=bash
# The checks that the architecture stage (scripts/test-arch) makes of each
# architecture's build, for tests/arch/cross-check. Sourced, from the
# checkout's top, with `output` set to the folder of the results: one
# folder for each architecture.
#
#   . tests/arch/checks.sh

: "${output:?the folder of the results}"
# shellcheck source=scripts/processor-seconds.sh
. scripts/processor-seconds.sh
failures=()

# step ARCH NAME COMMAND...: runs a step with its output in ARCH's log of
# NAME, and says how it went and how long it took, in wall and processor
# seconds; returns its status. A step is run where its status is tested,
# so -e does not stop it halfway: the steps' functions return at their
# first failure themselves.
step() {
    local arch=$1 name=$2 start=$SECONDS before after cpu status=0
    shift 2
    processor_seconds_so_far before
    "$@" >"$output/$arch/$name.log" 2>&1 || status=$?
    processor_seconds_so_far after
    cpu=$((after - before))
    if [ "$status" -eq 0 ]; then
        printf 'test-arch: %s: %s: passed (%d s, %d s of processor)\n' "$arch" "$name" \
            $((SECONDS - start)) "$cpu"
    else
        printf 'test-arch: %s: %s: FAILED (%d s, %d s of processor); the end of %s:\n' "$arch" "$name" \
            $((SECONDS - start)) "$cpu" "$output/$arch/$name.log"
        tail -n 30 "$output/$arch/$name.log" | sed 's/^/    /'
        failures+=("$arch: $name")
    fi
    return "$status"
}

# start_views DIR OUT: the program's start view as its screenshot saves it
# (what OpenGL reads back, through the BMP writer), on each SDL runtime the
# build has, and the textures it was drawn with. Drawn by Mesa's softpipe,
# the same C code on every architecture: llvmpipe compiles its rasteriser
# for the processor, and on armhf its edges and filtered texels differ from
# amd64's in 4 % of the pixels, although the program hands it the same.
start_views() {
    local dir=$1 out=$2 compat
    cp -r "$dir/textures" "$out/" &&
        GALLIUM_DRIVER=softpipe tests/support/with-xvfb tests/arch/start-view \
            "$dir/app/flythrough" "$dir/textures" "$out/start-view.bmp" &&
        compat=$(cat "$dir/sdl12-compat-dir") || return
    [ -z "$compat" ] ||
        GALLIUM_DRIVER=softpipe LD_LIBRARY_PATH=$compat tests/support/with-xvfb tests/arch/start-view \
            "$dir/app/flythrough" "$dir/textures" "$out/start-view.compat.bmp"
}

# same_textures REFERENCE OUT: each of the texture files byte for byte the
# reference's.
same_textures() {
    local file differ=0 count=0
    for file in "$1"/textures/*; do
        count=$((count + 1))
        cmp "$file" "$2/textures/${file##*/}" || differ=$((differ + 1))
    done
    echo "$differ of $count files differ"
    [ "$count" -gt 0 ] && [ "$differ" -eq 0 ]
}

# pixels_off A B: how many pixels of the pictures A and B differ by more
# than 3 %, as a number. The pixels are counted on ImageMagick's mask of
# them (white where they differ), not read from its metric's text: what
# "-metric AE" prints is not the same between releases (Debian 12 and 13's
# 6.9 print the count alone, sid's 7.1.2 a sum of the differences with its
# normalised value in brackets). compare's status is 1 for pictures that
# differ, 2 for an error, which fails here.
pixels_off() {
    local mask status=0
    mask=$(mktemp --suffix=.png) || return
    compare -fuzz 3% -highlight-color white -lowlight-color black -compose src \
        "$1" "$2" "$mask" 2>/dev/null || status=$?
    if [ "$status" -gt 1 ] || [ ! -s "$mask" ]; then
        echo "compare cannot compare $1 with $2" >&2
        rm -f "$mask"
        return 1
    fi
    status=0
    convert "$mask" -format '%[fx:round(mean*w*h)]\n' info: || status=$?
    rm -f "$mask"
    return "$status"
}

# same_pictures REFERENCE OUT: the start views within llvmpipe's rounding
# (3 %) of the reference's: no pixel off by more.
same_pictures() {
    local picture off status=0
    for picture in "$1"/start-view*.bmp; do
        off=$(pixels_off "$picture" "$2/${picture##*/}") || { status=1; continue; }
        echo "${picture##*/}: $off pixels off by more than 3 %"
        [ "$off" -eq 0 ] || status=1
    done
    return "$status"
}

# report: ends the checks, with 1 and the list of what failed, if anything did.
report() {
    [ ${#failures[@]} -eq 0 ] && return 0
    printf 'test-arch: failed: %s\n' "${failures[@]}" >&2
    return 1
}
