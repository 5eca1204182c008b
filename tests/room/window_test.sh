#!/usr/bin/env bash
# Usage: window_test.sh BUILD_DIR. Starts the programs as a player would, and plays the test room in a real window.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "$*"
    exit 1
}

# refuses TEXT COMMAND...: the command must fail with one line that holds the text.
refuses() {
    local text=$1 output
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" 2>&1) && fail "accepted: $*"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "expected one line with '$text', got: $output"
}

refuses "--wrong" "$build/foilhouse" --wrong
refuses "1280x720" "$build/foilhouse" --size huge
refuses "cannot write" "$build/foilhouse" --data-dir /proc/foilhouse
refuses "no display" "$build/foilhouse" --data-dir data
cp "$build/foilhouse" .
refuses "missing asset" ./foilhouse --data-dir data

Xvfb -displayfd 3 -screen 0 1280x720x24 3>display 2>/dev/null &
until [ -s display ]; do sleep 0.1; done
export DISPLAY=":$(cat display)"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Frames may be very slow here, so each action is repeated until the room has logged its effect.
"$build/foilhouse-room" --data-dir data --size 1280x720 2>log &
room=$!
until_logged() {
    local text=$1
    shift
    for _ in $(seq 200); do
        ! grep -q "$text" log || return 0
        xdotool "$@"
        sleep 0.3
    done
    fail "never logged '$text': $(cat log)"
}
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'test room')
xdotool windowfocus "$window"
until_logged "captured the pointer" mousemove --window "$window" 1191 63 click 1 # the widget dialog's Close
until_logged "walked" keydown w
until_logged "turned" keyup w mousemove_relative 60 0
until_logged "threw" click 1

kill -TERM $room
wait $room || fail "did not end cleanly: $(cat log)"
grep -q "left" log || fail "no quit notification"

# Installed away from the source tree, the game finds its assets and opens its window.
cmake --install "$build" --prefix "$scratch/installed" >/dev/null
"$scratch/installed/bin/foilhouse" --data-dir installed-data --size 640x360 2>installed-log &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name 'Foilhouse' >/dev/null ||
    fail "the installed game showed no window: $(cat installed-log)"
kill -TERM $game
wait $game || fail "the installed game did not end cleanly: $(cat installed-log)"
