#!/usr/bin/env bash
# Builds what is missing and runs the whole test suite: format check, release tests, then the same
# tests under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/check-format.sh

for preset in release asan; do
    if [ ! -f "build$([ "$preset" = release ] || echo "-$preset")/build.ninja" ]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
