# Driving the real program under Xvfb by mouse and keyboard, for the real-window runs that
# source this file. They set out (the output folder, where screenshots go) and grab (the
# screenshot program) first.

# Every xdotool call is bounded: some of its waits (a --sync move onto the spot the pointer is
# already on, a focus that never comes) never return.
xdo() {
    timeout 10 xdotool "$@"
}

# Starts an 800x600 X server (the lab's screen) and makes it the display of the calls that
# follow; its pid goes to xvfb_pids. Xvfb picks a free display itself and tells which: no race
# with other X servers started at the same moment (xvfb-run -a can pick a number another run is
# taking). No reset when a client leaves: the next one would find the server resetting.
xvfb_pids=()
start_display() {
    local told="$out/display-$1"
    Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp -noreset 5> "$told" 2> "$out/xvfb-$1.log" &
    xvfb_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$told" ] && break
        sleep 0.1
    done
    [ -s "$told" ] || { echo "FAIL: Xvfb did not start"; cat "$out/xvfb-$1.log"; exit 1; }
    export DISPLAY=":$(cat "$told")"
    read -r SW SH < <(xdo getdisplaygeometry)
}
stop_displays() {
    for p in "${xvfb_pids[@]}"; do
        kill "$p" 2> /dev/null || true
    done
}

step=0
fail() {
    echo "FAIL: $*"
    shot "failure" || true
    exit 1
}
# The program (its pid in $pid) must end by itself after the control that quits it.
wait_end() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2> /dev/null && fail "the program did not end after $1"
    wait "$pid" || fail "the program ended with status $?"
    pid=""
}
shot() {
    step=$((step + 1))
    "$grab" "$(printf '%s/%02d-%s.png' "$out" "$step" "$1")"
}
# The pixel at the centre of a control, from its twips rectangle on a screen of the given
# design size: the screen scales its design to fit the window and centres it.
at() {
    awk -v W="$1" -v H="$2" -v l="$3" -v t="$4" -v w="$5" -v h="$6" -v SW="$SW" -v SH="$SH" \
        'BEGIN { dw = W / 15; dh = H / 15; s = SW / dw; if (SH / dh < s) s = SH / dh;
                 ox = (SW - dw * s) / 2; oy = (SH - dh * s) / 2;
                 printf "%d %d\n", ox + (l + w / 2) / 15 * s, oy + (t + h / 2) / 15 * s }'
}
click() {
    local x y
    read -r x y < <(at "$@")
    xdo mousemove "$x" "$y" sleep 0.1 click 1
    sleep 0.4
}
type_text() {
    xdo type --delay 40 "$1"
    sleep 0.2
}
title() {
    xdo getactivewindow getwindowname 2> /dev/null ||
        xdo search --onlyvisible --name . getwindowname 2> /dev/null | tail -1
}
# The titles of all windows on show, one a line.
titles() {
    for w in $(xdo search --onlyvisible --name . 2> /dev/null); do
        xdo getwindowname "$w" 2> /dev/null || true
    done
}
wait_title() {
    for _ in $(seq 50); do
        [[ "$(title)" == *"$1"* ]] && return 0
        sleep 0.2
    done
    fail "the window's title is \"$(title)\", not \"$1\""
}
# Waits for the program's window on the current display and checks it fills the screen.
wait_window() {
    for _ in $(seq 100); do
        xdo search --onlyvisible --name . > /dev/null 2>&1 && break
        sleep 0.2
    done
    local window
    window=$(xdo search --onlyvisible --name . 2> /dev/null | head -1 || true)
    [ -n "$window" ] || fail "no window appeared"
    xdo windowfocus --sync "$window" 2> /dev/null || true
    sleep 1
    read -r WX WY WW WH < <(xdo getwindowgeometry --shell "$window" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
    [ "$WX $WY $WW $WH" = "0 0 $SW $SH" ] ||
        fail "the window is at $WX,$WY ${WW}x$WH, not the whole screen"
}

# Registration (design 11910 x 8595): Cognome, Nome, OK; then the menu.
register() {
    wait_title "Registra il tuo nome"
    click 11910 8595 960 1080 3735 375
    type_text "$1"
    click 11910 8595 960 3600 3735 375
    type_text "$2"
    shot "nome-$1"
    click 11910 8595 960 5880 3735 975
    wait_title "Menù principale"
}

# From the menu (11880 x 8595): the first questionnaire of the list, chosen from the drop-down
# list by keyboard, ten answers alternating V and F, its score, then the results screen.
score_questionnaire() {
    click 11880 8595 5840 6000 3400 375
    wait_title "questionari"
    click 11880 8481 9360 240 2415 315
    xdo key --delay 150 Down Return
    sleep 0.5
    shot questionario-scelto
    # The box is clicked near its left edge, on the tick.
    for k in $(seq 0 9); do
        top=$((840 + 360 * k))
        if [ $((k % 2)) -eq 0 ]; then
            click 11880 8481 8280 "$top" 200 375
        else
            click 11880 8481 8760 "$top" 200 375
        fi
    done
    shot risposte
    click 11880 8481 9480 4440 1935 1095 # RISULTATO
    sleep 0.5
    shot punteggio
    click 11880 8481 9480 5520 1935 600 # Archivio dei risultati
    wait_title "Risultati conseguiti"
}

# On the results screen (11880 x 9600): searches a pupil by surname and name.
search_pupil() {
    click 11880 9600 9360 2040 2055 375
    type_text "$1"
    click 11880 9600 9360 3600 2055 375
    type_text "$2"
    click 11880 9600 9360 4560 2055 735 # OK, ho fatto.
    sleep 0.5
}
