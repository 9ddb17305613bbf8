#!/usr/bin/env bash
# The real game in a real window: it boots without a sound device, a mouse click starts the first level,
# a second game on the same save is refused, and SIGTERM ends it in good order.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work"/*.log >&2
    exit 1
}

# Software drawing on a busy machine is slow, so every step waits for its result rather than for a time.
eventually() {
    local what=$1
    shift
    for _ in $(seq 600); do
        if "$@"; then return; fi
        sleep 0.2
    done
    fail "Never happened: $what"
}

is_stored() { tr -d ' \n' <"$work/save/save.json" | grep -qF "$1"; } 2>/dev/null

click_starts_the_run() {
    xdotool mousemove 135 300 click 1
    is_stored '"IsSendedStart3":1'
}

Xvfb -displayfd 3 -screen 0 270x480x24 3>"$work/display" 2>"$work/xvfb.log" &
eventually "the display comes up" test -s "$work/display"
export DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

"$game" --save "$work/save" --size 270x480 --network online 2>"$work/game.log" &
first=$!
eventually "the first level is stored" is_stored '"Level_V102":3'
if timeout 60 "$game" --save "$work/save" --size 16x16 2>"$work/second.log"; then fail "A second game ran"; fi
grep -q "$work/save" "$work/second.log" || fail "The second game did not say why it stopped"
eventually "a click starts the run" click_starts_the_run

kill -TERM $first
wait $first || fail "The game did not quit in good order"
if grep -E '^(error|exception):' "$work/game.log"; then fail "The game logged an error"; fi
