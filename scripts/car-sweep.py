#!/usr/bin/env python3
"""Plays every level with every car under the autopilot and prints a table of the outcomes.

Each run gets its own data folder with a save that equips the car; "returning" saves also have every
level of every mode completed and the intro seen, as a player coming back would.
Usage: scripts/car-sweep.py [--cars 0-9] [--modes arcade,racing,challenge] [--levels 1-30]
                            [--saves fresh,returning] [--jobs N] [--json FILE]
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BINARY = os.path.join(ROOT, "build", "stuntcar")


def span(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out.extend(range(int(a), int(b or a) + 1))
    return out


def base_save(folder, returning):
    # A fresh save is what one headless frame writes; a returning player's has played a level, so its
    # settings hold the seen intro, the balances and the level counters.
    args = [BINARY, "--headless", "--data-dir", folder]
    args += ["--play", "arcade:1", "--autopilot", "--seconds", "200"] if returning else ["--frames", "1"]
    subprocess.run(args, capture_output=True, check=False)
    with open(os.path.join(folder, "GameSave01.dat"), encoding="utf-8") as f:
        save = f.read()
    with open(os.path.join(folder, "prefs.db"), "rb") as f:
        return save, f.read()


def equip(save, car, returning):
    def vehicle(m):
        i = int(m.group(1)) - 1
        on = "True" if i == car else "False"
        unlocked = "True" if (i == car or i == 0 or returning) else "False"
        return f'<Vehicle id="{m.group(1)}" unlocked="{unlocked}" equipped="{on}" />'

    save = re.sub(r'<Vehicle id="(\d+)" unlocked="\w+" equipped="\w+" />', vehicle, save)
    save = re.sub(r"<CurrentVehicle value=\"\d+\" />", f'<CurrentVehicle value="{car}" />', save)
    if returning:
        save = re.sub(r'completed="False"', 'completed="True"', save)
        save = re.sub(r'mostStars="0"', 'mostStars="3"', save)
    return save


def run(job):
    car, mode, level, kind, template = job
    with tempfile.TemporaryDirectory(prefix="sweep") as folder:
        with open(os.path.join(folder, "GameSave01.dat"), "w", encoding="utf-8") as f:
            f.write(equip(template[0], car, kind == "returning"))
        with open(os.path.join(folder, "prefs.db"), "wb") as f:
            f.write(template[1])
        args = [BINARY, "--headless", "--play", f"{mode}:{level}", "--autopilot", "--data-dir", folder,
                "--seconds", "400", "--report", "json"]
        p = subprocess.run(args, capture_output=True, text=True, check=False)
        line = next((l for l in reversed(p.stdout.splitlines()) if l.startswith("{")), None)
        report = json.loads(line) if line else {"outcome": "crash", "reason": p.stderr[-200:]}
        return job[:4], report


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cars", default="0-9")
    ap.add_argument("--modes", default="arcade,racing,challenge")
    ap.add_argument("--levels", default="1-30")
    ap.add_argument("--saves", default="fresh")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--json")
    a = ap.parse_args()
    cars, levels, modes, saves = span(a.cars), span(a.levels), a.modes.split(","), a.saves.split(",")
    templates = {}
    for s in saves:
        with tempfile.TemporaryDirectory(prefix="sweepbase") as folder:
            templates[s] = base_save(folder, s == "returning")
    jobs = [(c, m, l, s, templates[s]) for s in saves for m in modes for l in levels for c in cars]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for key, report in pool.map(run, jobs):
            results[key] = report
    failed = 0
    for s in saves:
        for m in modes:
            print(f"\n{m} ({s} save): level x car; . = finished, W = wrecked, T = out of time, "
                  "L = lost the race, O = objectives missed, F = out of fuel, ? = other")
            print("lvl " + " ".join(f"{c:>2}" for c in cars))
            for l in levels:
                row = []
                for c in cars:
                    r = results[(c, m, l, s)]
                    mark = "."
                    if r.get("outcome") != "completed":
                        failed += 1
                        reason = (r.get("reason") or "") + " " + (r.get("outcome") or "")
                        mark = ("W" if "wreck" in reason or "destroy" in reason else
                                "T" if "time" in reason else "L" if "opponent" in reason else
                                "O" if "objective" in reason else "F" if "fuel" in reason else "?")
                    row.append(f"{mark:>2}")
                print(f"{l:>3} " + " ".join(row))
    if "racing" in modes:
        print("\nracing: per level and car, won (W) or lost (L), the opponent's distance behind at the end in "
              "metres and seconds (at its average pace), and its wrecks")
        for sv in saves:
            for c in cars:
                print(f"\ncar {c} ({sv} save)\nlvl res   gap_m  gap_s wrecks")
                for l in levels:
                    r = results[(c, "racing", l, sv)]
                    length = r.get("track_length", 0.0)
                    opp = r.get("opponent_progress", 0.0)
                    elapsed = max(180.0 - r.get("clock_left", 0.0), 1e-3)
                    pace = opp * length / elapsed
                    gap_m = (1.0 - opp) * length
                    gap_s = gap_m / pace if pace > 0 else float("inf")
                    res = "W" if r.get("outcome") == "completed" else "L"
                    print(f"{l:>3} {res:>3} {gap_m:7.0f} {gap_s:6.1f} {r.get('opponent_wrecks', 0):>6}")
    if a.json:
        with open(a.json, "w", encoding="utf-8") as f:
            json.dump([{"car": k[0], "mode": k[1], "level": k[2], "save": k[3], **v}
                       for k, v in results.items()], f)
    print(f"\n{len(jobs) - failed}/{len(jobs)} runs finished")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
