#!/usr/bin/env bash
# Builds every benchmark and runs them all, printing one table: each figure beside a reference
# measured in the same run and its aim. Usage: bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${ZANTORIA_BENCH_INSIDE:-}" != 1 ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    targets=(zantoria)
    for f in bench/bench_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
    cmake --build build --target "${targets[@]}" > build/bench-build.log ||
        { tail -30 build/bench-build.log; exit 1; }
    export ZANTORIA_BENCH_INSIDE=1
    # A real X server at the lab's 800x600 when there is one to start, else offscreen drawing.
    if command -v xvfb-run > /dev/null; then
        exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi

echo "Zantoria benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), display: ${QT_QPA_PLATFORM:-xcb ${DISPLAY:-}}"
echo
echo "| figure | value | reference (same run) | aim | |"
echo "|---|---|---|---|---|"
status=0
for f in bench/bench_*.cpp; do
    name=$(basename "$f" .cpp)
    out=$(build/bench/"$name" 2> "build/$name.err") || {
        echo "| $name | FAILED (build/$name.err) | | | |"
        status=1
        continue
    }
    # Lines of tab-separated columns become rows; anything else is printed as it is.
    while IFS= read -r line; do
        if [[ "$line" == *$'\t'* ]]; then
            IFS=$'\t' read -r -a cols <<< "$line"
            printf '|'
            for i in 0 1 2 3 4; do printf ' %s |' "${cols[$i]:-}"; done
            printf '\n'
        elif [ -n "$line" ]; then
            echo "$line"
        fi
    done <<< "$out"
done
exit $status
