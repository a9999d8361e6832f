#!/usr/bin/env bash
# Usage: scripts/window-check.sh PROGRAM
# Starts the real game on a virtual display, accepts the privacy policy with the mouse, and checks that the picture
# answers, that a second copy is turned away, that SIGTERM is a clean quit and that the click was saved.
set -euo pipefail
program=${1:?usage: scripts/window-check.sh PROGRAM}
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" --on-display

# The middle of the gate's agree button, in screen units.
readonly AGREE_X=320 AGREE_Y=832 SCREEN_WIDTH=640 SCREEN_HEIGHT=1136

data=$(mktemp -d)
"$program" --data-dir "$data" &
game=$!
trap 'kill -9 "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "window check failed: $1" >&2
    exit 1
}

within_ten_seconds() {
    for _ in {1..100}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null); }
picture() { xwd -silent -nobdrs -id "$window"; }
is_painted() { (($(picture | gzip | wc -c) > 10000)); } # A blank picture packs into far less.
has_changed() { [[ $(picture | md5sum) != "$gate" ]]; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

within_ten_seconds find_window || fail "no window opened"
within_ten_seconds is_painted || fail "the window stayed blank"
gate=$(picture | md5sum)

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * AGREE_X / SCREEN_WIDTH)) $((HEIGHT * AGREE_Y / SCREEN_HEIGHT)) click 1
within_ten_seconds has_changed || fail "the picture did not answer the click"
within_ten_seconds grep -rqa Agreed "$data" || fail "the consent was not saved"

refusal=$(timeout 10 "$program" --data-dir "$data" 2>&1) && fail "a second copy ran on the same data folder"
[[ $refusal == *"another copy"* ]] || fail "the second copy said: $refusal"

kill -TERM "$game"
within_ten_seconds has_ended || fail "the game did not quit on SIGTERM"
wait "$game" || fail "the game ended with status $?"
echo "window check passed"
