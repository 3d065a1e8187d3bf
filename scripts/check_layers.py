#!/usr/bin/env python3
"""Keeps the folders of src/ in layers. A folder may use its own code and that of folders in lower
layers, never that of a higher layer, and a folder beside it only where the table allows it. Three
views of "use" are checked:

  includes   every #include of src/ (always);
  links      the link graph the CMake files declare: each folder's libraries and what they link
             (always);
  symbols    with --libraries BUILD_DIR, the built libraries themselves: every symbol a library needs
             from another game library makes an edge, so a function declared low but defined high
             (a call running back up when the program links) is caught even when no include shows it.

Prints every offence with its place and exits 1. With --graph prints the folder-to-folder counts of
each view it checked."""
import os
import re
import subprocess
import sys
from collections import Counter

# Bottom first. docs/code-layout.md quotes this table.
LAYERS = [
    ("platform", 1), ("cards", 1),
    ("save", 2),
    ("state", 3),
    ("engine", 4),
    ("com", 5), ("tournament", 5),
    ("frontend", 6), ("shop", 6), ("editor", 6), ("match", 6), ("battle", 6),
    ("app", 7),
]
# Uses between folders of one layer that are allowed: the deck choice hands the chosen deck to the
# battle it starts.
ALLOWED_BESIDE = {("match", "battle")}

LAYER = dict(LAYERS)
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ADD_LIBRARY = re.compile(r"add_library\(\s*(\w+)")
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)


def folders():
    return [f for f in sorted(os.listdir(SRC)) if os.path.isdir(os.path.join(SRC, f))]


def judge(source, target, where, what, problems):
    """Adds a problem when `source` may not use `target`."""
    if source == target:
        return
    if source not in LAYER:
        problems.append(f"{where}: folder '{source}' has no place in the layer table")
    elif target not in LAYER:
        problems.append(f"{where}: {what} '{target}', which has no place in the layer table")
    elif LAYER[target] > LAYER[source]:
        problems.append(f"{where}: {what} '{target}' (layer {LAYER[target]}), above '{source}' (layer {LAYER[source]})")
    elif LAYER[target] == LAYER[source] and (source, target) not in ALLOWED_BESIDE:
        problems.append(f"{where}: {what} '{target}', beside '{source}' in layer {LAYER[source]}")


def check_includes(problems):
    edges = Counter()
    for folder in folders():
        path = os.path.join(SRC, folder)
        if folder not in LAYER:
            problems.append(f"src/{folder}: folder '{folder}' has no place in the layer table")
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1).split("/")[0] if "/" in m.group(1) else folder
                    edges[(folder, target)] += 1
                    judge(folder, target, f"src/{folder}/{name}:{number}", f'includes "{m.group(1)}" from', problems)
    return edges


def cmake_libraries():
    """Each game library with its folder, and the libraries each one links, from the CMake files."""
    owner, links = {}, {}
    for folder in folders():
        lists = os.path.join(SRC, folder, "CMakeLists.txt")
        if not os.path.exists(lists):
            continue
        text = re.sub(r"#.*", "", open(lists, encoding="utf-8").read())
        for name in ADD_LIBRARY.findall(text):
            owner[name] = folder
        for name, rest in LINK.findall(text):
            words = [w for w in rest.split() if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
            links.setdefault(name, []).extend(words)
    return owner, links


def check_links(problems):
    owner, links = cmake_libraries()
    edges = Counter()
    for name, targets in sorted(links.items()):
        source = owner.get(name)
        if source is None:
            continue
        seen = set()
        for target in targets:
            if target in seen:
                problems.append(f"src/{source}/CMakeLists.txt: {name} links {target} twice")
            seen.add(target)
            folder = owner.get(target)
            if folder is None:
                continue  # a system library or a generated target
            edges[(source, folder)] += 1
            judge(source, folder, f"src/{source}/CMakeLists.txt", f"{name} links {target} in", problems)
    return edges


def nm(library, *flags):
    out = subprocess.run(["nm", "--no-demangle", *flags, library], capture_output=True, text=True, check=True)
    return out.stdout.splitlines()


def check_symbols(build, problems):
    owner, _ = cmake_libraries()
    libraries = {}
    for folder in folders():
        for name, where in owner.items():
            path = os.path.join(build, "src", where, f"lib{name}.a")
            if where == folder and os.path.exists(path):
                libraries[name] = path
    if not libraries:
        problems.append(f"{build}: no game library built (build the game first)")
        return Counter()
    # Strong definitions only: inline functions, templates and vtables are defined weakly wherever
    # they are used.
    defined = {}
    for name, path in libraries.items():
        for line in nm(path, "--defined-only", "--extern-only"):
            parts = line.split()
            if len(parts) == 3 and parts[1] in "TDBRG":
                defined[parts[2]] = name
    edges = Counter()
    for name, path in sorted(libraries.items()):
        needed = set()
        for line in nm(path, "--undefined-only"):
            parts = line.split()
            if parts and parts[-1] in defined and defined[parts[-1]] != name:
                needed.add(parts[-1])
        for symbol in sorted(needed):
            target = defined[symbol]
            source_folder, target_folder = owner[name], owner[target]
            edges[(source_folder, target_folder)] += 1
            judge(source_folder, target_folder, f"lib{name}.a", f"needs {demangle(symbol)} from {target} in", problems)
    return edges


def demangle(symbol):
    out = subprocess.run(["c++filt", symbol], capture_output=True, text=True)
    return out.stdout.strip() or symbol


def print_graph(title, edges):
    print(f"{title}:")
    for (a, b), n in sorted(edges.items(), key=lambda e: (LAYER.get(e[0][0], 0), e[0])):
        if a != b:
            mark = "  UP" if LAYER.get(b, 99) > LAYER.get(a, 0) else ""
            print(f"  {a:>10} -> {b:<10} {n:3}{mark}")


def main():
    args = sys.argv[1:]
    graph = "--graph" in args
    build = args[args.index("--libraries") + 1] if "--libraries" in args else None
    problems = []
    views = [("includes", check_includes(problems)), ("links", check_links(problems))]
    if build:
        views.append(("symbols", check_symbols(build, problems)))
    if graph:
        for title, edges in views:
            print_graph(title, edges)
    for p in problems:
        print(p, file=sys.stderr)
    checked = " and ".join(title for title, _ in views)
    if problems:
        print(f"layer check: {len(problems)} use(s) break the layers ({checked})", file=sys.stderr)
        return 1
    print(f"layer check: every use in src/ looks down ({checked})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
