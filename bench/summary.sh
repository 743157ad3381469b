#!/usr/bin/env bash
# Every benchmark row beside its yardstick in one run, for the summary table of bench/README.md.
# For each row ours and the yardstick alternate as fresh processes (ours, yardstick, ours, ...),
# PAIRS times; the table gives both medians, the median of the pairs' ratios, the target, whether
# it is met and the load average (1 minute) at the row's start and end. Markdown on stdout.
# Usage: bench/summary.sh <build-dir> [pairs, default 5] [regex: only the rows whose name matches]
#                         [regex: leave out the rows whose name matches]
# The film rows of AVI Capture and the media player's device are in bench/media/compare.sh.
set -uo pipefail
build=${1:-build-bench}
pairs=${2:-5}
only=${3:-.}
skip=${4:-^$}
B="$build/bench"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
im=/usr/bin/convert

# gb BIN NAME [ARGS]: the benchmark NAME alone in a fresh process; its time in ms. With at least
# half a second the figure is always the library's repeated run, never a lone first call (a first
# call that takes longer than the minimum is reported as it is, which made 0.2 s bimodal).
gb() {
    local bin=$1 name=$2
    shift 2
    "$B/$bin" "$@" --benchmark_filter="^${name}\$" --benchmark_min_time="${mintime:-0.5}" \
        --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /^"/ && $3 != "" {
            v = $3; u = $5
            if (u == "ns") v /= 1e6; else if (u == "us") v /= 1e3; else if (u == "s") v *= 1e3
            printf "%.3f\n", v; exit }'
}
# wall CMD...: one run's wall time in ms.
wall() {
    local s e
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1
    e=$(date +%s%N)
    awk -v d=$((e - s)) 'BEGIN {printf "%.1f\n", d / 1e6}'
}
# imop OP...: ImageMagick at 8 threads doing OP on its own pixel cache of the page, less the same
# command without OP (reading the cache), both run now.
imop() {
    local base op
    base=$(wall "$im" -limit thread 8 "$work/page.mpc" null:)
    op=$(wall "$im" -limit thread 8 "$work/page.mpc" "$@" null:)
    awk -v a="$op" -v b="$base" 'BEGIN {printf "%.1f\n", a - b}'
}
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
load() { cut -d' ' -f1 /proc/loadavg; }

echo "| what | ours | yardstick | ratio | target | met | load |"
echo "|---|---|---|---|---|---|---|"
# row WHAT TARGET OURS YARDSTICK: OURS and YARDSTICK are commands printing one time in ms.
row() {
    local what=$1 target=$2 ours=$3 yard=$4 a=() b=() r=() x y i l0
    [[ "$what" =~ $only ]] && ! [[ "$what" =~ $skip ]] || return 0
    l0=$(load)
    for ((i = 0; i < pairs; ++i)); do
        x=$(eval "$ours")
        y=$(eval "$yard")
        if [ -z "$x" ] || [ -z "$y" ]; then
            echo "| $what | (failed) | | | $target | | $l0 |"
            return 0
        fi
        a+=("$x")
        b+=("$y")
        r+=("$(awk -v x="$x" -v y="$y" 'BEGIN {printf "%.3f", x / y}')")
    done
    local ma mb mr met
    ma=$(median "${a[@]}")
    mb=$(median "${b[@]}")
    mr=$(median "${r[@]}")
    met=$(awk -v r="$mr" -v t="$target" 'BEGIN {
        if (t ~ /^<=/) ok = r <= substr(t, 3) + 0; else ok = r < substr(t, 2) + 0
        print ok ? "yes" : "no" }')
    printf '| %s | %s ms | %s ms | %s | %s | %s | %s-%s |\n' "$what" "$ma" "$mb" "$mr" "$target" "$met" "$l0" "$(load)"
}

