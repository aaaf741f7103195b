#!/bin/sh
# Fuzzes the RTF reader with libFuzzer, ASan and UBSan; not part of the normal build.
#
#   tests/fuzz/run.sh [seconds]          build, then fuzz for that long (default 600)
#
# Needs clang and libFuzzer: apt-get install -y clang libclang-rt-14-dev
# The corpus starts from tests/data/rtf and grows in build-fuzz/corpus. Crashes are written to
# build-fuzz/crash-*; copy each into tests/data/rtf-crashes/ (tst_rtfreader reads every file
# there) and fix the reader. To replay one: build-fuzz/fuzz_rtfreader build-fuzz/crash-<id>
# Leak detection is off: fontconfig's caches, kept for the process's life, would be reported.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-fuzz"
seconds=${1:-600}
mkdir -p "$out/corpus" "$out/moc"
moc=$(pkg-config --variable=libexecdir Qt6Core)/moc
[ -x "$moc" ] || moc=/usr/lib/qt6/libexec/moc
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I"$root" \
    $(pkg-config --cflags Qt6Gui Qt6Widgets) \
    "$root/tests/fuzz/fuzz_rtfreader.cpp" "$root/rtf/RtfReader.cpp" \
    $(pkg-config --libs Qt6Gui Qt6Widgets) -o "$out/fuzz_rtfreader"
cp "$root"/tests/data/rtf/*.rtf "$out/corpus/" 2>/dev/null || true
cd "$out"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen ./fuzz_rtfreader -max_total_time="$seconds" -rss_limit_mb=1024 \
    -timeout=5 -max_len=65536 -dict="$root/tests/fuzz/rtf.dict" corpus
