#!/usr/bin/env python3
"""A learner's rotate presses on a level's jumps, car by car: on every jump the autopilot holds a rotate
button for a fixed time after take-off without watching the car, and each flight's air time, turn and
landing are printed, then the hold that turns one whole flip, read off the turns of the holds tried.

Usage: scripts/flip-feel.py [--cars 0-9] [--play arcade:3] [--holds 0.15,0.5,0.8,1.0,1.2,1.5]
                            [--direction up|down] [--jobs N] [--min-air 1.2]
A hold of 0 lets the autopilot fly as it does in a sweep (levelling the car, flips in Challenge).
"""
import argparse
import concurrent.futures
import importlib.util
import json
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("car_sweep", os.path.join(HERE, "car-sweep.py"))
sweep = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sweep)


def run(job):
    car, play, hold, direction, template = job
    with tempfile.TemporaryDirectory(prefix="flipfeel") as folder:
        with open(os.path.join(folder, "GameSave01.dat"), "w", encoding="utf-8") as f:
            f.write(sweep.equip(template[0], car, False))
        with open(os.path.join(folder, "prefs.db"), "wb") as f:
            f.write(template[1])
        args = [sweep.BINARY, "--headless", "--play", play, "--autopilot", "--data-dir", folder,
                "--seconds", "300", "--report", "json"]
        if hold > 0:
            args += ["--hold-rotate", f"{hold}:{direction}"]
        p = subprocess.run(args, capture_output=True, text=True, check=False)
        line = next((l for l in reversed(p.stdout.splitlines()) if l.startswith("{")), None)
        return job[:3], json.loads(line) if line else {"outcome": "crash", "flights": []}


def hold_per_flip(turns):
    # Linear between the two holds either side of a whole turn.
    pts = sorted(turns.items())
    for (h0, t0), (h1, t1) in zip(pts, pts[1:]):
        if t0 < 360.0 <= t1:
            return h0 + (h1 - h0) * (360.0 - t0) / (t1 - t0)
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cars", default="0-9")
    ap.add_argument("--play", default="arcade:3")
    ap.add_argument("--holds", default="0.15,0.5,0.8,1.0,1.2,1.5")
    ap.add_argument("--direction", default="up", choices=["up", "down"])
    ap.add_argument("--min-air", type=float, default=1.2,
                    help="flights shorter than this (s) are left out of the hold-per-flip figure")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    cars = sweep.span(a.cars)
    holds = [float(h) for h in a.holds.split(",")]
    with tempfile.TemporaryDirectory(prefix="flipfeelbase") as folder:
        template = sweep.base_save(folder, False)
    jobs = [(c, a.play, h, a.direction, template) for c in cars for h in holds]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = dict(pool.map(run, jobs))
    print(f"{a.play}, rotate {a.direction}: per car and hold, each flight as air s / turned degrees / "
          "flips counted / landing (u upright, R roof), then the run's outcome")
    for c in cars:
        turns = {}
        for h in holds:
            r = results[(c, a.play, h)]
            flights = r.get("flights", [])
            text = " ".join(f"{f['air_seconds']:.2f}/{abs(f['turned_degrees']):.0f}/{f['front_flips'] + f['back_flips']}/"
                            f"{'u' if f['upright'] else 'R'}" for f in flights)
            long = [abs(f["turned_degrees"]) for f in flights if f["air_seconds"] >= a.min_air]
            if long and h > 0:
                turns[h] = max(long)
            print(f"car {c} hold {h:4.2f}: {text}  -> {r.get('outcome')} {r.get('reason', '')}")
        per_flip = hold_per_flip(turns)
        print(f"car {c}: hold per flip " + (f"{per_flip:.2f} s" if per_flip else "not found") + "\n")


if __name__ == "__main__":
    main()
