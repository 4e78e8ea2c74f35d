#!/usr/bin/env python3
"""Whole-process figures, measured as a user runs the programs, beside their floor programs.

    whole-process.py export BUILD_DIR [DETAIL_JSON] [--runs N]
        parlonix-export --format F on the detail response (default: the 3-hour fixture the build
        generates) for each of the seven formats, against bench/floor_json_walk on the same file
    whole-process.py startup BUILD_DIR [--runs N]
        Parlonix --quit-after-first-frame against bench/floor_window (both quit once their first
        frame is drawn; QT_QPA_PLATFORM as the environment has it, offscreen without a display)

Runs alternate between the program and its floor (paired runs) after one warm-up run of each;
the figures are the medians of wall time and of peak resident memory (getrusage of the child).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

FORMATS = ["txt", "html", "csv", "json", "srt", "vtt", "docx"]


def run_once(cmd, env):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd)} failed ({code}): {err}")
    return elapsed, usage.ru_maxrss / 1024.0  # seconds, MB


def paired(cmd, floor, runs, env):
    run_once(cmd, env)
    run_once(floor, env)
    mine, base = [], []
    for _ in range(runs):
        mine.append(run_once(cmd, env))
        base.append(run_once(floor, env))

    def med(samples, i):
        return statistics.median(s[i] for s in samples)

    return med(mine, 0), med(mine, 1), med(base, 0), med(base, 1)


def report(name, figures):
    t, m, ft, fm = figures
    print(f"{name:<28} {t * 1000:7.0f} ms {m:6.1f} MB | floor {ft * 1000:6.0f} ms {fm:6.1f} MB"
          f" | {t / ft:4.2f}x time {m / fm:4.2f}x memory", flush=True)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("what", choices=["export", "startup"])
    p.add_argument("build")
    p.add_argument("detail", nargs="?")
    p.add_argument("--runs", type=int, default=9)
    a = p.parse_args()
    bin_dir = os.path.join(a.build, "bin")
    env = dict(os.environ)
    print(f"median of {a.runs} paired runs, after one warm-up run each")
    if a.what == "export":
        detail = a.detail or os.path.join(a.build, "fixtures", "meeting-3h.detail.json")
        floor = [os.path.join(bin_dir, "floor_json_walk"), detail]
        with tempfile.TemporaryDirectory() as out:
            for f in FORMATS:
                cmd = [os.path.join(bin_dir, "parlonix-export"), "--format", f, "-o", out, detail]
                report(f"parlonix-export --format {f}", paired(cmd, floor, a.runs, env))
    else:
        if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
            env.setdefault("QT_QPA_PLATFORM", "offscreen")
        floor = [os.path.join(bin_dir, "floor_window")]
        cmd = [os.path.join(bin_dir, "Parlonix"), "--quit-after-first-frame"]
        report("Parlonix to its first frame", paired(cmd, floor, a.runs, env))


if __name__ == "__main__":
    main()
