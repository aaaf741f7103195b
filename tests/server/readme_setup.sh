#!/usr/bin/env bash
# Follows the README's set-up of a class server, line by line, on a throwaway server: the
# commands are taken from the README's block marked "sh prova-server", so the README cannot
# drift from what works. Only what cannot run here is translated: the root shell (su -) is
# this one, "su - postgres -c" runs its command against the throwaway server's owner, the
# files of /etc/postgresql/15/main/ are the throwaway server's, and the restart is its own.
#   readme_setup.sh README ZANTORIA PG_BIN FOLDER PGSERVER_SH
set -euo pipefail
readme=$1 program=$2 bin=$3 folder=$4 pgserver=$5

bash "$pgserver" start "$folder" "$bin"
trap 'bash "$pgserver" stop "$folder" "$bin"' EXIT
if [ -f "$folder/non-disponibile" ]; then
    echo "server di prova non disponibile: $(cat "$folder/non-disponibile")"
    exit 77
fi

steps=$(awk '/^```sh prova-server$/ { inside = 1; next } inside && /^```$/ { inside = 0 }
             inside { print }' "$readme")
if [ -z "$steps" ]; then
    echo "il README non ha il blocco dei comandi marcato 'sh prova-server'" >&2
    exit 1
fi

export PGHOST=$folder PGUSER=postgres
export PATH="$bin:$(dirname "$program"):$PATH"
pgpassword=prova-password-1

while IFS= read -r line; do
    case "$line" in
    "su -") continue ;;
    "su - postgres -c \""*"\"")
        command=${line#su - postgres -c \"}
        command=${command%\"}
        ;;
    "systemctl restart postgresql")
        bash "$pgserver" halt "$folder" "$bin"
        bash "$pgserver" resume "$folder" "$bin"
        echo "ok: $line"
        continue
        ;;
    *) command=${line//\/etc\/postgresql\/15\/main\//$folder/data/} ;;
    esac
    case "$command" in
    */etc/*)
        echo "una riga del README che la prova non sa seguire: $line" >&2
        exit 1
        ;;
    esac
    # No terminal: a password prompt reads from standard input, which answers it twice.
    if ! printf '%s\n%s\n' "$pgpassword" "$pgpassword" | setsid -w bash -c "$command"; then
        echo "la riga del README non riesce: $line" >&2
        exit 1
    fi
    echo "ok: $line"
done <<< "$steps"

# What the README says the set-up gives.
fails=0
expect() { # description, expected output, role, sql
    local got
    got=$(psql -X -q -At -d zantoria -U "$3" -c "$4" 2>&1 || true)
    if [[ "$got" == *"$2"* ]]; then
        echo "ok: $1"
    else
        echo "NO: $1: $got" >&2
        fails=1
    fi
}
expect "the lab cannot read the class" "permission denied" laboratorio "SELECT * FROM tabzantoria"
expect "the lab cannot change a row" "permission denied" laboratorio \
    "UPDATE tabzantoria SET indice = 0"
expect "the lab registers a name" "" laboratorio "SELECT zantoria_registra('ROSSI MARIO', 1)"
expect "the lab reads that pupil" "ROSSI MARIO" laboratorio \
    "SELECT nome FROM zantoria_riga('ROSSI MARIO')"
expect "the teacher reads the class" "1" insegnante "SELECT count(*) FROM tabzantoria"
expect "both roles have a password" "2" postgres \
    "SELECT count(*) FROM pg_authid WHERE rolname IN ('insegnante', 'laboratorio') AND
     rolpassword LIKE 'SCRAM-SHA-256%'"
expect "the roles are in their groups" "t|t" postgres \
    "SELECT pg_has_role('insegnante', 'zantoria_insegnanti', 'MEMBER'),
            pg_has_role('laboratorio', 'zantoria_laboratorio', 'MEMBER')"
# TLS is the README's next section, not followed here: without it the line is read and waits.
expect "the lab's line in pg_hba.conf is read" "1" postgres \
    "SELECT count(*) FROM pg_hba_file_rules WHERE type = 'hostssl' AND
     'zantoria' = ANY(database) AND coalesce(error, '') IN ('',
     'hostssl record cannot match because SSL is disabled')"
expect "the server listens on the network when started by the system" "*" postgres \
    "SELECT setting FROM pg_file_settings WHERE name = 'listen_addresses' AND applied IS NOT NULL
     ORDER BY seqno DESC LIMIT 1"
exit $fails
