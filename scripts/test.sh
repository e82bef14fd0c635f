#!/usr/bin/env bash
# Builds what is missing and runs the whole test suite: format check, release tests, then the same
# tests under AddressSanitizer and UBSan. `./scripts/test.sh web` builds and tests the browser build.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = web ]; then
    ./scripts/web.sh
    exec ./scripts/web-test.sh
fi

./scripts/check-format.sh

for preset in release asan; do
    if [ ! -f "build$([ "$preset" = release ] || echo "-$preset")/build.ninja" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
