#!/usr/bin/env python3
"""Keeps the folders of src/ in layers: a folder may include its own headers and those of folders in
lower layers, never those of a higher layer, and a folder beside it only where the table allows it.
Prints every offending include with its file and line and exits 1; with --graph prints the include
counts between folders."""
import os
import re
import sys
from collections import Counter

# Bottom first. The README quotes this table.
LAYERS = [
    ("platform", 1), ("cards", 1),
    ("save", 2),
    ("state", 3),
    ("engine", 4),
    ("com", 5), ("tournament", 5),
    ("frontend", 6), ("shop", 6), ("editor", 6), ("match", 6), ("battle", 6),
    ("app", 7),
]
# Includes between folders of one layer that are allowed: the deck choice hands the chosen deck to
# the battle it starts.
ALLOWED_BESIDE = {("match", "battle")}

LAYER = dict(LAYERS)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def includes(src):
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        target = m.group(1).split("/")[0] if "/" in m.group(1) else folder
                        yield folder, f"src/{folder}/{name}", number, m.group(1), target


def main():
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    graph = "--graph" in sys.argv
    problems = []
    edges = Counter()
    for folder, path, number, text, target in includes(src):
        edges[(folder, target)] += 1
        if folder not in LAYER:
            problems.append(f"{path}: folder '{folder}' has no place in the layer table")
            continue
        if target == folder:
            continue
        if target not in LAYER:
            problems.append(f"{path}:{number}: includes \"{text}\" from '{target}', which has no place in the layer table")
        elif LAYER[target] > LAYER[folder]:
            problems.append(f"{path}:{number}: includes \"{text}\": '{target}' (layer {LAYER[target]}) is above '{folder}' (layer {LAYER[folder]})")
        elif LAYER[target] == LAYER[folder] and (folder, target) not in ALLOWED_BESIDE:
            problems.append(f"{path}:{number}: includes \"{text}\": '{target}' sits beside '{folder}' in layer {LAYER[folder]}")
    if graph:
        for (a, b), n in sorted(edges.items(), key=lambda e: (LAYER.get(e[0][0], 0), e[0])):
            if a != b:
                mark = "  UP" if LAYER.get(b, 99) > LAYER.get(a, 0) else ""
                print(f"{a:>10} -> {b:<10} {n:3}{mark}")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"layer check: {len(problems)} include(s) break the layers", file=sys.stderr)
        return 1
    print("layer check: every include of src/ looks down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
