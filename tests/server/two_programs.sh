#!/usr/bin/env bash
# Two lab computers on one class server: two runs of the real program, each on an X display of
# its own and with a local archive of its own, both pointed at one database of the test server.
# Each registers a pupil and scores a questionnaire; then the results screen of each finds the
# other's pupil, which only the server can give it, and the export of one writes both to the
# disk. Screenshots go to the output folder.
# With "preparato" the database is first prepared with zantoria --prepara-server and the
# computers use a role of the lab's group, which reaches one pupil only through the server's
# functions: the search and the export then come through the teacher's role.
# Usage: two_programs.sh <zantoria> <grab> <data folder> <output folder> <PostgreSQL bin folder>
#        [preparato]
# The test server's connection string (without a database) comes in ZANTORIA_ARCHIVIO.
set -euo pipefail
exe=$1 grab=$2 data=$3 out=$4 bin=$5 mode=${6:-}

command -v Xvfb > /dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
for tool in xdotool sqlite3; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
base=${ZANTORIA_ARCHIVIO:-}
folder=$(sed -n 's/.*host=\([^ ]*\).*/\1/p' <<< "$base")
[ -n "$base" ] && [ ! -e "$folder/non-disponibile" ] ||
    { echo "SKIP: no PostgreSQL test server"; exit 77; }
rm -rf "$out"
mkdir -p "$out"

database=t_due_programmi_$$
"$bin/psql" -q -v ON_ERROR_STOP=1 "$base dbname=postgres" -c "CREATE DATABASE $database"
server="$base dbname=$database"
# The teacher's own role: with a class server, other pupils' results are hers to see.
teacher=insegnante_$$
lab=laboratorio_$$
lab_server=$server
if [ "$mode" = preparato ]; then
    "$exe" --prepara-server "$server" 2> "$out/prepara-server.log" ||
        { cat "$out/prepara-server.log"; echo "FAIL: the set-up was refused"; exit 1; }
    "$bin/psql" -q -v ON_ERROR_STOP=1 "$base dbname=postgres" \
        -c "CREATE ROLE $teacher LOGIN IN ROLE zantoria_insegnanti" \
        -c "CREATE ROLE $lab LOGIN IN ROLE zantoria_laboratorio"
    lab_server="$server user=$lab"
else
    "$bin/psql" -q -v ON_ERROR_STOP=1 "$base dbname=postgres" -c "CREATE ROLE $teacher LOGIN"
fi
psql_class() { "$bin/psql" -X -At -v ON_ERROR_STOP=1 "$server" -c "$1"; }

