#!/usr/bin/env python3
"""Checks the #include lines of engine/, sdk/ and src/ against the layer table.

The table is the one in the "Layers" section of docs/architecture.md (the project's own document,
so the rules and their description cannot drift apart):

    | Layer | Folders | May include |
    | core | `src/core` | engine, widgets, sdk, base, records |

and the "Rules files" table below it, the files that hold game rules and state:

    | Files |
    | `src/**/*Rules.*`, `src/screens/main/BoxDraw.*` |

Rules:
- every file of engine/, sdk/ and src/ lies in one layer (the most specific folder pattern that
  holds it); a folder that no row names is an error, so a new folder gets its row;
- a file includes only its own layer and the layers its row names; there are no exceptions (a
  "Named edges" table is refused);
- the folders below src/ include each other in no circle; a row's "*" gives one unit per folder,
  its trailing "**" makes the folder and all below it one unit, a file pattern makes each file
  it names a unit of its own;
- the layer named "legacy" (what no flow of the game starts) is named by no other row, so nothing
  live includes it;
- a rules file includes no header of the "widgets" layer, neither directly nor through the
  headers of the repository it includes, so its tests need no screen.

A folder pattern is a path of segments; "*" stands for one segment, a trailing "**" for any
depth below the folder and the folder itself; a pattern that ends in ".h" names files (the
generated record headers, which live in the build tree, or single headers of a folder). In the
rules files' patterns "**/" stands for any folders and "*" for part of one segment. Exit status
0 when everything holds, 1 with one line per fault otherwise, 2 when the table cannot be read.

Usage: layercheck.py [--table FILE] ROOT
"""

import argparse
import fnmatch
import os
import re
import sys

SCANNED = ("engine", "sdk", "src")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
CELL_CODE = re.compile(r"`([^`]+)`")
LEGACY = "legacy"
WIDGETS = "widgets"


class TableError(Exception):
    pass


def read_tables(path):
    """The layer rows (name, patterns, may-include) and the rules files' patterns of the doc."""
    try:
        with open(path, encoding="utf-8") as handle:
            lines = handle.read().splitlines()
    except OSError as error:
        raise TableError(f"cannot read {path}: {error}")

    def heading_at(heading):
        return next((i for i, line in enumerate(lines) if line.strip() == heading), None)

    def table_after(heading):
        start = heading_at(heading)
        if start is None:
            raise TableError(f"{path}: no \"{heading}\" heading")
        rows = []
        for line in lines[start + 1:]:
            stripped = line.strip()
            if stripped.startswith("#"):
                break
            if not stripped.startswith("|"):
                if rows:
                    break
                continue
            cells = [cell.strip() for cell in stripped.strip("|").split("|")]
            if all(set(cell) <= set("-: ") for cell in cells):
                continue
            rows.append(cells)
        if len(rows) < 2:
            raise TableError(f"{path}: the table under \"{heading}\" is empty")
        return rows[1:]  # without the header row

    if heading_at("### Named edges") is not None:
        raise TableError(f"{path}: the layer table allows no named edges; "
                         "move the file or the include instead")

    layers = []
    for cells in table_after("## Layers"):
        if len(cells) < 3:
            raise TableError(f"{path}: layer row {cells} needs three cells")
        name = cells[0].strip("`* ")
        patterns = CELL_CODE.findall(cells[1])
        allowed = {word.strip("`* ") for word in cells[2].split(",") if word.strip("`*- —")}
        if not patterns:
            raise TableError(f"{path}: layer \"{name}\" names no folder")
        layers.append((name, patterns, allowed))
    names = {name for name, _, _ in layers}
    for name, _, allowed in layers:
        unknown = allowed - names
        if unknown:
            raise TableError(f"{path}: layer \"{name}\" may include unknown layers {sorted(unknown)}")

    rules = []
    if heading_at("### Rules files") is not None:
        for cells in table_after("### Rules files"):
            rules.extend(CELL_CODE.findall(cells[0]))
    return layers, rules


def pattern_matches(pattern, path, is_dir):
    """Whether a folder pattern holds the file `path` (a folder pattern holds the files of the
    folder; a ".h" pattern names files)."""
    parts = path.split("/")
    if pattern.endswith(".h"):
        return fnmatch.fnmatchcase(path, pattern) and len(pattern.split("/")) == len(parts)
    folder = parts if is_dir else parts[:-1]
    pat = pattern.split("/")
    if pat and pat[-1] == "**":
        head = pat[:-1]
        return len(folder) >= len(head) and all(fnmatch.fnmatchcase(f, p) for f, p in zip(folder, head))
    return len(folder) == len(pat) and all(fnmatch.fnmatchcase(f, p) for f, p in zip(folder, pat))


def specificity(pattern):
    segments = pattern.split("/")
    return (sum(1 for s in segments if "*" not in s), len(segments))


def placement(layers, path):
    """(layer, pattern) of the most specific row that holds path, or None."""
    best = None
    for name, patterns, _ in layers:
        for pattern in patterns:
            if pattern_matches(pattern, path, False):
                key = specificity(pattern)
                if best is None or key > best[0]:
                    best = (key, name, pattern)
    return (best[1], best[2]) if best else None


