#!/usr/bin/env bash
# Privacy on a lab computer without a class server, in the real program under Xvfb. The teacher's
# password is set with --password-insegnante; VERDI ANNA registers with privacy off; then, with
# the password configured, ROSSI MARIO cannot see her results, the class view or the export
# without it (cancelled, then a wrong password), and the teacher reaches them with it.
# Usage: riservatezza.sh <zantoria> <grab> <data folder> <output folder>
set -euo pipefail
exe=$1 grab=$2 data=$3 out=$4

[ -e /etc/zantoria/insegnante ] &&
    { echo "SKIP: this computer has a teacher's password of its own"; exit 77; }
command -v Xvfb > /dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool > /dev/null || { echo "FAIL: xdotool is not installed"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/drive.sh"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2> /dev/null
    stop_displays
    true
}
trap cleanup EXIT

# The password, typed twice; a second pair that differs changes nothing.
password_file=$out/etc/insegnante
printf 'lavagna2026\nlavagna2026\n' |
    ZANTORIA_INSEGNANTE=$password_file "$exe" --password-insegnante 2> "$out/password.log" ||
    { cat "$out/password.log"; echo "FAIL: --password-insegnante failed"; exit 1; }
line=$(cat "$password_file")
[[ "$line" == pbkdf2-sha256\$*\$*\$* ]] || { echo "FAIL: the password line is \"$line\""; exit 1; }
grep -q lavagna2026 "$password_file" && { echo "FAIL: the password is stored as written"; exit 1; }
printf 'altrapassword\naltrapasswore\n' |
    ZANTORIA_INSEGNANTE=$password_file "$exe" --password-insegnante 2> /dev/null &&
    { echo "FAIL: two different passwords were accepted"; exit 1; }
[ "$(cat "$password_file")" = "$line" ] || { echo "FAIL: a refused password changed the file"; exit 1; }

start_display riservatezza
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p "$out/work/perzantoria" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
for f in "$data"/*; do
    case "$f" in *.sqlite*) ;; *) cp "$f" "$out/work/perzantoria/" ;; esac
done

# Waits until a window with that exact title is on show, or fails.
wait_dialog() {
    for _ in $(seq 50); do
        titles | grep -q "^$1" && return 0
        sleep 0.2
    done
    fail "no window \"$1\" appeared: $(titles | tr '\n' ',')"
}
# Fails if a window with that title appears within two seconds.
no_window() {
    for _ in $(seq 10); do
        titles | grep -q "^$1" && fail "$2"
        sleep 0.2
    done
}
gate=$(printf "Accesso dell'insegnante")

# Privacy off: the first pupil registers and leaves from the menu.
(cd "$out/work" && exec env -u ZANTORIA_INSEGNANTE "$exe") > "$out/zantoria.log" 2>&1 &
pid=$!
wait_window
register VERDI ANNA
click 11880 8595 10200 7080 1575 495 # Esco
wait_end "Esco on the menu"

# Privacy on: another pupil.
(cd "$out/work" && ZANTORIA_INSEGNANTE=$password_file exec "$exe") >> "$out/zantoria.log" 2>&1 &
pid=$!
wait_window
shot registrazione-riservata
register ROSSI MARIO
click 11880 8595 5840 6480 3400 375 # Archivio dei risultati
wait_title "Risultati conseguiti"

# Another pupil's results: the gate, cancelled.
search_pupil VERDI ANNA
wait_dialog "$gate"
shot ricerca-riservata
xdo key Escape
wait_title "Risultati conseguiti"
# A search that ran would tell that VERDI ANNA has no results yet.
no_window "Zantoria" "a cancelled search went on"

# The class view: a wrong password is refused.
click 11880 9600 7260 8400 2160 375 # Vedi tutta la classe
wait_dialog "$gate"
type_text sbagliata
xdo key Return
wait_dialog "Zantoria"
shot password-sbagliata
xdo key Return
wait_title "Risultati conseguiti"
[[ "$(title)" == *"tutta la classe"* ]] && fail "a wrong password opened the class view"

# The export: cancelled, no folder chooser.
click 11880 9600 360 8400 3495 375 # ESPORTA
wait_dialog "$gate"
xdo key Escape
no_window "Scegli il disco" "the export went on without the teacher"

# The teacher, with her password: the class view, then the export and the search freely.
click 11880 9600 7260 8400 2160 375
wait_dialog "$gate"
type_text lavagna2026
xdo key Return
wait_title "Risultati di tutta la classe"
shot classe-insegnante
click 11880 9600 9480 8400 1695 375 # torna ai risultati
wait_title "Risultati conseguiti"
click 11880 9600 360 8400 3495 375
wait_dialog "Scegli il disco su cui esportare i risultati"
xdo key Escape
wait_title "Risultati conseguiti"
search_pupil VERDI ANNA
# VERDI ANNA has no results: the search tells so, grid by grid, without asking again.
wait_dialog "Zantoria"
titles | grep -q "^$gate" && fail "the teacher was asked again within her session"
shot ricerca-insegnante
for _ in $(seq 8); do
    titles | grep -q "^Zantoria" || break
    xdo key Return
    sleep 0.3
done
click 11880 9600 9480 8400 1695 540 # Esco
wait_end "Esco on the results"
echo "PASS: screenshots in $out"
