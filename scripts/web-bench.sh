#!/usr/bin/env bash
# Benchmarks the browser build next to the desktop one: download size (gzip -9), page to consent
# dialog, and frames per second in level 1 at 1280x720 in headless Chromium (software WebGL) and in
# the desktop build under Xvfb with Mesa's llvmpipe. Medians of RUNS runs (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

size() { gzip -9 -c "$1" | wc -c; }
wasm=$(size build-web/stuntcar.wasm)
data=$(size build-web/stuntcar.data)
js=$(size build-web/stuntcar.js)
echo "download, gzip -9: wasm $wasm B, data $data B, js $js B, total $((wasm + data + js)) B"

puppeteer_version=26.3.0
modules="${STUNTCAR_WEB_CACHE:-$HOME/.cache/stuntcar-web}/node-puppeteer-core-$puppeteer_version"
echo "browser: $(NODE_PATH="$modules/node_modules" node scripts/web-bench.cjs build-web "$runs" 1280 720)"

desktop=()
for _ in $(seq "$runs"); do
    desktop+=("$(LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe xvfb-run -a -s '-screen 0 1280x720x24' \
        ./build/stuntcar --window 1280x720 --play arcade:1 --seconds 20 --report json 2>/dev/null |
        tail -1 | python3 -c 'import json, sys; r = json.load(sys.stdin); print(r["frames"] / (r["wall_ms"] / 1000))')")
done
echo "desktop fps: $(printf '%s\n' "${desktop[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p") (all: ${desktop[*]})"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
