#!/usr/bin/env python3
"""Lays rendered tiles out as a small board (a winding road with pads, props,
turrets and enemies) to judge how the pieces look together.

Usage: board_preview.py RENDER_DIR THEME OUT.png
RENDER_DIR is the output folder of contact_sheets.sh (it holds tiles/, guns/, ...).
"""
import os
import subprocess
import sys

# The road as a list of turning points (column, row); cells between them are road.
ROUTE = [(3, 0), (3, 2), (1, 2), (1, 4), (6, 4), (6, 6), (1, 6), (1, 8)]
COLS, ROWS = 8, 9


def road_cells():
    cells = []
    for (c0, r0), (c1, r1) in zip(ROUTE, ROUTE[1:]):
        n = max(abs(c1 - c0), abs(r1 - r0))
        for i in range(n):
            cells.append((c0 + (c1 - c0) * i // n, r0 + (r1 - r0) * i // n))
    cells.append(ROUTE[-1])
    return cells


def piece(cells, i):
    """The road tile name for cell i, from the sides its neighbours on the road lie on."""
    c, r = cells[i]
    sides = set()
    for j in (i - 1, i + 1):
        if 0 <= j < len(cells):
            dc, dr = cells[j][0] - c, cells[j][1] - r
            sides.add({(0, -1): "t", (0, 1): "b", (-1, 0): "l", (1, 0): "r"}[(dc, dr)])
    if i == 0:
        sides.add("t")
    if i == len(cells) - 1:
        sides.add("b")
    if sides == {"t", "b"}:
        return "v"
    if sides == {"l", "r"}:
        return "h"
    return "corner_" + "".join(x for x in "tb" if x in sides) + "".join(x for x in "lr" if x in sides)


def main(argv):
    src, theme, out = argv[1], argv[2], argv[3]
    t = os.path.join(src, "tiles")
    cells = road_cells()
    names = {cell: piece(cells, i) for i, cell in enumerate(cells)}
    files = []
    for r in range(ROWS):
        for c in range(COLS):
            if (c, r) in names:
                files.append(os.path.join(t, "road_%s_%s.png" % (theme, names[(c, r)])))
            else:
                files.append(os.path.join(t, "ground_%s_%d.png" % (theme, 1 + (r * 3 + c) % 2)))
    tmp = out + ".base.png"
    subprocess.check_call(["montage"] + files + ["-tile", "%dx" % COLS, "-geometry", "+0+0", tmp])
    props = {"meadow": ["deco_tree", "deco_bush", "deco_flowers", "deco_rock"],
             "desert": ["deco_cactus", "deco_rock_sand", "deco_bones", "deco_cactus"],
             "snow": ["deco_pine_snow", "deco_snowman", "deco_ice_crystal", "deco_rock_snow"],
             "volcano": ["deco_dead_tree", "deco_lava_pool", "deco_lava_crystal", "deco_rock_basalt"]}[theme]
    over = [("tiles/road_portal", 3, 0), ("tiles/road_gate", 1, 8)]
    over += [("tiles/pad_gun_point", c, r) for c, r in ((2, 1), (4, 1), (2, 3), (5, 3), (3, 5), (5, 5), (2, 7), (4, 7))]
    over += [("guns/gun_base_%d" % g, c, r) for g, c, r in ((1, 2, 1), (2, 4, 1), (3, 2, 3), (4, 5, 3), (5, 3, 5), (6, 5, 5))]
    over += [("guns/gun_%d_%d" % (g, k), c, r) for g, k, c, r in ((1, 1, 2, 1), (2, 2, 4, 1), (3, 3, 2, 3), (4, 4, 5, 3), (5, 2, 3, 5), (6, 4, 5, 5))]
    over += [("tiles/pad_waiting_slot", c, 8) for c in (3, 4, 5)] + [("tiles/pad_waiting_slot_locked", 6, 8)]
    over += [("packages/package_%d" % g, c, 8) for g, c in ((2, 3), (4, 4))]
    over += [("packages/package_border_2", 3, 8), ("packages/package_border_3", 4, 8)]
    over += [(props[i % 4], c, r) for i, (c, r) in enumerate(((0, 0), (6, 0), (7, 2), (0, 5), (7, 7), (5, 1), (2, 5), (6, 3)))]
    over = [(("tiles/" + n) if "/" not in n else n, c, r) for n, c, r in over]
    enemies = [e for e in ("enemy_1", "enemy_2", "enemy_mini", "boss_1") if os.path.exists(os.path.join(src, "enemies", e + ".png"))]
    over += [("enemies/" + e, c, r) for e, (c, r) in zip(enemies, ((3, 2), (1, 4), (4, 4), (6, 6)))]
    cmd = ["convert", tmp]
    for name, c, r in over:
        p = os.path.join(src, name + ".png")
        if os.path.exists(p):
            cmd += [p, "-geometry", "128x128+%d+%d" % (c * 128, r * 128), "-composite"]
    subprocess.check_call(cmd + [out])
    os.remove(tmp)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
