#!/bin/sh
# The browser's thumbnail run over 40 JPEGs of 2000 x 1500 beside libjpeg-turbo alone doing the
# run's decodes (each file at full size and at 1:8), both in one process each, timed inside it;
# the two runs interleaved, median of 5. Target: ratio <= 1.25.
set -e
build=${1:-build-bench}
bin="$build/bench/browser_bench"
[ -x "$bin" ] || { echo "no $bin: build with -DORVANTA_BENCH=ON" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --make "$dir/pics"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: > "$dir/ours"
: > "$dir/plain"
for i in 1 2 3 4 5; do
    "$bin" --thumbnails "$dir/pics" >> "$dir/ours"
    "$bin" --plain "$dir/pics" >> "$dir/plain"
done
ours=$(median < "$dir/ours")
theirs=$(median < "$dir/plain")
echo "thumbnail run, 40 JPEGs of 2000 x 1500:       ${ours} ms"
echo "libjpeg-turbo alone, full size and 1/8 of each: ${theirs} ms"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio: %.2f (target <= 1.25)\n", a / b }'