. "$(dirname "$0")/../e2e/drive.sh"
pids=()
cleanup() {
    for p in "${pids[@]}"; do
        kill "$p" 2> /dev/null || true
    done
    stop_displays
    "$bin/psql" -q "$base dbname=postgres" -c "DROP DATABASE IF EXISTS $database WITH (FORCE)" \
        > /dev/null 2>&1 || true
    "$bin/psql" -q "$base dbname=postgres" -c "DROP ROLE IF EXISTS $teacher" \
        -c "DROP ROLE IF EXISTS $lab" > /dev/null 2>&1 || true
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
# One computer: its display, its data folder and archive, the program pointed at the server,
# registered as the given pupil with a questionnaire scored, left on the results screen.
computer() {
    local name=$1 cognome=$2 nome=$3
    start_display "$name"
    mkdir -p "$out/$name/perzantoria" "$out/$name/runtime"
    chmod 700 "$out/$name/runtime"
    for f in "$data"/*; do
        case "$f" in *.sqlite*) ;; *) cp "$f" "$out/$name/perzantoria/" ;; esac
    done
    (cd "$out/$name" && XDG_RUNTIME_DIR="$out/$name/runtime" ZANTORIA_ARCHIVIO="$lab_server" \
        exec "$exe") > "$out/$name.log" 2>&1 &
    pids+=($!)
    wait_window
    register "$cognome" "$nome"
    score_questionnaire
    shot "risultati-$name"
}
use_display() {
    export DISPLAY=":$(cat "$out/display-$1")"
}
# A message box of the program (titled with its name) on show within a moment.
message_shown() {
    for _ in $(seq 10); do
        titles | grep -qx "Zantoria" && return 0
        sleep 0.2
    done
    return 1
}
# Searches a pupil on the results screen of the current display: found means no box says
# "Nome non trovato".
# The teacher signs in with her role where the program asks her (the test server trusts it).
teacher_signs_in_if_asked() {
    for _ in $(seq 10); do
        titles | grep -q "Accesso dell'insegnante" && break
        sleep 0.2
    done
    titles | grep -q "Accesso dell'insegnante" || return 0
    shot accesso-insegnante
    type_text "$teacher"
    xdo key Tab
    type_text "qualsiasi"
    xdo key Return
    sleep 0.5
}
finds() {
    search_pupil "$1" "$2"
    teacher_signs_in_if_asked
    if message_shown; then
        shot "non-trovato-$1"
        return 1
    fi
    shot "trovato-$1"
}

computer uno BIANCHI ANNA
computer due VERDI LUCA

# Each screen finds the pupil registered on the other computer, once the teacher signed in. A
# name nobody has first: it shows that a search that fails is seen (four boxes, one a group of
# exercises).
use_display due
finds NESSUNO NESSUNO && fail "a pupil nobody registered was found"
for _ in 1 2 3 4; do
    xdo key Return
    sleep 0.4
done
message_shown && fail "the boxes of a name not found did not close"
finds BIANCHI ANNA || fail "the second computer does not find BIANCHI ANNA"
use_display uno
finds VERDI LUCA || fail "the first computer does not find VERDI LUCA"

# The first computer's export copies the whole class from the server to the disk.
mkdir -p "$out/disco"
click 11880 9600 360 8400 3495 375 # ESPORTA su chiavetta USB
for _ in $(seq 50); do
    titles | grep -q "Scegli il disco" && break
    sleep 0.2
done
titles | grep -q "Scegli il disco" || fail "no folder chooser: $(titles | tr '\n' ',')"
shot scegli-disco
type_text "$out/disco"
xdo key Return
message_shown || fail "the export told nothing: $(titles | tr '\n' ',')"
shot esportazione
xdo key Return
exported=$(sqlite3 -batch -noheader "$out/disco/exportzantoria.sqlite" \
    "SELECT group_concat(nome, ',') FROM (SELECT nome FROM tabzantoria ORDER BY nome)")
[ "$exported" = "BIANCHI ANNA,VERDI LUCA" ] || fail "the export holds \"$exported\""

# The server holds both pupils with their questionnaire; each computer's own file only its own.
[ "$(psql_class "SELECT string_agg(nome, ',' ORDER BY nome) FROM tabzantoria
                 WHERE totdata IS NOT NULL")" = "BIANCHI ANNA,VERDI LUCA" ] ||
    fail "the server does not hold both pupils: $(psql_class 'SELECT nome FROM tabzantoria')"
for pc in "uno:BIANCHI ANNA" "due:VERDI LUCA"; do
    names=$(sqlite3 -batch -noheader "$out/${pc%%:*}/perzantoria/dbzantoria.sqlite" \
        "SELECT group_concat(nome) FROM tabzantoria")
    [ "$names" = "${pc#*:}" ] || fail "computer ${pc%%:*} keeps $names, not ${pc#*:}"
done
if [ "$mode" = preparato ]; then
    denied=$("$bin/psql" -X -At "$lab_server" -c "SELECT count(*) FROM tabzantoria" 2>&1 || true)
    [[ "$denied" == *"permission denied"* ]] || fail "the lab's role reads the table: $denied"
fi
echo "PASS: screenshots in $out"
