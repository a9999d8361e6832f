#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: ./test.sh -R plumber
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "${JOBS:-$(nproc)}" --no-tests=error "$@"
