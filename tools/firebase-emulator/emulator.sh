#!/usr/bin/env bash
# Starts and stops a private Firebase Auth emulator for the account tests.
#   emulator.sh start STATE_DIR   picks free loopback ports, starts it, waits until it
#                                 answers, writes "127.0.0.1:PORT" to STATE_DIR/auth_host
#   emulator.sh stop STATE_DIR    stops the emulator started with that STATE_DIR
# The project id begins with "demo-" and CI=true is set, so it never goes online.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
action="${1:-}"
state="${2:-}"
if [ -z "$action" ] || [ -z "$state" ]; then
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
fi
firebase="$here/node_modules/.bin/firebase"

stop() {
  if [ -f "$state/pid" ]; then
    pid="$(cat "$state/pid")"
    # The emulator runs in its own process group (setsid); end the whole group.
    kill -TERM -- "-$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 -- "-$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
    rm -f "$state/pid" "$state/auth_host"
  fi
}

case "$action" in
  stop)
    stop
    exit 0
    ;;
  start)
    ;;
  *)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac

if [ ! -x "$firebase" ]; then
  echo "The Firebase emulator is not installed; run scripts/setup." >&2
  exit 1
fi

mkdir -p "$state"
stop

read -r auth_port hub_port logging_port < <(python3 - <<'PY'
import socket
socks = []
for _ in range(3):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    socks.append(s)
print(" ".join(str(s.getsockname()[1]) for s in socks))
for s in socks:
    s.close()
PY
)

cat > "$state/firebase.json" <<JSON
{
  "emulators": {
    "auth": { "host": "127.0.0.1", "port": $auth_port },
    "hub": { "host": "127.0.0.1", "port": $hub_port },
    "logging": { "host": "127.0.0.1", "port": $logging_port },
    "ui": { "enabled": false },
    "singleProjectMode": true
  }
}
JSON

export CI=true
export HOME="$state/home"
export XDG_CONFIG_HOME="$state/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
(
  cd "$state"
  exec setsid "$firebase" emulators:start --only auth --project demo-questory --config "$state/firebase.json" \
    > "$state/emulator.log" 2>&1
) &
echo $! > "$state/pid"

host="127.0.0.1:$auth_port"
for _ in $(seq 1 1200); do
  if ! kill -0 "$(cat "$state/pid")" 2>/dev/null; then
    echo "The Firebase emulator stopped while starting:" >&2
    cat "$state/emulator.log" >&2
    rm -f "$state/pid"
    exit 1
  fi
  if curl -sf -o /dev/null "http://$host/emulator/v1/projects/demo-questory/config"; then
    echo "$host" > "$state/auth_host"
    echo "Firebase Auth emulator on $host"
    exit 0
  fi
  sleep 0.1
done
echo "The Firebase emulator did not answer within 120 s:" >&2
cat "$state/emulator.log" >&2
stop
exit 1
