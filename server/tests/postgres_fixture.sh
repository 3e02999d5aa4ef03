#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL cluster for the server tests and benchmark.
#   postgres_fixture.sh start STATE_DIR   -> writes STATE_DIR/url (and STATE_DIR/cluster)
#   postgres_fixture.sh stop STATE_DIR
# The cluster lives in a private temporary folder, listens on a unix socket in that folder only
# (no TCP), and is removed on stop. PostgreSQL refuses to run as root: as root, the cluster
# belongs to the "postgres" system user. QUESTORY_PG_FSYNC=on keeps fsync (benchmarks).
set -euo pipefail

action=${1:?start|stop}
state=${2:?state folder}
bindir=${QUESTORY_PG_BINDIR:-}
if [ -z "$bindir" ]; then
  for candidate in /usr/lib/postgresql/*/bin; do
    [ -x "$candidate/initdb" ] && bindir=$candidate
  done
fi
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "postgres_fixture: initdb not found (install the postgresql package)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_cluster() {
  if [ -f "$state/cluster" ]; then
    cluster=$(cat "$state/cluster")
    if [ -d "$cluster/data" ]; then
      as_owner "$bindir/pg_ctl" -D "$cluster/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
    fi
    rm -rf "$cluster"
    rm -f "$state/cluster" "$state/url"
  fi
}

case "$action" in
  start)
    mkdir -p "$state"
    stop_cluster
    cluster=$(mktemp -d /tmp/questory-pg.XXXXXX)
    echo "$cluster" > "$state/cluster"
    chmod 700 "$cluster"
    if [ "$(id -u)" -eq 0 ]; then
      chown postgres:postgres "$cluster"
    fi
    # The port only names the socket file; the folder is private, so any number serves.
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    as_owner "$bindir/initdb" -D "$cluster/data" -U postgres -A trust -E UTF8 --no-locale >"$cluster/initdb.log" 2>&1 \
      || { cat "$cluster/initdb.log" >&2; exit 1; }
    as_owner "$bindir/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-c listen_addresses='' -k $cluster -p $port -c fsync=${QUESTORY_PG_FSYNC:-off} -c max_connections=200" start >/dev/null \
      || { cat "$cluster/server.log" >&2; exit 1; }
    as_owner "$bindir/createdb" -h "$cluster" -p "$port" -U postgres questory_test
    echo "postgresql://postgres@/questory_test?host=$cluster&port=$port" > "$state/url"
    echo "postgres_fixture: cluster at $cluster (port $port)"
    ;;
  stop)
    stop_cluster
    echo "postgres_fixture: stopped"
    ;;
  *)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
