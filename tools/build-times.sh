#!/usr/bin/env bash
# Usage: tools/build-times.sh [BUILD_DIR]    (default build/debug)
# Where a build's time went, read from Ninja's log of its last build and CTest's log of its last
# run: the time per kind of step (C++ compile, QML compile, moc/rcc and other generators, link),
# the ten slowest steps, and the ten slowest tests. For a cold build's figures, empty the compiler
# cache first (ccache -C, or CCACHE_DISABLE=1) and build from an empty folder.
set -euo pipefail
dir=${1:-build/debug}
[ -f "$dir/.ninja_log" ] || { echo "no $dir/.ninja_log: build there first" >&2; exit 2; }
python3 - "$dir" <<'PY'
import os, re, sys
d = sys.argv[1]
steps = {}
with open(os.path.join(d, ".ninja_log")) as f:
    for line in f:
        if line.startswith("#"): continue
        start, end, _, out, _ = line.rstrip("\n").split("\t")
        steps[out] = (int(start), int(end))  # the last build of each output wins
def kind(out):
    if "qmlcache" in out or out.endswith("_qml.cpp") or "qmltyperegistration" in out: return "QML compile"
    if out.endswith((".o", ".obj")) or out.endswith(".gch"): return "C++ compile"
    if out.endswith((".so", ".a")) or "/bin/" in out or out.startswith("bin/"): return "link"
    if "autogen" in out or "moc" in out or "rcc" in out or out.endswith((".qrc", ".qm")): return "moc, rcc, lrelease"
    return "other"
total = {}
for out, (s, e) in steps.items():
    total[kind(out)] = total.get(kind(out), 0) + (e - s)
if steps:
    wall = (max(e for _, e in steps.values()) - min(s for s, _ in steps.values())) / 1000
    print(f"build: {len(steps)} steps, {wall:.0f} s from the first to the last")
for k, ms in sorted(total.items(), key=lambda kv: -kv[1]):
    print(f"  {k:20s} {ms/1000:8.1f} s of step time")
print("slowest steps:")
for out, (s, e) in sorted(steps.items(), key=lambda kv: kv[1][0] - kv[1][1])[:10]:
    print(f"  {(e-s)/1000:7.1f} s  {out}")
log = os.path.join(d, "Testing", "Temporary", "LastTest.log")
if os.path.exists(log):
    text = open(log, errors="replace").read()
    times = re.findall(r'^\d+/\d+ Testing: (\S+).*?^"?\S+"? end time: .*?^Test time = +([\d.]+) sec', text, re.S | re.M)
    if times:
        print(f"tests: {len(times)}, {sum(float(t) for _, t in times):.0f} s in all; slowest:")
        for name, t in sorted(times, key=lambda x: -float(x[1]))[:10]:
            print(f"  {float(t):7.1f} s  {name}")
PY
