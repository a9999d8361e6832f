#!/usr/bin/env bash
# Checks that includes point down the layers of ARCHITECTURE.md, and that no game's model knows of a screen
# (of the toolkit it may use only the timers).
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# Usage: forbid REGEX PATHSPEC...
forbid() {
    if git grep -nE "^#include [\"<]($1)" -- "${@:2}"; then
        status=1
    fi
}

above='tools/'
for layer in app 'teaser devtools games' 'lobby progression ui/common' platform framework ui/toolkit engine; do
    forbid "$above" $layer
    above+="|${layer// //|}/"
done

for family in games/*; do
    others=$(printf '%s/|' games/* | sed "s#$family/|##")
    forbid "${others}teaser/|devtools/" "$family"
    forbid "UI/|ui/common/|ui/toolkit/([^m]|motion/[^U])|lobby/|progression/|platform/|games/[a-z_]+/(view|editor)/" "$family/model"
done
forbid 'SDL|cairo|pango|librsvg|sqlite3|box2d|curl|nlohmann|polyclipping' '*.h' '*.cpp' ':!engine' ':!tests'

((status == 0)) && echo "layers are in order"
exit $status
