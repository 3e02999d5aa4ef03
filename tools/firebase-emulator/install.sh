#!/usr/bin/env bash
# Installs the Firebase Auth emulator (npm firebase-tools, pinned by package-lock.json)
# into this folder for the account tests. Does nothing when it is already there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [ -x "$here/node_modules/.bin/firebase" ]; then
  echo "setup: Firebase Auth emulator present"
  exit 0
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "setup: node >= 20 and npm are needed for the Firebase Auth emulator of the account tests" >&2
  exit 1
fi
major="$(node -p 'process.versions.node.split(".")[0]')"
if [ "$major" -lt 20 ]; then
  echo "setup: the Firebase Auth emulator needs node >= 20 (found $(node --version))" >&2
  exit 1
fi
echo "setup: installing the Firebase Auth emulator (about 220 MB)"
cd "$here"
npm ci --omit=optional --no-audit --no-fund --loglevel=error
