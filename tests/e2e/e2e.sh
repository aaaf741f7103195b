#!/usr/bin/env bash
# A pupil's run of the real program under Xvfb, by mouse clicks and key presses: registers as
# ROSSI MARIO, scores a questionnaire, searches the pupil on the results screen, reads the
# export's help note there, goes back,
# plays a few items of the classification game and quits with Esco; then reads the archive
# with the sqlite3 shell. A second pupil then does it all from the keyboard alone, with no
# pointer event sent: registers, answers protagonists with the number keys, answers and scores a
# questionnaire, opens the results and quits.
# A screenshot of each step is kept in the output folder.
# Usage: e2e.sh <zantoria> <grab> <data folder> <output folder> <questionnaire groups lister>
set -euo pipefail
exe=$1 grab=$2 data=$3 out=$4 gruppi=$5

command -v xvfb-run > /dev/null && command -v Xvfb > /dev/null ||
    { echo "SKIP: xvfb-run (Xvfb) is not installed"; exit 77; }
for tool in xdotool sqlite3; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/drive.sh"
start_display e2e
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2> /dev/null
    stop_displays
    true
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p "$out/work/perzantoria" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
for f in "$data"/*; do
    case "$f" in *.sqlite*) ;; *) cp "$f" "$out/work/perzantoria/" ;; esac
done
archive=$out/work/perzantoria/dbzantoria.sqlite


(cd "$out/work" && exec "$exe") > "$out/zantoria.log" 2>&1 &
pid=$!
wait_window
shot registrazione
register ROSSI MARIO
shot menu

score_questionnaire
shot risultati
search_pupil ROSSI MARIO
shot ricerca
# The "?" at the left of the bottom strip, beside the export label: its centre must open the
# help note (a message box titled with the program's name), not the export's folder chooser.
click 11880 9600 0 8400 375 375
for _ in $(seq 50); do
    titles | grep -qx "Zantoria" && break
    titles | grep -q "Scegli il disco" && fail "the \"?\" opened the export's folder chooser"
    sleep 0.2
done
titles | grep -qx "Zantoria" || fail "the \"?\" showed no help note: $(titles | tr '\n' ',')"
shot aiuto
xdo key Return
wait_title "Risultati conseguiti"
for _ in $(seq 25); do
    titles | grep -qx "Zantoria" || break
    sleep 0.2
done
titles | grep -qx "Zantoria" && fail "the help note did not close"
click 11880 9600 9360 6000 2055 1455 # TORNA
wait_title "questionari"
shot ritorno-questionario
click 11880 8481 9480 6740 1935 580 # Menù
wait_title "Menù principale"

# The classification game (11880 x 8595): start, then answer four items.
click 11880 8595 1320 1800 3255 275
wait_title "Classificazione dei mestieri"
shot classificare
click 11880 8595 360 360 11295 375 # clicca QUI
sleep 0.5
for sector in 1 2 3 1; do
    case $sector in
        1) click 11880 8595 6600 960 1380 1395 ;;
        2) click 11880 8595 6600 2940 1350 1425 ;;
        3) click 11880 8595 6600 4965 1395 1365 ;;
    esac
    sleep 0.3
done
shot classificare-giocato
click 11880 8595 10080 7320 1575 375 # Esco
wait_end Esco

# The archive as the sqlite3 shell reads it.
q() { sqlite3 -batch -noheader "$archive" "$1"; }
[ "$(q 'PRAGMA integrity_check')" = ok ] || fail "the archive fails its integrity check"
[ "$(q "SELECT count(*) FROM tabzantoria WHERE nome = 'ROSSI MARIO'")" = 1 ] ||
    fail "ROSSI MARIO is not in the archive once: $(q 'SELECT nome FROM tabzantoria')"
today=$(date +%F)
questionari=$("$gruppi")
[ -n "$questionari" ] || fail "no questionnaire groups listed"
# One questionnaire scored by a pupil: whichever the list offered first, its four fields; they
# are left in p, con, comp and pct.
check_questionnaire() {
    local scored="" row qdate
    for p in $questionari; do
        row=$(q "SELECT ${p}con, ${p}comp, \"${p}%\", ${p}data FROM tabzantoria
                 WHERE nome = '$1' AND ${p}data IS NOT NULL")
        [ -n "$row" ] && scored+="$p|$row "
    done
    echo "questionnaire recorded for $1: $scored"
    read -r p con comp pct qdate <<< "$(tr '|' ' ' <<< "$scored")"
    [ -n "$p" ] && [ "$(wc -w <<< "$scored")" = 1 ] ||
        fail "not exactly one questionnaire recorded for $1: $scored"
    [ "$pct" = $((10 * (con + comp))) ] && [ "$qdate" = "$today" ] ||
        fail "the questionnaire's score of $1 is wrong: $scored"
}
check_questionnaire "ROSSI MARIO"
row=$(q "SELECT totgiusti, totsbagli, \"tot%\", totdata, classigiu, classisb, classidata
         FROM tabzantoria WHERE nome = 'ROSSI MARIO'")
echo "totals and game: $row"
IFS='|' read -r tcon tcomp tpct tdate giu sb cdate <<< "$row"
[ "$tcon" = "$con" ] && [ "$tcomp" = "$comp" ] && [ "$tpct" = "$pct" ] && [ "$tdate" = "$today" ] ||
    fail "the questionnaire totals are wrong: $row"
[ -n "$giu" ] && [ -n "$sb" ] && [ $((giu + sb)) -ge 3 ] && [ "$cdate" = "$today" ] ||
    fail "the classification game's items are not recorded: $row"
# The keyboard alone from here on: only key presses and typing, no pointer event.
tab() {
    for _ in $(seq "$1"); do xdo key Tab; done
    sleep 0.2
}
(cd "$out/work" && exec "$exe") >> "$out/zantoria.log" 2>&1 &
pid=$!
wait_window
wait_title "Registra il tuo nome"
# The screen opens on Cognome, so a surname typed at once lands there; Nome is three Tabs on.
# Enter in a box is OK.
type_text BIANCHI
tab 3
type_text LUCA
shot tastiera-nome
xdo key Return
wait_title "Menù principale"
# The protagonists drill, the 13th stop (after the two exercises, the nine lessons and the
# schema), from the number keys alone: the screen opens on its start prompt, START hands the
# focus to the first answer, and 1 to 8 answer.
tab 12
xdo key space
wait_title "Esercizio sull"
xdo key space
sleep 0.5
for k in 3 1 4 1 5 9 2 6; do
    xdo key "$k"
    sleep 0.3
done
shot tastiera-protagonisti
# From the first answer, past the other seven, to Menù principale.
tab 8
xdo key space
wait_title "Menù principale"
# The menu opens on its first control; Questionari is the 14th.
tab 13
shot tastiera-menu
xdo key space
wait_title "questionari"
# The screen opens on the chooser: Down takes its first questionnaire.
xdo key Down
sleep 0.5
tab 1
# V or F on each row; each answer moves on to the next row, the last to RISULTATO.
for k in $(seq 0 9); do
    if [ $((k % 2)) -eq 0 ]; then xdo key v; else xdo key f; fi
    sleep 0.1
done
shot tastiera-risposte
xdo key Return
sleep 0.5
shot tastiera-punteggio
# RISULTATO gives way once used: the focus goes on to Archivio dei risultati.
xdo key Return
wait_title "Risultati conseguiti"
shot tastiera-risultati
# Esci is the last stop of the screen: Shift+Tab goes round to it.
xdo key shift+Tab
sleep 0.2
shot tastiera-esci
xdo key Return
wait_end "Esci from the keyboard"
check_questionnaire "BIANCHI LUCA"
# Seven answers (9 is none), each recorded as it came.
row=$(q "SELECT sistemagiu, sistemasb, sistemadata FROM tabzantoria WHERE nome = 'BIANCHI LUCA'")
echo "protagonists from the keyboard: $row"
IFS='|' read -r giu sb sdate <<< "$row"
[ -n "$giu" ] && [ -n "$sb" ] && [ $((giu + sb)) = 7 ] && [ "$sdate" = "$today" ] ||
    fail "the protagonists answered from the keyboard are not recorded: $row"
echo "PASS: screenshots in $out"
