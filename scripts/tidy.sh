#!/usr/bin/env bash
# Usage: scripts/tidy.sh [FILE...]
# Runs clang-tidy on the files, or on every source outside tests/, after a release build. It needs Debian's clang-tidy-19
# (older ones fail on this code) and takes several seconds a file, so it is not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."

# The precompiled header's text, away from GCC's compiled form of it, which clang cannot read.
prelude=$(mktemp --suffix=.h)
trap 'rm -f "$prelude"' EXIT
cp build/release/CMakeFiles/precompiled.dir/cmake_pch.hxx "$prelude"
flags=(-std=c++20 -include "$prelude" -I. -isystem build/release/generated -DFMT_SHARED -DMIRVEL_SOURCE_RESOURCES='""')
flags+=($(pkg-config --cflags-only-I sdl2 pangocairo librsvg-2.0 polyclipping | sed 's/-I/-isystem/g'))

{ (($#)) && printf '%s\n' "$@" || git ls-files '*.cpp' ':!tests'; } |
    xargs -P "${JOBS:-$(nproc)}" -I FILE "${CLANG_TIDY:-clang-tidy-19}" --quiet FILE -- "${flags[@]}" 2> >(grep -v 'warnings* generated' >&2)
