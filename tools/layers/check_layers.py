#!/usr/bin/env python3
"""Checks that the folders of src/ include one another only down the declared layer order.

The order is read from docs/ARCHITECTURE.md: the numbered rows of its layer table, bottom
(1) to top. A file may include a file of its own folder or of a lower layer; an include of
a higher layer, of a folder the table does not name, or a loop of includes between files is
reported with the file, the line and the included path.

It also checks the names of the event bus: every event is named by its constant in
foundation/game_events.h, never by a bare text, and each one is both raised and listened
to, unless the document's list of one-sided events names it.

Exit 0 when the house is in order, 1 when it is not, 2 on a bad command line or a missing
document.
"""

import argparse
import pathlib
import re
import sys

LAYER_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([a-z_]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".cpp"}
EVENT_CONSTANT = re.compile(r'inline constexpr std::string_view k(\w+) = "(\w+)";')
EVENT_USE = re.compile(r"GameEvent::k(\w+)")
LISTEN_USE = re.compile(r"(?:Start|Stop)Listening\(GameEvent::k(\w+)")
BARE_EVENT = re.compile(r'(?:TriggerEvent|StartListening|StopListening)\("')
ONE_SIDED_HEADING = "## Events with one side only"
ONE_SIDED_ROW = re.compile(r"^- (`\w+`(?: and `\w+`)*):")


def read_order(document):
    """The layer folders from bottom to top, as the document's table numbers them."""
    rows = []
    for line in document.read_text(encoding="utf-8").splitlines():
        match = LAYER_ROW.match(line)
        if match:
            rows.append((int(match.group(1)), match.group(2)))
    numbers = [number for number, _ in rows]
    if not rows or numbers != list(range(1, len(rows) + 1)):
        raise ValueError(f"{document}: no layer table numbered 1, 2, 3 ... from the bottom")
    return [folder for _, folder in rows]


def folder_of(src, path):
    """The first folder under src/ that holds path ('platform' for platform/sdl/...)."""
    return path.relative_to(src).parts[0]


def includes_of(path):
    """(line number, included path) of each quoted include."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def find_loops(graph):
    """Each loop of file includes once, as the list of files around it."""
    loops, state, stack = [], {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                loops.append(stack[stack.index(target):] + [target])
            elif target not in state:
                visit(target)
        stack.pop()
        state[node] = "done"

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            visit(node)
    return loops


def read_one_sided(document):
    """The event names the document lists as raised without a listener or the reverse."""
    names, inside = set(), False
    for line in document.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            inside = line.strip() == ONE_SIDED_HEADING
        elif inside and ONE_SIDED_ROW.match(line):
            names |= set(re.findall(r"`(\w+)`", ONE_SIDED_ROW.match(line).group(1)))
    return names


def check_events(root, sources):
    """Problems with the names of the event bus."""
    header = root / "src" / "foundation" / "game_events.h"
    names = {constant: text for constant, text in EVENT_CONSTANT.findall(header.read_text(encoding="utf-8"))}
    one_sided = read_one_sided(root / "docs" / "ARCHITECTURE.md")
    raised, listened, problems = set(), set(), []
    for path in sources + sorted((root / "app").rglob("*.cpp")):
        if path == header:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            if BARE_EVENT.search(line):
                problems.append(f"{path.relative_to(root)}:{number}: an event named by a bare text, "
                                "not by its constant in foundation/game_events.h")
            heard = set(LISTEN_USE.findall(line))
            listened |= heard
            raised |= set(EVENT_USE.findall(line)) - heard
    for constant in sorted(names):
        sides = (constant in raised, constant in listened)
        if sides != (True, True) and constant not in one_sided:
            missing = "nobody listens to it" if sides[0] else "nothing raises it"
            problems.append(f"event {names[constant]}: {missing}, and the document's "
                            f"list of one-sided events does not name it")
    for name in sorted(one_sided - set(names)):
        problems.append(f"event {name}: listed as one-sided in the document but not in game_events.h")
    return problems


def check(root):
    src = root / "src"
    order = read_order(root / "docs" / "ARCHITECTURE.md")
    rank = {folder: index for index, folder in enumerate(order)}
    problems = []
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in rank:
            problems.append(f"src/{folder}/: a folder the layer table does not name")
    graph = {}
    sources = sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES)
    for path in sources:
        own = folder_of(src, path)
        name = path.relative_to(src).as_posix()
        for number, included in includes_of(path):
            target = src / included
            if not target.is_file():
                if (root / "app" / included).is_file():
                    problems.append(f"src/{name}:{number}: includes {included} of app/, which sits on top")
                continue  # a system or generated header
            graph.setdefault(name, set()).add(included)
            other = folder_of(src, target)
            if own in rank and other in rank and rank[other] > rank[own]:
                problems.append(f"src/{name}:{number}: {own} (layer {rank[own] + 1}) includes "
                                f"{included} of the higher layer {other} (layer {rank[other] + 1})")
    for loop in find_loops(graph):
        problems.append("include loop: " + " -> ".join(f"src/{name}" for name in loop))
    problems += check_events(root, sources)
    return order, len(sources), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2],
                        type=pathlib.Path, help="the repository (default: the one holding this script)")
    args = parser.parse_args()
    try:
        order, files, problems = check(args.root)
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    print(f"layers, bottom to top: {' < '.join(order)}")
    if problems:
        print(f"{len(problems)} problem(s) in {files} files")
        return 1
    print(f"{files} files: every include runs down the order, no cycle; every event name is a constant")
    return 0


if __name__ == "__main__":
    sys.exit(main())
