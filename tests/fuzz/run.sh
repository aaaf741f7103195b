#!/bin/sh
# Fuzzes the RTF reader with libFuzzer, ASan and UBSan in a build of its own (build-fuzz).
#
#   tests/fuzz/run.sh [seconds]    build, then fuzz for that long (default 600)
#   tests/fuzz/run.sh --keep       minimise the grown corpus into tests/data/rtf-fuzz
#
# Needs clang and libFuzzer: apt-get install -y clang libclang-rt-14-dev
# The corpus starts from tests/data/rtf and tests/data/rtf-fuzz and grows in build-fuzz/corpus.
# Crashes are written to build-fuzz/crash-*; copy each into tests/data/rtf-fuzz/ (tst_rtfreader
# reads every file there) and fix the reader. To replay one:
#   build-fuzz/tests/fuzz/fuzz_rtfreader build-fuzz/crash-<id>
# Leak detection is off: fontconfig's caches, kept for the process's life, would be reported.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-fuzz"
fuzzer="$out/tests/fuzz/fuzz_rtfreader"
kept="$root/tests/data/rtf-fuzz"
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen

mkdir -p "$out/corpus"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZANTORIA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    > "$out/fuzz-build.log" || { cat "$out/fuzz-build.log"; exit 1; }
cmake --build "$out" --target fuzz_rtfreader >> "$out/fuzz-build.log" ||
    { tail -30 "$out/fuzz-build.log"; exit 1; }

if [ "${1:-}" = "--keep" ]; then
    # The fewest short inputs that reach the code the grown corpus reaches.
    mkdir -p "$kept"
    "$fuzzer" -merge=1 -use_counters=0 -max_len=128 "$kept" "$out/corpus"
    exit 0
fi

cp "$root"/tests/data/rtf/*.rtf "$kept"/* "$out/corpus/" 2>/dev/null || true
# Seeds of a few megabytes, so mutations reach the limits on what a lesson text may hold.
{ printf '{\\rtf1 '; yes '\par x' | head -c 3000000; } > "$out/corpus/large-paragraphs"
{ printf '{\\rtf1\\fs3276\\sb31680 '; yes '\line x' | head -c 2000000; } > "$out/corpus/large-lines"
cd "$out"
"$fuzzer" -max_total_time="${1:-600}" -rss_limit_mb=2048 -timeout=10 -max_len=4194304 \
    -dict="$root/tests/fuzz/rtf.dict" corpus