# Pictures the file-to-file rows share.
"$B/codecs_bench" --write-picture="$work/codec.bmp"
cjpeg -quality 90 -outfile "$work/base.jpg" "$work/codec.bmp"
cjpeg -quality 90 -progressive -outfile "$work/prog.jpg" "$work/codec.bmp"
"$B/effects_bench" --write-pictures="$work" >/dev/null
"$im" "$work/page.bmp" "$work/page.mpc"
mkdir -p "$work/area" "$work/fader" "$work/resize"
"$B/area_bench" --write "$work/area"
"$im" "$work/area/page.bmp" "$work/area/page.mpc"
"$B/fader_bench" --write "$work/fader"
"$im" "$work/fader/page.ppm" "$work/fader/page.mpc"
"$im" "$work/fader/target.ppm" "$work/fader/target.mpc"
"$im" -size 4000x4000 gradient: "$work/fader/mask.mpc"
"$B/browser_bench" --make "$work/pics" 2>/dev/null
"$B/media_bench" --write-films="$work" >/dev/null 2>&1
"$B/animation_bench" --write-frames="$work/frames" >/dev/null 2>&1

# --- picture files
row "JPEG save, 4000 x 4000 q90 baseline, in memory / libjpeg-turbo alone" "<= 1.15" \
    "gb codecs_bench BM_JpegSave/progressive:0" "gb codecs_bench BM_PlainJpegEncode/progressive:0"
row "JPEG save, progressive / libjpeg-turbo alone" "<= 1.15" \
    "gb codecs_bench BM_JpegSave/progressive:1" "gb codecs_bench BM_PlainJpegEncode/progressive:1"
row "BMP read, 24-bit 4000 x 4000 / fread into fresh bitmap-like memory" "<= 2" \
    "gb codecs_bench BM_BmpRead" "gb codecs_bench BM_RawRead"
row "BMP write, 24-bit 4000 x 4000 / fwrite of the same bytes" "<= 2" \
    "gb codecs_bench BM_BmpWrite" "gb codecs_bench BM_RawWrite"
row "JPEG encode baseline, BMP file to JPEG file / cjpeg -quality 90" "<= 1.15" \
    "wall $B/codecs_bench --encode $work/codec.bmp $work/o.jpg" "wall cjpeg -quality 90 -outfile $work/c.jpg $work/codec.bmp"
row "JPEG encode progressive, file to file / cjpeg -progressive" "<= 1.15" \
    "wall $B/codecs_bench --encode $work/codec.bmp $work/op.jpg --progressive" \
    "wall cjpeg -quality 90 -progressive -outfile $work/cp.jpg $work/codec.bmp"
row "JPEG decode baseline, file to BMP file / djpeg -bmp" "<= 1.15" \
    "wall $B/codecs_bench --decode $work/base.jpg $work/o.bmp" "wall djpeg -bmp -outfile $work/d.bmp $work/base.jpg"
row "JPEG decode progressive, file to BMP file / djpeg -bmp" "<= 1.15" \
    "wall $B/codecs_bench --decode $work/prog.jpg $work/op.bmp" "wall djpeg -bmp -outfile $work/dp.bmp $work/prog.jpg"

# --- turn and palette mapping, file to file, fresh processes
row "turn 4000 x 4000 by 15 degrees / ImageMagick -distort SRT 15, 8 threads" "< 1" \
    "wall $B/effects_bench --rotate $work/page.bmp $work/r.bmp" \
    "wall $im $work/page.bmp -filter point -interpolate nearest-neighbor -virtual-pixel white -distort SRT 15 $work/ir.bmp"
row "map 2000 x 2000 8-bit onto a palette / ImageMagick +dither -remap" "< 1" \
    "wall $B/effects_bench --remap $work/clip.bmp $work/pal.bmp $work/m.bmp" \
    "wall $im $work/clip.bmp +dither -remap $work/pal.bmp $work/im.bmp"

# --- whole-page passes in memory
for p in Doblend Doblend2 Lighten Flip Mirror Pairfilt Triplefilt Sortfilt; do
    row "$p, 4000 x 4000 / plain loop" "<= 2" "gb effects_bench BM_$p" "gb effects_bench BM_Plain$p"
