#!/usr/bin/env bash
# Usage: scripts/window-play.sh [SECONDS]. Plays the built game in a real window under Xvfb for a while (ten minutes by
# default) with walking, looking, clicking, the phone and the menus. Random input may quit the game from a menu: then
# it is started again on the same saves. Any other end, or an error in its log, fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
until [ -s "$scratch/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

game=
window=
starts=0
start_game() {
    build/foilhouse --data-dir "$scratch/data" --size 1280x720 2>>"$scratch/log" &
    game=$!
    starts=$((starts + 1))
    # The window may be remade as it starts, so the search is repeated until one takes the focus.
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name 'Foilhouse' 2>/dev/null | tail -1) || true
        [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null && break
        window=
        sleep 0.2
    done
    [ -n "$window" ] || { echo "no window: $(tail -20 "$scratch/log")"; exit 1; }
    sleep 5
    xdotool mousemove --window "$window" 640 360 click 1 || true # past the splash and the title's first button
}

start_game
end=$((SECONDS + seconds))
keys=(w a s d w w shift+w space e q r f Tab Escape Return c)
while [ $SECONDS -lt $end ]; do
    if ! kill -0 "$game" 2>/dev/null; then
        wait "$game" || { echo "the game failed: $(tail -20 "$scratch/log")"; exit 1; }
        start_game # quit from a menu
    fi
    key=${keys[$((RANDOM % ${#keys[@]}))]}
    xdotool keydown "$key" 2>/dev/null || true
    sleep "0.$((RANDOM % 9 + 1))"
    xdotool keyup "$key" 2>/dev/null || true
    xdotool mousemove --window "$window" $((RANDOM % 1280)) $((RANDOM % 720)) 2>/dev/null || true
    [ $((RANDOM % 3)) -ne 0 ] || xdotool click 1 2>/dev/null || true
done
if kill -0 "$game" 2>/dev/null; then
    kill -TERM "$game"
    wait "$game" || { echo "the game did not end cleanly: $(tail -20 "$scratch/log")"; exit 1; }
fi
errors=$(grep -c '^\[error\]' "$scratch/log" || true)
echo "played $seconds s in a window, started $starts times; $errors error lines"
[ "$errors" -eq 0 ] || { grep '^\[error\]' "$scratch/log" | head; exit 1; }
