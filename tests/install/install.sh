#!/usr/bin/env bash
# cmake --install into a temporary prefix; the installed program, started from a folder with no
# data folder of its own, must paint its first screen with the installed pictures (a missing one
# would stop it on a message) and keep its archive in the user's data folder.
# Usage: install.sh <build folder> <output folder>
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out/cwd" "$out/home" "$out/runtime"
chmod 700 "$out/runtime"
cmake --install "$build" --prefix "$out/prefix" > "$out/install.log"

for f in bin/zantoria share/zantoria/perzantoria/sfondo-nome.jpg \
    share/applications/org.zantoria.Zantoria.desktop \
    share/icons/hicolor/scalable/apps/org.zantoria.Zantoria.svg \
    share/metainfo/org.zantoria.Zantoria.metainfo.xml; do
    [ -f "$out/prefix/$f" ] || { echo "FAIL: $f is not installed"; exit 1; }
done
# The charts, the printer and the voice, opened on their first use: the program itself must not
# load their libraries at start.
[ -n "$(find "$out/prefix" -path '*/zantoria/libzantoria_ondemand.so')" ] ||
    { echo "FAIL: the library of charts, printing and voice is not installed"; exit 1; }
late=$(readelf -d "$out/prefix/bin/zantoria" |
    grep -Eo 'libQt6(Charts|PrintSupport|TextToSpeech|Network|OpenGL)[A-Za-z]*' || true)
[ -z "$late" ] || { echo "FAIL: the program links at start: $late"; exit 1; }
if ls "$out/prefix/share/zantoria/perzantoria/" | grep -q sqlite; then
    echo "FAIL: an archive was installed with the data"
    exit 1
fi

cd "$out/cwd"
first=$(HOME="$out/home" XDG_DATA_HOME="$out/home/.local/share" XDG_RUNTIME_DIR="$out/runtime" \
    ZANTORIA_FIRST_PAINT=1 timeout 60 "$out/prefix/bin/zantoria" 2> "$out/zantoria.log") ||
    { echo "FAIL: the installed program did not paint its first screen"; cat "$out/zantoria.log"; exit 1; }
[[ "$first" == painted* ]] || { echo "FAIL: unexpected output: $first"; exit 1; }
[ -f "$out/home/.local/share/zantoria/dbzantoria.sqlite" ] ||
    { echo "FAIL: no archive in the user's data folder"; find "$out/home" "$out/cwd"; exit 1; }
[ -z "$(ls -A "$out/cwd")" ] || { echo "FAIL: the program wrote in the working directory"; exit 1; }
echo "PASS"