done
row "Lighten, 4000 x 4000 / ImageMagick -evaluate add 3.14%" "< 1" "gb effects_bench BM_Lighten" "imop -evaluate add 3.14%"
row "Flip, 4000 x 4000 / ImageMagick -flip" "< 1" "gb effects_bench BM_Flip" "imop -flip"
row "Mirror, 4000 x 4000 / ImageMagick -flop" "< 1" "gb effects_bench BM_Mirror" "imop -flop"
row "fax dither 850 x 1100 / plain C loop of the same kernel" "<= 2" \
    "gb effects_bench BM_Dither/850/1100" "gb effects_bench BM_DitherCLoop/850/1100"
row "fax dither 3000 x 3000 / plain C loop of the same kernel" "<= 2" \
    "gb effects_bench BM_Dither/3000/3000" "gb effects_bench BM_DitherCLoop/3000/3000"

# --- area effects
for p in Tint Lighten Morph Cocount; do
    row "area $p, 4000 x 4000 / plain loop" "<= 2" "gb area_bench BM_$p/real_time" "gb area_bench BM_Plain$p/real_time"
done
work_area() { local w=$work; work=$work/area; imop "$@"; work=$w; }
row "area Tint / ImageMagick -channel R -evaluate multiply 1.5" "< 1" "gb area_bench BM_Tint/real_time" \
    "work_area -channel R -evaluate multiply 1.5"
row "area Lighten / ImageMagick -evaluate add 3.14%" "< 1" "gb area_bench BM_Lighten/real_time" \
    "work_area -evaluate add 3.14%"
row "area Morph (fit into 2000 x 4000 ellipse) / ImageMagick -sample 2000x4000!" "< 1" \
    "gb area_bench BM_Morph/real_time" "work_area -sample 2000x4000!"
row "dark imprint, 4000 x 4000 page, 500 x 500 clip / plain loop" "<= 1.5" \
    "gb imprint_bench BM_DarkImprint" "gb imprint_bench BM_PlainDarkImprint"
row "drop shadow, 4000 x 4000 page, 500 x 500 clip / plain loop" "<= 1.5" \
    "gb imprint_bench BM_DropShadow" "gb imprint_bench BM_PlainDropShadow"

# --- fader and gradient
fadeim() {
    local base op
    base=$(wall "$im" -limit thread 8 "$work/fader/page.mpc" "$work/fader/target.mpc" "$work/fader/mask.mpc" null:)
    op=$(wall "$im" -limit thread 8 "$work/fader/page.mpc" "$work/fader/target.mpc" "$work/fader/mask.mpc" -composite null:)
    awk -v a="$op" -v b="$base" 'BEGIN {printf "%.1f\n", a - b}'
}
for m in 0 1; do
    row "fader mode $m, 4000 x 4000 / plain loop" "<= 2" "gb fader_bench BM_FadeInto/$m/real_time" \
        "gb fader_bench BM_PlainLoop/$m/real_time"
    row "fader mode $m / ImageMagick -composite through a gradient mask" "< 1" \
        "gb fader_bench BM_FadeInto/$m/real_time" "fadeim"
done
gradim() {
    local a b
    a=$(wall "$im" -limit thread 8 -size 4000x4000 xc:white -fill '#010000' -draw 'color 5,5 floodfill' null:)
    b=$(wall "$im" -limit thread 8 -size 4000x4000 gradient: null:)
    awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f\n", a + b}'
}
row "gradient area fill 4000 x 4000, 200 colours / plain loop" "<= 2" \
    "gb gradient_bench BM_Hdogradfill/real_time" "gb gradient_bench BM_PlainLoop/real_time"
row "gradient area fill / ImageMagick floodfill + gradient" "< 1" "gb gradient_bench BM_Hdogradfill/real_time" "gradim"

# --- canvas, drawing, zoom
row "flood fill, whole 4000 x 4000 page / FillRect of the page" "<= 8" "gb gdi_bench FloodFillPage" "gb gdi_bench FillRectPage"
row "NOT-XOR rectangle drawn + erased, 4000 x 4000 page / 400 x 400 page" "<= 1.5" \
    "gb gdi_bench RubberBandRectangle/4000" "gb gdi_bench RubberBandRectangle/400"
