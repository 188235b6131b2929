#!/usr/bin/env bash
# Opens the real game in a real window, on the real server, and sees a new player into the tutorial.
# Usage: smoke.sh BIN_FOLDER, with a display.
set -euo pipefail

bin=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$home"' EXIT

# await FILE TEXT
await() {
    for _ in {1..1200}; do
        grep -qs "$2" "$1" && return
        sleep 0.1
    done
    echo "never saw '$2' in $1" >&2
    tail -n 40 "$home"/*.log >&2
    exit 1
}

"$bin/pipfort-server" --data "$home/server" >"$home/server.log" 2>&1 &
await "$home/server.log" "listening on"
url=$(sed -n 's/^listening on //p' "$home/server.log")

# Without a session bus, so that the test leaves nothing in the user's keyring.
XDG_DATA_HOME=$home XDG_CACHE_HOME=$home DBUS_SESSION_BUS_ADDRESS=disabled: "$bin/pipfort" --server "$url" >"$home/game.log" 2>&1 &
game=$!
await "$home/pipfort/profiles/default/journal.jsonl" '"TUTORIAL_START"'
await "$home/game.log" "game.ready\|StartGame"

kill -0 "$game"
if grep '^\[exception\]' "$home/game.log"; then exit 1; fi
