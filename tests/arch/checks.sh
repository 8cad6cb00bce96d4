# shellcheck shell=bash
# The checks that the architecture stage (scripts/test-arch) makes of each
# architecture's build, shared by tests/arch/cross-check and
# tests/arch/native-check. Sourced, from the checkout's top, with `output`
# set to the folder of the results: one folder for each architecture.
#
#   . tests/arch/checks.sh

: "${output:?the folder of the results}"
failures=()

# step ARCH NAME COMMAND...: runs a step with its output in ARCH's log of
# NAME, and says how it went and how long it took; returns its status. A
# step is run where its status is tested, so -e does not stop it halfway:
# the steps' functions return at their first failure themselves.
step() {
    local arch=$1 name=$2 start=$SECONDS status=0
    shift 2
    "$@" >"$output/$arch/$name.log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        printf 'test-arch: %s: %s: passed (%d s)\n' "$arch" "$name" $((SECONDS - start))
    else
        printf 'test-arch: %s: %s: FAILED (%d s); the end of %s:\n' "$arch" "$name" \
            $((SECONDS - start)) "$output/$arch/$name.log"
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

# same_pictures REFERENCE OUT: the start views within llvmpipe's rounding
# (3 %) of the reference's: no pixel off by more.
same_pictures() {
    local picture off status=0
    for picture in "$1"/start-view*.bmp; do
        off=$(compare -metric AE -fuzz 3% "$picture" "$2/${picture##*/}" null: 2>&1) || true
        echo "${picture##*/}: $off pixels off by more than 3 %"
        [ "$off" = 0 ] || status=1
    done
    return "$status"
}

# report: ends the checks, with 1 and the list of what failed, if anything did.
report() {
    [ ${#failures[@]} -eq 0 ] && return 0
    printf 'test-arch: failed: %s\n' "${failures[@]}" >&2
    return 1
}
