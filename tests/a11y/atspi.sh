#!/usr/bin/env bash
# Runs the program under Xvfb with a private D-Bus session and accessibility bus, and lets
# walk.py read and drive it through AT-SPI only. Afterwards the archive must hold the pupil
# that walk.py registered. Everything started here ends with it, on failure too.
# Usage: atspi.sh <zantoria> <data folder> <output folder> <walk.py>
set -euo pipefail
exe=$1 data=$2 out=$3 walk=$4

# Debian's own Python: pyatspi is a Debian package, not one of another interpreter's.
py=/usr/bin/python3
command -v Xvfb > /dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v dbus-run-session > /dev/null || { echo "FAIL: dbus is not installed"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "FAIL: at-spi2-core is not installed"; exit 1; }
"$py" -c 'import pyatspi' 2> /dev/null || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }
for tool in sqlite3 xdotool; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

if [ "${ATSPI_INSIDE:-}" != 1 ]; then
    rm -rf "$out"
    mkdir -p "$out/work/perzantoria" "$out/runtime"
    chmod 700 "$out/runtime"
    for f in "$data"/*; do
        case "$f" in *.sqlite*) ;; *) cp "$f" "$out/work/perzantoria/" ;; esac
    done
    # A display number of its own, far above those Xvfb hands out by itself (the real-window
    # run takes the first free one), so that neither sees the other's server come and go. No
    # reset when the readiness probe leaves, or the program may knock while the server resets.
    xvfb=""
    trap '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null; true' EXIT
    for n in $(seq $((200 + $$ % 300)) 599); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp -noreset 2> "$out/xvfb.log" &
        xvfb=$!
        for _ in $(seq 50); do
            DISPLAY=":$n" timeout 5 xdotool getdisplaygeometry > /dev/null 2>&1 && break 2
            kill -0 "$xvfb" 2> /dev/null || break
            sleep 0.1
        done
        kill "$xvfb" 2> /dev/null
        xvfb=""
    done
    [ -n "$xvfb" ] || { echo "FAIL: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
    # The session bus, and with it the accessibility bus and registry it starts on demand, ends
    # when this inner run does; the time limit ends the inner run.
    status=0
    DISPLAY=":$n" XDG_RUNTIME_DIR="$out/runtime" ATSPI_INSIDE=1 \
        timeout -k 5 120 dbus-run-session -- bash "$0" "$@" || status=$?
    [ "$status" = 0 ] || { echo "FAIL: the accessibility run ended with status $status"; exit 1; }
    row=$(sqlite3 -batch -noheader "$out/work/perzantoria/dbzantoria.sqlite" \
        "SELECT count(*) FROM tabzantoria WHERE nome = 'VERDI ANNA'")
    [ "$row" = 1 ] || { echo "FAIL: the pupil registered through AT-SPI is not in the archive"; exit 1; }
    echo "PASS"
    exit 0
fi

# Inside the private session bus.
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus and its registry are started by the session bus when first asked for.
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; true' EXIT
(cd "$out/work" && exec "$exe") > "$out/zantoria.log" 2>&1 &
pid=$!
status=0
"$py" "$walk" || status=$?
# walk.py leaves the program with its Esco button; it must end by itself.
for _ in $(seq 50); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.2
done
if kill -0 "$pid" 2> /dev/null; then
    echo "FAIL: the program did not end after Esco"
    status=1
else
    wait "$pid" || { echo "FAIL: the program ended with status $?"; status=1; }
fi
pid=""
[ "$status" = 0 ] || { echo "--- program output"; cat "$out/zantoria.log"; }
exit "$status"