def layer_of(layers, path):
    placed = placement(layers, path)
    return placed[0] if placed else None


def node_of(layers, path):
    """The circle test's unit: the folder the row's pattern names, its wildcards taken from the
    path ("src/screens/*" gives one unit per screen folder; "src/battle/**" makes the battle
    folder and every folder below it one unit); a named file is a unit of its own."""
    placed = placement(layers, path)
    if placed is None:
        return os.path.dirname(path)
    pattern = placed[1]
    if pattern.endswith(".h"):
        return path
    segments = [s for s in pattern.split("/") if s != "**"]
    return "/".join(path.split("/")[:len(segments)])


def glob_matches(pattern, path):
    """A rules file pattern: "**/" any folders (none included), "*" part of one segment."""
    expression = ""
    i = 0
    while i < len(pattern):
        if pattern.startswith("**/", i):
            expression += "(?:[^/]+/)*"
            i += 3
        elif pattern[i] == "*":
            expression += "[^/]*"
            i += 1
        else:
            expression += re.escape(pattern[i])
            i += 1
    return re.fullmatch(expression, path) is not None


def source_files(root):
    for top in SCANNED:
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, layers, source, written, quoted):
    """The repository path an include names, or None for a header from outside (the standard
    library, a system package)."""
    bases = [os.path.dirname(source), "", "src"] if quoted else ["", "src"]
    for base in bases:
        candidate = os.path.normpath(os.path.join(base, written)).replace(os.sep, "/")
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    # Generated headers (the record types from the IDL) are in the build tree: they belong to
    # the layer whose file pattern names them.
    for base in ("src", ""):
        candidate = os.path.normpath(os.path.join(base, written)).replace(os.sep, "/")
        for _, patterns, _ in layers:
            if any(p.endswith(".h") and pattern_matches(p, candidate, False) for p in patterns):
                return candidate
    return None


def circles(graph):
    """The strongly connected parts with more than one folder (Tarjan, iterative)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.append(sorted(part))
    return found


def widget_chain(includes, widget_files, source):
    """The shortest include chain from source to a widget header through the repository's files,
    or None."""
    if source in widget_files:
        return [source]
    parents = {source: None}
    queue = [source]
    for node in queue:
        for target, _ in includes.get(node, ()):
            if target in parents:
                continue
            parents[target] = node
            if target in widget_files:
                chain = [target]
                while parents[chain[-1]] is not None:
                    chain.append(parents[chain[-1]])
                return list(reversed(chain))
            queue.append(target)
    return None


def check(root, table):
    layers, rules = read_tables(table)
    allowed = {name: may | {name} for name, _, may in layers}
    faults = []
    for name, _, may in layers:
        if name != LEGACY and LEGACY in may:
            faults.append(f"layer \"{name}\" names \"{LEGACY}\": no live layer may include the {LEGACY} layer")
    graph = {}
    witness = {}
    includes = {}
    placed = {}
    for source in source_files(root):
        source_layer = layer_of(layers, source)
        if source_layer is None:
            faults.append(f"{source}: its folder is in no layer of the table; give it a row")
            continue
        placed[source] = source_layer
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, layers, source, match.group(2), match.group(1) == '"')
                if target is None:
                    continue
                target_layer = layer_of(layers, target)
                if target_layer is None:
                    faults.append(f"{source}:{number}: includes \"{match.group(2)}\", which is in no layer")
                    continue
                placed[target] = target_layer
                includes.setdefault(source, []).append((target, number))
                if target_layer not in allowed[source_layer]:
                    faults.append(f"{source}:{number}: includes \"{match.group(2)}\": layer "
                                  f"\"{source_layer}\" may not include layer \"{target_layer}\"")
                if not source.startswith("src/") or not target.startswith("src/"):
                    continue
                a, b = node_of(layers, source), node_of(layers, target)
                if a != b:
                    graph.setdefault(a, set()).add(b)
                    graph.setdefault(b, set())
                    witness.setdefault((a, b), f"{source}:{number} -> {target}")
    for part in circles(graph):
        members = set(part)
        links = sorted(w for (a, b), w in witness.items() if a in members and b in members)
        faults.append("folders include each other in a circle: " + ", ".join(part) +
                      " (" + "; ".join(links) + ")")
    widget_files = {path for path, layer in placed.items() if layer == WIDGETS}
    for source in sorted(includes):
        if not any(glob_matches(pattern, source) for pattern in rules):
            continue
        for target, number in includes[source]:
            chain = widget_chain(includes, widget_files, target)
            if chain:
                faults.append(f"{source}:{number}: a rules file includes a widget header: " +
                              " -> ".join([source] + chain))
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the repository (or fixture) root")
    parser.add_argument("--table", help="the document with the layer table "
                        "(default: ROOT/docs/architecture.md)")
    args = parser.parse_args(argv)
    table = args.table or os.path.join(args.root, "docs", "architecture.md")
    try:
        faults = check(args.root, table)
    except TableError as error:
        print(f"layercheck: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"layercheck: {len(faults)} fault(s); the layer table is in {table}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
