#!/usr/bin/env bash
# Usage: scripts/return-check.sh PROGRAM [TIMES]
# Times a returning player in the real window on a virtual display: from the launch until a click on the front page's
# way into the puzzles brings up the collection. The first two launches agree at the gate and settle the save; each
# further one is timed, and the script fails when one takes longer than the budget.
set -euo pipefail
program=${1:?usage: scripts/return-check.sh PROGRAM [TIMES]}
times=${2:-5}
[[ ${3:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$times" --on-display

# Middles of the gate's agree button and of the front page's puzzle entry, in screen units.
readonly AGREE_X=320 AGREE_Y=832 ENTRY_X=320 ENTRY_Y=436 SCREEN_WIDTH=640 SCREEN_HEIGHT=1136
readonly BUDGET_MS=1500

data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "return check failed: $1" >&2
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1); }
picture() { xwd -silent -nobdrs -id "$window" | md5sum | cut -d' ' -f1; }
is_painted() { (($(xwd -silent -nobdrs -id "$window" | gzip | wc -c) > 10000)); }

within_ten_seconds() {
    for _ in {1..200}; do
        "$@" && return
        sleep 0.05
    done
    return 1
}

click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH * $1 / SCREEN_WIDTH)) $((HEIGHT * $2 / SCREEN_HEIGHT)) click 1
}

# The picture once it has stayed the same for half a second.
settled_picture() {
    local last= same=0 current
    for _ in {1..100}; do
        current=$(picture)
        [[ $current == "$last" ]] && ((++same >= 5)) && {
            echo "$current"
            return
        }
        [[ $current == "$last" ]] || same=0
        last=$current
        sleep 0.1
    done
    fail "the picture did not settle"
}

launch() {
    "$program" --data-dir "$data" &
    game=$!
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
    game=
}

# First launch: the gate, then the front page.
launch
within_ten_seconds find_window || fail "no window opened"
within_ten_seconds is_painted || fail "the window stayed blank"
click $AGREE_X $AGREE_Y
sleep 2
quit

# Second launch: the front page and the collection behind it, as a returning player finds them.
launch
within_ten_seconds find_window || fail "no window opened"
within_ten_seconds is_painted || fail "the window stayed blank"
front=$(settled_picture)
click $ENTRY_X $ENTRY_Y
sleep 2
collection=$(settled_picture)
[[ $collection != "$front" ]] || fail "the front page did not answer its click"
quit

worst=0
for ((run = 1; run <= times; ++run)); do
    start=$(now_ms)
    launch
    painted=
    clicked=
    answered=
    while (($(now_ms) - start < 10000)); do
        find_window || continue
        [[ -n $painted ]] || { is_painted && painted=$(($(now_ms) - start)); } || continue
        shown=$(picture)
        if [[ $shown == "$collection" ]]; then
            answered=$(now_ms)
            break
        fi
        # Click whenever the front page shows; a click that comes too early changes nothing.
        if [[ $shown == "$front" ]]; then
            click $ENTRY_X $ENTRY_Y
            clicked=${clicked:-$(($(now_ms) - start))}
        fi
    done
    [[ -n $answered ]] || fail "launch $run: the collection did not come up within 10 s"
    elapsed=$((answered - start))
    echo "launch $run: first picture after $painted ms, front page shown and clicked after ${clicked:-?} ms," \
        "collection up after $elapsed ms"
    ((elapsed > worst)) && worst=$elapsed
    quit
done
echo "return check: worst ${worst} ms of a budget of ${BUDGET_MS} ms"
((worst <= BUDGET_MS)) || fail "a returning player waited ${worst} ms"
echo "return check passed"
