#!/usr/bin/env python3
"""Checks that the folders of src/ include one another only down the declared layer order.

The order is read from docs/ARCHITECTURE.md: the numbered rows of its layer table, bottom
(1) to top. The includes are the compiler's own: every source of the build (from the
build's compile_commands.json, with its own flags) and every header and .inl of src/ on its
own is run through the preprocessor, which names each file it opens and who opened it. So a
relative path, angle brackets, an include through a macro or one inside a .inl counts like
any other. A file may include a file of its own folder or of a lower layer; an include of a
higher layer, of app/, of SDL outside platform/sdl/, or a loop of includes between files is
reported with the file, the line (when the included name is written out) and the file it
opened.

It also checks the names of the event bus: every event is named by its constant in
foundation/game_events.h, never by a bare text, and each one is both raised and listened
to, unless the document's list of one-sided events names it.

Exit 0 when the house is in order, 1 when it is not, 2 on a bad command line, a missing
document or compile_commands.json.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

LAYER_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([a-z_]+)/`")
INCLUDE_LINE = re.compile(r"^\s*#\s*include\b(.*)$")
HEADER_SUFFIXES = {".h", ".inl"}
OPENED = re.compile(r"^(\.+) (.+)$")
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


def preprocess_command(entry, source):
    """The compile command of entry turned into one that only preprocesses source and lists,
    on standard error, every file it opens, one dot per level of nesting."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if pathlib.Path(args[0]).name == "ccache":
        args = args[1:]
    kept, skip = [args[0]], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg in ("-c", "-MD", "-MMD") or arg.startswith("-W") or arg == entry["file"] or arg.endswith(".cpp"):
            continue
        else:
            kept.append(arg)
    # g++ reads only the directives when told; clang has no such switch and expands all.
    fast = [] if "clang" in pathlib.Path(args[0]).name else ["-fdirectives-only"]
    return kept + fast + ["-w", "-E", "-H", "-o", os.devnull, "-x", "c++", str(source)]


def opened_includes(command, directory):
    """(includer, included) pairs of real paths the preprocessor opened, or an error text."""
    run = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    if run.returncode != 0:
        return None, next((line for line in run.stderr.splitlines() if "error" in line), run.stderr.strip())
    stack, pairs = [os.path.realpath(os.path.join(directory, command[-1]))], []
    for line in run.stderr.splitlines():
        match = OPENED.match(line)
        if not match:
            continue
        depth, path = len(match.group(1)), os.path.realpath(os.path.join(directory, match.group(2)))
        del stack[depth:]
        pairs.append((stack[-1], path))
        stack.append(path)
    return pairs, None


def include_line(path, included):
    """The line of path that names included, 0 when none does (a macro, say)."""
    name = included.name
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        match = INCLUDE_LINE.match(line)
        if match and name in match.group(1):
            return number
    return 0


def read_compile_commands(path, src):
    """The build's entries for sources under src/, by source path."""
    entries = {}
    for entry in json.loads(path.read_text(encoding="utf-8")):
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        if src in source.parents:
            entries[source] = entry
    return entries


def include_graph(src, compile_commands):
    """Every include the compiler opens from a file of src/: {(includer, included)} of
    real paths, and the files it could not read."""
    entries = read_compile_commands(compile_commands, src)
    if not entries:
        raise ValueError(f"{compile_commands}: no source of src/ in it")
    by_folder = {}
    for source, entry in sorted(entries.items()):
        by_folder.setdefault(folder_of(src, source), entry)
    fallback = next(iter(by_folder.values()))
    jobs = [(source, entry) for source, entry in entries.items()]
    for header in sorted(p for p in src.rglob("*") if p.suffix in HEADER_SUFFIXES):
        jobs.append((header, by_folder.get(folder_of(src, header), fallback)))
    edges, unreadable = set(), []
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        runs = {pool.submit(opened_includes, preprocess_command(entry, source), entry["directory"]): source
                for source, entry in jobs}
        for run in concurrent.futures.as_completed(runs):
            pairs, error = run.result()
            if pairs is None:
                unreadable.append(f"{runs[run].relative_to(src.parent)}: the preprocessor stops: {error}")
            else:
                edges |= set(pairs)
    return edges, sorted(unreadable)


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


def check_includes(root, order, compile_commands):
    """Problems with the includes the compiler opens from src/, and the number of files read."""
    src, app = root.resolve() / "src", root.resolve() / "app"
    rank = {folder: index for index, folder in enumerate(order)}
    problems = [f"src/{folder}/: a folder the layer table does not name"
                for folder in sorted(p.name for p in src.iterdir() if p.is_dir()) if folder not in rank]
    edges, problems_reading = include_graph(src, compile_commands)
    problems += problems_reading
    graph, files = {}, set()
    for includer, included in sorted(edges):
        here, there = pathlib.Path(includer), pathlib.Path(included)
        if src not in here.parents:
            continue
        files.add(here)
        name = here.relative_to(src).as_posix()
        line = include_line(here, there)
        where = f"src/{name}:{line}" if line else f"src/{name} (the name is not written out)"
        own = folder_of(src, here)
        if app in there.parents:
            problems.append(f"{where}: includes app/{there.relative_to(app).as_posix()}, which sits on top")
        elif "SDL2" in there.parts and not name.startswith("platform/sdl/"):
            problems.append(f"{where}: includes SDL ({there.name}) outside platform/sdl/")
        if src not in there.parents:
            continue
        graph.setdefault(name, set()).add(there.relative_to(src).as_posix())
        other = folder_of(src, there)
        if own in rank and other in rank and rank[other] > rank[own]:
            problems.append(f"{where}: {own} (layer {rank[own] + 1}) includes src/{there.relative_to(src).as_posix()} "
                            f"of the higher layer {other} (layer {rank[other] + 1})")
    for loop in find_loops(graph):
        problems.append("include loop: " + " -> ".join(f"src/{name}" for name in loop))
    return problems, len(files)


def check(root, compile_commands):
    order = read_order(root / "docs" / "ARCHITECTURE.md")
    problems, files = check_includes(root, order, compile_commands)
    sources = sorted(p for p in (root / "src").rglob("*") if p.suffix in {".h", ".cpp", ".inl"})
    problems += check_events(root, sources)
    return order, files, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2],
                        type=pathlib.Path, help="the repository (default: the one holding this script)")
    parser.add_argument("--compile-commands", type=pathlib.Path,
                        help="the build's compile_commands.json (default: ROOT/build/compile_commands.json)")
    args = parser.parse_args()
    compile_commands = args.compile_commands or args.root / "build" / "compile_commands.json"
    try:
        order, files, problems = check(args.root, compile_commands)
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    print(f"layers, bottom to top: {' < '.join(order)}")
    if problems:
        print(f"{len(problems)} problem(s) in {files} files")
        return 1
    print(f"{files} files as the compiler reads them: every include runs down the order, no cycle; "
          "every event name is a constant")
    return 0


if __name__ == "__main__":
    sys.exit(main())