row "NOT-XOR ellipse drawn + erased, 4000 x 4000 page / 400 x 400 page" "<= 1.5" \
    "gb gdi_bench RubberBandEllipse/4000" "gb gdi_bench RubberBandEllipse/400"
row "floating paste drag step, 4000 x 4000 page / plain step" "<= 1.5" "gb gdi_bench PasteDragStep" "gb gdi_bench PlainDragStep"
row "rubber band move on the page, 4000 x 4000 / 450 x 250" "<= 1.5" \
    "gb draw_bench BM_RubberBandMove/4000/4000" "gb draw_bench BM_RubberBandMove/450/250"
row "zoom repaint, exposed 800 x 600 part of 4000 x 4000 / whole 800 x 600 view" "<= 1.5" \
    "gb zoom_bench BM_ZoomRepaint/ExposedPartOf4000" "gb zoom_bench BM_ZoomRepaint/Whole800x600"
row "zoom repaint, whole 4000 x 4000 view at 180 % / plain nearest-neighbour loop" "<= 2" \
    "gb zoom_bench BM_ZoomRepaint/Whole4000" "gb zoom_bench BM_PlainNearestNeighbour4000"
row "zoom camera frame, 4000 x 4000 page / plain frame (TMPDIR=/dev/shm)" "<= 2" \
    "TMPDIR=/dev/shm gb camera_bench cameraFrame/4000" "TMPDIR=/dev/shm gb camera_bench plainFrame/1"
row "zoom camera frame, 4000 x 4000 page / 500 x 500 page (TMPDIR=/dev/shm)" "<= 1.5" \
    "TMPDIR=/dev/shm gb camera_bench cameraFrame/4000" "TMPDIR=/dev/shm gb camera_bench cameraFrame/500"
row "Copy to Paint text drawing, 1000 lines / one drawText a line" "<= 10" \
    "gb text_bench BM_TextPicture1000Lines" "gb text_bench BM_PlainDrawTextPerLine"

# --- films, animation, browser
ffown() { ffmpeg -nostdin -benchmark -threads 1 "$@" 2>&1 | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | awk '{printf "%.1f\n", $1 * 1000}'; }
filmtime() { "$B/media_bench" --time="$1" | grep -o '[0-9.]*' | head -1; }
row "MJPEG 640 x 480, 300 frames decoded / ffmpeg -threads 1, its own time" "<= 1.2" \
    "filmtime $work/mjpeg.avi" "ffown -i $work/mjpeg.avi -f null -"
row "uncompressed 640 x 480, 100 frames decoded / ffmpeg -threads 1, its own time" "<= 1.2" \
    "filmtime $work/raw.avi" "ffown -i $work/raw.avi -f null -"
preview() { "$B/animation_bench" --time="$work/frames" 2>/dev/null | grep -o '[0-9.]* ms' | head -1 | awk '{print $1 * 300}'; }
row "animation preview, 300 frames of 640 x 480 / ffmpeg read + convert to bgra" "<= 2" \
    "preview" "ffown -i $work/frames/frame%03d.bmp -pix_fmt bgra -f null -"
restore() {
    for f in "$work"/frames/frame*.bmp; do cp "$f" "$work/resize/${f##*/}"; done
    sync
}
resizeours() { restore; "$B/animation_bench" --resize="$work/resize" 2>/dev/null | grep -o '^[0-9.]*' | head -1; }
resizemog() { restore; wall mogrify -sample 320x240 "$work"/resize/frame*.bmp; }
row "batch resize, 300 frames to 320 x 240, safe writes / mogrify -sample" "<= 1" "resizeours" "resizemog"
row "thumbnail run, 40 JPEGs of 2000 x 1500 / libjpeg-turbo alone, one process" "<= 1.25" \
    "$B/browser_bench --thumbnails $work/pics" "$B/browser_bench --plain $work/pics"
