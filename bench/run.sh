#!/usr/bin/env bash
# Builds every benchmark and runs them all at 800x600 (the lab's old screens) and at 1920x1080
# (its new ones), printing one table: each figure beside a reference measured in the same run
# and its aim. Usage: bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Inside one X server: every benchmark, its tab-separated lines prefixed with the screen size.
if [ "${1:-}" = --inside ]; then
    size=$2
    # The screens also as a pupil who chose the readable face and larger text sees them.
    runs=()
    for f in bench/bench_*.cpp; do runs+=("$(basename "$f" .cpp)"); done
    runs+=("bench_screens --lettering")
    for run in "${runs[@]}"; do
        read -r name args <<< "$run"
        log="build/$name${args:+-lettering}-$size.err"
        # shellcheck disable=SC2086 # args is one word or none
        out=$(build/bench/"$name" $args 2> "$log") || {
            printf '%s\t%s\tFAILED (%s)\n' "$name" "$size" "$log"
            continue
        }
        while IFS= read -r line; do
            if [[ "$line" == *$'\t'* ]]; then
                printf '%s\t%s\t%s\n' "${line%%$'\t'*}" "$size" "${line#*$'\t'}"
            elif [ -n "$line" ]; then
                printf '%s\t%s\t%s\n' "$name" "$size" "$line"
            fi
        done <<< "$out"
    done
    exit 0
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
targets=(zantoria)
for f in bench/bench_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
cmake --build build --target "${targets[@]}" > build/bench-build.log ||
    { tail -30 build/bench-build.log; exit 1; }

rows=build/bench-rows.tsv
: > "$rows"
if command -v xvfb-run > /dev/null; then
    display="Xvfb"
    for size in 800x600 1920x1080; do
        xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" --inside "$size" >> "$rows"
    done
else
    # Without an X server only Qt's offscreen drawing, at its one screen size.
    display="offscreen"
    QT_QPA_PLATFORM=offscreen bash "$0" --inside offscreen >> "$rows"
fi

echo "Zantoria benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), display: $display"
echo
echo "| figure | screen | value | reference (same run) | aim | |"
echo "|---|---|---|---|---|---|"
# One figure's two sizes next to each other, in the order the figures first appeared; a figure
# is known by its name without what it says in brackets (a percentile, say).
awk -F'\t' '
    { key = $1; gsub(/ *\(.*\)/, "", key) }
    !(key in seen) { seen[key] = 1; order[++n] = key }
    { line[key] = line[key] sprintf("| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6) }
    END { for (i = 1; i <= n; ++i) printf "%s", line[order[i]] }
' "$rows"
! grep -q $'\tFAILED' "$rows"
