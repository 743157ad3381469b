#!/usr/bin/env bash
# Our page turn and palette mapping beside ImageMagick doing the same work, file to file, each
# run a fresh process on both sides: a nearest-neighbour turn by 15 degrees with white outside
# the picture (-filter point -interpolate nearest-neighbor -virtual-pixel white -distort SRT 15),
# and a remap without dithering onto the same 256 colours. ImageMagick runs on all cores and on
# one (-limit thread 1); ours runs on one. Then the fax dither, the blends, lighten, flip, mirror
# and the video filters in memory beside plain single-thread loops, and where ImageMagick does
# the same arithmetic (lighten, flip, mirror) beside it on the same pixels.
# Usage: bench/effects/compare.sh <build-dir>
set -euo pipefail
. "$(dirname "$0")/../timing.sh"
build=${1:-build-bench}
bench="$build/bench/effects_bench"
[ -x "$bench" ] || { echo "compare.sh: $bench not built (configure with -DORVANTA_BENCH=ON)"; exit 1; }
# The distribution's own binary when there is one: a wrapper earlier on PATH would add its start-up.
im=convert
[ -x /usr/bin/convert ] && im=/usr/bin/convert
command -v "$im" >/dev/null || { echo "compare.sh: ImageMagick's convert missing (make bench installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-pictures="$work"

runs=5

turn=(-filter point -interpolate nearest-neighbor -virtual-pixel white -distort SRT 15)
ours_rot=$(median_ms "$bench" --rotate "$work/page.bmp" "$work/ours-rotated.bmp")
im_rot=$(median_ms "$im" "$work/page.bmp" "${turn[@]}" "$work/im-rotated.bmp")
im_rot1=$(median_ms "$im" -limit thread 1 "$work/page.bmp" "${turn[@]}" "$work/im-rotated1.bmp")
ours_map=$(median_ms "$bench" --remap "$work/clip.bmp" "$work/pal.bmp" "$work/ours-remapped.bmp")
im_map=$(median_ms "$im" "$work/clip.bmp" +dither -remap "$work/pal.bmp" "$work/im-remapped.bmp")
im_map1=$(median_ms "$im" -limit thread 1 "$work/clip.bmp" +dither -remap "$work/pal.bmp" "$work/im-remapped1.bmp")

ratio() { awk -v a="$1" -v t="$2" 'BEGIN {printf "%.3f", a / t}'; }
printf '%-40s %9s %11s %11s %8s %8s   %s\n' case "ours ms" "IM all ms" "IM 1 ms" "ratio" "ratio 1" target
printf '%-40s %9s %11s %11s %8s %8s   %s\n' "turn 4000x4000 by 15, file to file" "$ours_rot" "$im_rot" "$im_rot1" \
    "$(ratio "$ours_rot" "$im_rot")" "$(ratio "$ours_rot" "$im_rot1")" "< 1"
printf '%-40s %9s %11s %11s %8s %8s   %s\n' "map 2000x2000 8-bit, file to file" "$ours_map" "$im_map" "$im_map1" \
    "$(ratio "$ours_map" "$im_map")" "$(ratio "$ours_map" "$im_map1")" "< 1"

pick() { echo "$ours" | awk -F, -v n="\"$1_median\"" '$1 == n {printf "%.1f", $3}'; }

# The fax dither is set beside the plain C loop of the same Stucki kernel only: ImageMagick's
# Floyd-Steinberg spreads the error over another, smaller kernel, so its time is not the same work.
fax=$("$bench" --benchmark_filter='BM_Dither(CLoop)?/' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
fpick() { echo "$fax" | awk -F, -v n="\"$1_median\"" '$1 == n {printf "%.1f", $3}'; }
for n in 850/1100 3000/3000; do
    printf '%-40s %9s %11s %8s   %s\n' "fax dither $n in memory / C byte loop" "$(fpick "BM_Dither/$n")" \
        "$(fpick "BM_DitherCLoop/$n")" "$(ratio "$(fpick "BM_Dither/$n")" "$(fpick "BM_DitherCLoop/$n")")" "<= 2"
done

# The page passes: ImageMagick reads its own pixel cache (page.mpc), so its figure is the command
# with the operation less the same command without it; ours run in memory on the same picture.
# Only lighten (-evaluate add 3.14 %, 8 of 255), flip and flop do the same arithmetic there; the
# blends and the video filters read neighbours they have just changed, which no ImageMagick
# operation does (its 3 x 3 convolution reads the unchanged picture), so they have the plain
# loop as their only yardstick.
runs=5
"$im" "$work/page.bmp" "$work/page.mpc"
imcmd() { "$im" -limit thread 8 "$work/page.mpc" "$@" null:; }
base=$(median_ms imcmd)
imop() {
    local t
    t=$(median_ms imcmd "$@")
    awk -v t="$t" -v b="$base" 'BEGIN {printf "%.1f", t - b}'
}
lighten=$(imop -evaluate add 3.14%)
flip=$(imop -flip)
flop=$(imop -flop)

ours=$("$bench" --benchmark_filter='Doblend|Lighten|Flip|Mirror|filt' --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null)
echo
echo "4000x4000 page in memory (ImageMagick: $base ms to read page.mpc, taken off its figures)"
printf '%-11s %8s %12s %8s %9s %9s   %s\n' case "ours ms" "convert ms" ratio "plain ms" ratio targets
passrow() {
    local a p r
    a=$(pick "BM_$1")
    p=$(pick "BM_Plain$1")
    r=-
    [ "$2" = - ] || r=$(awk -v a="$a" -v t="$2" 'BEGIN {printf "%.3f", a / t}')
    printf '%-11s %8s %12s %8s %9s %9s   %s\n' "$1" "$a" "$2" "$r" "$p" \
        "$(awk -v a="$a" -v p="$p" 'BEGIN {printf "%.2f", a / p}')" "$3"
}
passrow Doblend - "<= 2"
passrow Doblend2 - "<= 2"
passrow Lighten "$lighten" "< 1, <= 2"
passrow Flip "$flip" "< 1, <= 2"
passrow Mirror "$flop" "< 1, <= 2"
passrow Pairfilt - "<= 2"
passrow Triplefilt - "<= 2"
passrow Sortfilt - "<= 2"

# The area effects (tint, lighten under a clip, fitting, colour count) have their own script.
echo
"$(dirname "$0")/area_compare.sh" "$build"
