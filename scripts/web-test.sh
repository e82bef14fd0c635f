#!/usr/bin/env bash
# Tests the browser build (build-web/, made by ./scripts/web.sh) in headless Chromium: a new player's
# first run through the autopilot, a picture of a level, and a reload that keeps the progress.
# puppeteer-core is installed once from the npm registry into the same cache as the web dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build-web/stuntcar.html ]; then
    echo "web-test.sh: no build-web/stuntcar.html; run ./scripts/web.sh first" >&2
    exit 1
fi
puppeteer_version=26.3.0
modules="${STUNTCAR_WEB_CACHE:-$HOME/.cache/stuntcar-web}/node-puppeteer-core-$puppeteer_version"
if [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
    mkdir -p "$modules"
    echo '{"private": true}' >"$modules/package.json"
    (cd "$modules" && npm install --no-audit --no-fund --loglevel=error "puppeteer-core@$puppeteer_version" </dev/null)
fi
NODE_PATH="$modules/node_modules" node scripts/web-test.cjs build-web "$@"
