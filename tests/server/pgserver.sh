#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL server for the tests:
#   pgserver.sh start|stop FOLDER BINDIR   a new server, and its end with its folder
#   pgserver.sh halt|resume FOLDER BINDIR  the same server stopped and started again
#   pgserver.sh freeze|thaw FOLDER BINDIR  the server's processes held (SIGSTOP) and let go: the
#                                          connections stay open and answer nothing
# The server listens on a Unix socket inside FOLDER only, so no TCP port can clash with another
# server on the machine; it runs without fsync unless ZANTORIA_PG_FSYNC=on. A benchmark that
# wants the network's path sets ZANTORIA_PG_PORT to a free port: the server then listens on it
# at 127.0.0.1 too. PostgreSQL refuses to run as root, so as root it runs as postgres.
# ZANTORIA_PG_TLS=on (with ZANTORIA_PG_PORT) turns TLS on: FOLDER/tls gets a new authority
# (ca.crt), a second one that signed nothing (other-ca.crt), and the server's certificate, made
# for the name localhost only.
set -euo pipefail
action=$1 folder=$2 bin=$3
port=${ZANTORIA_PG_PORT:-5432}
listen=$([ -n "${ZANTORIA_PG_PORT:-}" ] && echo 127.0.0.1 || true)

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

make_tls() {
    local tls=$folder/tls
    mkdir -p "$tls"
    openssl req -x509 -new -nodes -newkey rsa:2048 -days 2 -subj "/CN=Zantoria prova CA" \
        -keyout "$tls/ca.key" -out "$tls/ca.crt" 2> /dev/null
    openssl req -x509 -new -nodes -newkey rsa:2048 -days 2 -subj "/CN=Zantoria altra CA" \
        -keyout "$tls/other-ca.key" -out "$tls/other-ca.crt" 2> /dev/null
    openssl req -new -nodes -newkey rsa:2048 -subj "/CN=localhost" \
        -keyout "$tls/server.key" -out "$tls/server.csr" 2> /dev/null
    printf 'subjectAltName = DNS:localhost\n' > "$tls/server.ext"
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" \
        -CAcreateserial -days 2 -extfile "$tls/server.ext" -out "$tls/server.crt" 2> /dev/null
    chmod 600 "$tls/server.key"
    chmod 644 "$tls/ca.crt" "$tls/other-ca.crt" "$tls/server.crt"
    [ "$(id -u)" -ne 0 ] || chown -R postgres:postgres "$tls"
    { echo "ssl = on"; echo "ssl_cert_file = '$tls/server.crt'"
      echo "ssl_key_file = '$tls/server.key'"; } >> "$folder/data/postgresql.conf"
}

run_server() {
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -o \
        "-c listen_addresses='$listen' -k $folder -p $port -c fsync=${ZANTORIA_PG_FSYNC:-off} -c max_connections=120" \
        start > /dev/null
}

stop_server() {
    if [ -f "$folder/data/postmaster.pid" ]; then
        as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null 2>&1 || true
    fi
}

case "$action" in
start)
    stop_server # a run that was interrupted may have left one behind
    rm -rf "$folder"
    mkdir -m 700 -p "$folder"
    [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$folder"
    # A system whose folders the server's user cannot pass (a root folder only root may enter)
    # cannot run a server at all: the server's tests then skip, saying why.
    if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$bin/initdb" 2> /dev/null; then
        echo "l'utente postgres non può eseguire $bin/initdb" | tee "$folder/non-disponibile"
        exit 0
    fi
    as_owner "$bin/initdb" -D "$folder/data" -U postgres -A trust -E UTF8 --no-locale \
        --no-sync > "$folder/initdb.log"
    # A role that must give a password, for the test of a wrong one.
    { echo "local all conpassword scram-sha-256"; echo "local all all trust"
      echo "host all all 127.0.0.1/32 trust"; } > "$folder/data/pg_hba.conf"
    [ "${ZANTORIA_PG_TLS:-}" != on ] || make_tls
    run_server
    as_owner "$bin/psql" -h "$folder" -p "$port" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
        -c "CREATE ROLE conpassword LOGIN PASSWORD 'giusta'" > /dev/null
    ;;
stop)
    stop_server
    # A run's databases come to a gigabyte or more, whose removal under a loaded disk took
    # twenty seconds: the folder leaves its name at once and goes away in the background.
    if [ -d "$folder" ]; then
        gone=$(mktemp -u "$folder.removed.XXXXXX")
        mv "$folder" "$gone"
        setsid rm -rf "$gone" < /dev/null > /dev/null 2>&1 &
    fi
    ;;
halt)
    as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop > /dev/null
    ;;
resume)
    run_server
    ;;
freeze | thaw)
    # The server's own processes only: the postmaster named in its pid file and its children.
    main=$(head -n 1 "$folder/data/postmaster.pid")
    signal=$([ "$action" = freeze ] && echo STOP || echo CONT)
    kill -"$signal" "$main" $(ps -o pid= --ppid "$main")
    ;;
esac
