#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release mirvel
exec "$root/build/release/bin/mirvel" "$@"
