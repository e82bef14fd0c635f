#!/usr/bin/env bash
# Measures the game's speed figures on this machine and prints them as one JSON object, then as a
# table. A benchmark, not a test: nothing here fails on a slow machine.
#
#   scripts/bench.sh [--runs N] [--seconds S] [--binary PATH] [--json-only]
#
# Headless figures are medians of N runs (default 5). Rendered figures run the game for S seconds
# (default 8) under a virtual 1280x720 display with Mesa's software rasterizer, at two rasterizer
# threads and at every core, and report the median frame time as frames per second; the game picks
# its quality tier as it would on this machine (the low tier on a software rasterizer), and the level
# is measured once more at the top tier.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
seconds=8
binary=./build/stuntcar
json_only=0
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --binary) binary=$2; shift 2 ;;
    --json-only) json_only=1; shift ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
[ -x "$binary" ] || { echo "bench: $binary is missing; build first" >&2; exit 1; }
command -v jq >/dev/null || { echo "bench: needs jq" >&2; exit 1; }

work=$(mktemp -d)
xpid=""
cleanup() {
    [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "null"; else print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "null" }'; }

# One run: its report goes to $work/report.json, its wall seconds and peak memory (kB) to stdout.
timed() {
    local t0 t1
    t0=$(date +%s.%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$@" --report json >"$work/report.json" 2>/dev/null || true
    t1=$(date +%s.%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f ", b - a }'
    cat "$work/rss"
}

# Headless start-up: a whole process that loads level 1 and runs one frame.
startup=()
for _ in $(seq "$runs"); do
    rm -rf "$work/data"
    read -r s _ < <(timed "$binary" --headless --play arcade:1 --frames 1 --data-dir "$work/data")
    startup+=("$s")
done
startup_s=$(printf '%s\n' "${startup[@]}" | median)

# Headless Arcade 30 with the autopilot: whole process and the frame loop alone.
whole=()
loop=()
rss_headless=()
for _ in $(seq "$runs"); do
    rm -rf "$work/data"
    read -r s kb < <(timed "$binary" --headless --play arcade:30 --autopilot --data-dir "$work/data")
    sim=$(jq '.simulated_seconds' "$work/report.json")
    loop_s=$(jq '.loop_ms / 1000' "$work/report.json")
    whole+=("$(ratio "$sim" "$s")")
    loop+=("$(ratio "$sim" "$loop_s")")
    rss_headless+=("$kb")
done
whole_x=$(printf '%s\n' "${whole[@]}" | median)
loop_x=$(printf '%s\n' "${loop[@]}" | median)
headless_mb=$(printf '%s\n' "${rss_headless[@]}" | median | awk '{ printf "%.0f", $1 / 1024 }')

# A data folder past the first run, so a windowed launch lands in the menus.
rm -rf "$work/menu-data"
"$binary" --headless --autopilot --levels 1 --data-dir "$work/menu-data" >/dev/null 2>&1 || true

level_fps_2=null
level_fps_all=null
consent_s=null
level_fps_top=null
menu_fps=null
garage_fps=null
rendered_mb=null
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ -s "$work/display" ]; then
        export DISPLAY=":$(tr -d '\n' <"$work/display")"
        export LIBGL_ALWAYS_SOFTWARE=1
        fps() { jq 'if .frame_ms_median > 0 then 1000 / .frame_ms_median * 10 | round / 10 else null end' \
            "$work/report.json"; }
        # Frames per second of one windowed run; its peak memory goes to $work/rss.
        rendered() {
            local threads=$1
            shift
            rm -rf "$work/data"
            if [ "$threads" = all ]; then
                timed "$binary" --window 1280x720 --seconds "$seconds" "$@" >/dev/null
            else
                LP_NUM_THREADS=$threads timed "$binary" --window 1280x720 --seconds "$seconds" "$@" >/dev/null
            fi
            fps
        }
        # Launch to the first launch's consent dialog on screen: a whole process of two frames.
        launches=()
        for _ in $(seq "$runs"); do
            rm -rf "$work/data"
            read -r s _ < <(LP_NUM_THREADS=2 timed "$binary" --window 1280x720 --frames 2 --data-dir "$work/data")
            launches+=("$s")
        done
        consent_s=$(printf '%s\n' "${launches[@]}" | median)
        level_fps_2=$(rendered 2 --play arcade:30 --autopilot --data-dir "$work/data")
        rendered_mb=$(awk '{ printf "%.0f", $1 / 1024 }' "$work/rss")
        level_fps_all=$(rendered all --play arcade:30 --autopilot --data-dir "$work/data")
        # The same level at the top tier, whatever the machine would choose (older builds ignore it).
        if "$binary" --help | grep -q -- --quality; then
            level_fps_top=$(rendered 2 --play arcade:30 --autopilot --quality high --data-dir "$work/data")
        fi
        cp -r "$work/menu-data" "$work/menu-run"
        menu_fps=$(rendered 2 --data-dir "$work/menu-run")
        rm -rf "$work/menu-run"
        garage_fps=$(rendered 2 --rig garage --data-dir "$work/data")
    fi
fi

json=$(jq -n -c \
    --argjson startup "$startup_s" --argjson whole "$whole_x" --argjson loop "$loop_x" \
    --argjson l2 "$level_fps_2" --argjson lall "$level_fps_all" --argjson menu "$menu_fps" \
    --argjson garage "$garage_fps" --argjson rmb "$rendered_mb" --argjson hmb "$headless_mb" \
    --argjson consent "$consent_s" --argjson ltop "$level_fps_top" \
    --argjson runs "$runs" --argjson cores "$(nproc)" \
    '{headless_startup_s: $startup, arcade30_whole_x: $whole, arcade30_loop_x: $loop,
      windowed_launch_to_consent_s: $consent,
      level_fps_2_threads: $l2, level_fps_all_cores: $lall, level_fps_2_threads_top_tier: $ltop, menu_fps_2_threads: $menu,
      garage_fps_2_threads: $garage, peak_rendered_mb: $rmb, peak_headless_mb: $hmb,
      runs: $runs, cores: $cores}')
echo "$json"
[ "$json_only" = 1 ] && exit 0
echo
jq -r '
  ["Headless start-up (--play arcade:1 --frames 1)", "\(.headless_startup_s) s", "<= 0.05 s"],
  ["Windowed launch to the consent dialog, 2 threads", "\(.windowed_launch_to_consent_s) s", "-"],
  ["Headless Arcade 30, whole process, simulated / wall", "\(.arcade30_whole_x)x", ">= 400x"],
  ["Headless loop only, Arcade 30", "\(.arcade30_loop_x)x", ">= 800x"],
  ["Rendered level 1280x720, software GL, 2 threads", "\(.level_fps_2_threads) fps", ">= 30 fps"],
  ["Same, all \(.cores) cores", "\(.level_fps_all_cores) fps", ">= 60 fps"],
  ["Same, 2 threads, top quality tier", "\(.level_fps_2_threads_top_tier) fps", "-"],
  ["Main menu / garage rig, 2 threads", "\(.menu_fps_2_threads) / \(.garage_fps_2_threads) fps", ">= 30 fps"],
  ["Peak memory rendered / headless", "\(.peak_rendered_mb) / \(.peak_headless_mb) MB", "<= 250 / 60 MB"]
  | "| " + join(" | ") + " |"' <<<"$json" | {
    printf '| Figure | Measured | Goal |\n|---|---|---|\n'
    cat
}
