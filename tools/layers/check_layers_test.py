#!/usr/bin/env python3
"""The layer check on a small house of two layers: it passes the clean house and fails on
every way a file of the lower layer can reach the higher one."""

import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().with_name("check_layers.py")
COMPILER = shutil.which("c++") or shutil.which("g++") or shutil.which("clang++")

DOCUMENT = """# Layers

| layer | folder | holds | may use |
|---|---|---|---|
| 1 | `foundation/` | the lower layer | |
| 2 | `ui/` | the higher layer | foundation |

## Events with one side only
"""

CLEAN = {
    "src/foundation/game_events.h": "#pragma once\n",
    "src/foundation/pause.h": "#pragma once\nint Paused();\n",
    "src/foundation/pause.cpp": '#include "foundation/pause.h"\nint Paused() { return 0; }\n',
    "src/ui/gui_manager.h": '#pragma once\n#include "foundation/pause.h"\nint Show();\n',
    "src/ui/gui_manager.cpp": '#include "ui/gui_manager.h"\nint Show() { return Paused(); }\n',
    "app/game/bot.h": "#pragma once\n",
}

# Each way up, with the file it is in and the text that file then holds.
BYPASSES = {
    "a quoted path": ("src/foundation/pause.cpp", '#include "ui/gui_manager.h"\n'),
    "a relative path": ("src/foundation/pause.cpp", '#include "../ui/gui_manager.h"\n'),
    "angle brackets": ("src/foundation/pause.cpp", "#include <ui/gui_manager.h>\n"),
    "a macro": ("src/foundation/pause.cpp", '#define SCREENS "ui/gui_manager.h"\n#include SCREENS\n'),
    "an .inl": ("src/foundation/pause.cpp", '#include "foundation/pause.inl"\n'),
    "a header no source includes": ("src/foundation/unused.h", "#pragma once\n#include <ui/gui_manager.h>\n"),
    "the app on top": ("src/foundation/pause.cpp", '#include "../../app/game/bot.h"\n'),
}


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def compile_commands(root):
    """What a build of the house writes: one entry a source of src/."""
    entries = []
    for source in sorted((root / "src").rglob("*.cpp")):
        entries.append({"directory": str(root / "build"), "file": str(source),
                        "command": f"{COMPILER} -I{root / 'src'} -std=c++20 -Wall -o {source.stem}.o -c {source}"})
    (root / "build").mkdir(exist_ok=True)
    (root / "build" / "compile_commands.json").write_text(json.dumps(entries), encoding="utf-8")


@unittest.skipIf(COMPILER is None, "no C++ compiler")
class LayerCheckTest(unittest.TestCase):
    def run_check(self, extra):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write(root, {"docs/ARCHITECTURE.md": DOCUMENT, **CLEAN, **extra})
            compile_commands(root)
            run = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def test_the_clean_house_passes(self):
        code, output = self.run_check({})
        self.assertEqual(code, 0, output)

    def test_every_way_up_fails(self):
        for way, (name, text) in BYPASSES.items():
            extra = {name: text}
            if way == "an .inl":
                extra["src/foundation/pause.inl"] = '#include "ui/gui_manager.h"\n'
            with self.subTest(way):
                code, output = self.run_check(extra)
                self.assertEqual(code, 1, output)
                self.assertIn("src/foundation/", output)

    def test_a_loop_of_includes_fails(self):
        code, output = self.run_check({
            "src/foundation/a.h": '#pragma once\n#include "foundation/b.h"\n',
            "src/foundation/b.h": '#pragma once\n#include "foundation/a.h"\n',
        })
        self.assertEqual(code, 1, output)
        self.assertIn("include loop", output)

    def test_a_source_the_preprocessor_cannot_read_fails(self):
        code, output = self.run_check({"src/foundation/pause.cpp": '#include "foundation/missing.h"\n'})
        self.assertEqual(code, 1, output)
        self.assertIn("missing.h", output)


if __name__ == "__main__":
    unittest.main()
