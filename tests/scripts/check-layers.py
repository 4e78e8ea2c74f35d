#!/usr/bin/env python3
"""Checks that the source folders stand in layers.

    check-layers.py SOURCE_DIR     checks the project (exit 1 and a list of faults when one is off)
    check-layers.py --self-test    checks that a small tree with known faults is caught

The layers, lowest first:
    platform/  core/  data/  shared/  features/  app/  host/ tools/ bench/
A C++ include (or Q_MOC_INCLUDE) and a QML import of one of the project's modules may point down
this list or stay in its own layer, never up; and no two folders may include each other, directly
or around a loop (folders are the directories that hold the files, so data/api and data/auth
count as two). Tests sit above everything and are not checked.
"""

import os
import re
import sys
import tempfile

LAYERS = {
    "platform": 0,
    "core": 1,
    "data": 2,
    "shared": 3,
    "features": 4,
    "app": 5,
    "host": 6,
    "tools": 6,
    "bench": 6,
}
# Generated headers that live in the build tree under a source folder's name.
GENERATED = {"core/BuildConfig.h"}
# The module through which every layer's C++ types reach QML; importing it says nothing about
# layers.
NEUTRAL_MODULES = {"Parlonix.Core"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"|Q_MOC_INCLUDE\(\s*"([^"]+)"\s*\)')
QML_IMPORT = re.compile(r"^\s*import\s+(Parlonix(?:\.\w+)+)\b")
QML_MODULE = re.compile(r"parlonix_qml_module\(\s*\S+\s+(Parlonix(?:\.\w+)+)")


def top(rel):
    return rel.split("/", 1)[0]


def layer(rel):
    return LAYERS.get(top(rel))


def source_files(root):
    for folder in LAYERS:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for name in sorted(names):
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, root).replace(os.sep, "/")


def module_folders(root):
    """Maps each QML module URI of the project to the folder that defines it."""
    modules = {}
    for rel in source_files(root):
        if os.path.basename(rel) != "CMakeLists.txt":
            continue
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            for uri in QML_MODULE.findall(f.read()):
                modules[uri] = os.path.dirname(rel)
    return modules


def resolve(root, rel, target):
    """The project path an include names, or None for a header outside the project."""
    local = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, local)):
        return local
    if target in GENERATED or (layer(target) is not None and os.path.isfile(os.path.join(root, target))):
        return target
    return None


def edges(root):
    """Every (file, line number, target path, kind) where a file of a layer uses another file."""
    modules = module_folders(root)
    for rel in source_files(root):
        path = os.path.join(root, rel)
        if rel.endswith((".h", ".cpp")):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.search(line)
                    if not m:
                        continue
                    target = resolve(root, rel, m.group(1) or m.group(2))
                    if target:
                        yield rel, number, target, "includes"
        elif rel.endswith(".qml"):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = QML_IMPORT.match(line)
                    if m and m.group(1) in modules and m.group(1) not in NEUTRAL_MODULES:
                        yield rel, number, modules[m.group(1)] + "/", "imports " + m.group(1) + " from"


def cycles(graph):
    """The folder loops of a graph {folder: {folder, ...}}, each as a list of folders."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def check(root):
    faults = []
    graph = {}
    for rel, number, target, kind in edges(root):
        source_layer, target_layer = layer(rel), layer(target)
        if target_layer is not None and target_layer > source_layer:
            faults.append(f"{rel}:{number}: {kind} {target}, a higher layer ({top(target)}/ above {top(rel)}/)")
        # A QML import names a whole folder ("features/library/"), an include one file.
        a = os.path.dirname(rel)
        b = target.rstrip("/") if target.endswith("/") else os.path.dirname(target)
        if a != b:
            graph.setdefault(a, set()).add(b)
    for loop in cycles(graph):
        faults.append("folders include each other: " + " <-> ".join(f"{d}/" for d in loop))
    return faults


def self_test():
    files = {
        "platform/Seam.h": '#pragma once\n#include "core/Config.h"\n',  # up: platform -> core
        "core/Config.h": "#pragma once\n",
        "data/a/A.h": '#pragma once\n#include "data/b/B.h"\n',
        "data/b/B.h": '#pragma once\n#include "data/a/A.h"\n',  # a loop with data/a
        "features/f/F.cpp": '#include "F.h"\n#include "core/Config.h"\n',
        "features/f/F.h": "#pragma once\n",
        "shared/S.h": 'Q_MOC_INCLUDE("features/f/F.h")\n',  # up: shared -> features
        "shared/Card.qml": "import QtQuick\nimport Parlonix.Screens\n",  # up: shared -> features
        "features/f/CMakeLists.txt": "parlonix_qml_module(screens Parlonix.Screens QML_FILES X.qml)\n",
        "app/Root.h": '#include "features/f/F.h"\n#include "core/BuildConfig.h"\n#include <QObject>\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        faults = check(root)
    expected = [
        "platform/Seam.h:2: includes core/Config.h",
        "shared/S.h:1: includes features/f/F.h",
        "shared/Card.qml:2: imports Parlonix.Screens from features/f/",
        "folders include each other: data/a/ <-> data/b/",
    ]
    missing = [e for e in expected if not any(f.startswith(e) for f in faults)]
    extra = [f for f in faults if not any(f.startswith(e) for e in expected)]
    for m in missing:
        print("not caught:", m)
    for e in extra:
        print("caught wrongly:", e)
    return 1 if missing or extra else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s); see docs/architecture.md for the layers.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
