#!/usr/bin/env python3
"""Writes every sprite of assets/sprites/ from the drawing functions in tools/art/.

Usage: make_sprites.py [ASSETS_SPRITES_DIR]   (default: assets/sprites next to tools/)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_board  # noqa: E402
import art_enemies  # noqa: E402
import art_fx  # noqa: E402
import art_icons  # noqa: E402
import art_ui  # noqa: E402
import art_guns  # noqa: E402

MODULES = [art_guns, art_board, art_enemies, art_fx, art_icons, art_ui]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")
    for m in MODULES:
        m.build(os.path.normpath(root))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
