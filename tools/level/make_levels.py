#!/usr/bin/env python3
"""Writes the level layouts assets/Level/Level_<world>.json from the short descriptions below.

Every layout has the same cells in the same order, so saved boards land on corresponding
places after a map change: under "Cells" the 8 gun points (ids 0-7) and then the big gun
cell (id 8); under "WaitingSlots" the 8 waiting slots (ids 9-16). The road lives under
"Way" and the ground and props under "Ground" and "Props", none of which carry a Cell, so
they take no ids. What differs per world is the road's shape, where the gun points stand,
and the look (ground, road pieces, props).

The field is a grid of 8 columns by 9 rows of 0.66 world units, in the portrait view of the
main camera (10 units high, 5.6 wide), centred 0.125 units left of the origin so that the
first layout, which the board places 0.25 units to the right, stays on screen too.
Run: python3 tools/level/make_levels.py  (then check: the board tests load every layout).
"""
import json
import math
import os
import random

CELL = 0.66
COLS, ROWS = 8, 9
CENTRE_X = -0.125
TOP_Y = 3.53
BIG_GUN_POS = (CENTRE_X, -2.55)
SLOT_Y = -3.55
SLOT_SIZE = 0.62
UNLOCK_LEVELS = [1, 1, 1, 1, 3, 6, 10, 15]
SHORTEST_RANGE = 4.0  # the shortest weapon range of the gun table (Gatling)

WORLDS = {
    1: dict(theme="meadow", ground="meadow", seed=11,
            road=[(0, 0), (6, 0), (6, 2), (1, 2), (1, 4), (6, 4), (6, 6), (1, 6), (1, 8), (7, 8)],
            guns=[(2, 1), (5, 1), (3, 3), (7, 3), (0, 5), (4, 5), (3, 7), (6, 7)],
            props=["deco_tree", "deco_bush", "deco_flowers", "deco_rock", "deco_mushroom"]),
    2: dict(theme="desert", ground="desert", seed=22,
            road=[(0, 0), (0, 7), (2, 7), (2, 1), (4, 1), (4, 7), (6, 7), (6, 0), (7, 0)],
            guns=[(1, 2), (1, 5), (3, 3), (3, 6), (5, 2), (5, 5), (7, 3), (7, 6)],
            props=["deco_cactus", "deco_rock_sand", "deco_bones"]),
    3: dict(theme="snow", ground="snow", seed=33,
            road=[(0, 0), (7, 0), (7, 8), (0, 8), (0, 2), (5, 2), (5, 6), (2, 6), (2, 4)],
            guns=[(1, 1), (4, 1), (6, 3), (6, 6), (3, 7), (1, 5), (3, 3), (4, 5)],
            props=["deco_pine", "deco_pine_snow", "deco_ice_crystal", "deco_snowman", "deco_rock_snow"]),
    4: dict(theme="volcano", ground="volcano", seed=44,
            road=[(7, 0), (7, 2), (4, 2), (4, 0), (0, 0), (0, 4), (5, 4), (5, 6), (1, 6), (1, 8), (7, 8)],
            guns=[(5, 1), (2, 2), (6, 3), (3, 5), (7, 5), (6, 7), (3, 7), (0, 6)],
            props=["deco_lava_pool", "deco_dead_tree", "deco_lava_crystal", "deco_rock_basalt"]),
    5: dict(theme="meadow", ground="meadow", seed=55,
            road=[(7, 0), (7, 3), (4, 3), (4, 1), (1, 1), (1, 6), (6, 6), (6, 8), (0, 8)],
            guns=[(6, 1), (3, 2), (5, 4), (2, 3), (3, 5), (7, 7), (4, 7), (0, 4)],
            props=["deco_tree_autumn", "deco_mushroom", "deco_bush", "deco_rock"]),
}


def grid_pos(col, row):
    return (round(CENTRE_X + (col - (COLS - 1) / 2) * CELL, 4), round(TOP_Y - row * CELL, 4))


def expand(waypoints):
    cells = [waypoints[0]]
    for (c0, r0), (c1, r1) in zip(waypoints, waypoints[1:]):
        assert c0 == c1 or r0 == r1, f"road legs are straight: {(c0, r0)} -> {(c1, r1)}"
        dc, dr = (c1 > c0) - (c1 < c0), (r1 > r0) - (r1 < r0)
        c, r = c0, r0
        while (c, r) != (c1, r1):
            c, r = c + dc, r + dr
            cells.append((c, r))
    assert len(set(cells)) == len(cells), "the road never crosses itself"
    for c, r in cells:
        assert 0 <= c < COLS and 0 <= r < ROWS, f"road cell {(c, r)} off the grid"
    return cells


def side(a, b):
    dc, dr = b[0] - a[0], b[1] - a[1]
    return {(0, -1): "t", (0, 1): "b", (-1, 0): "l", (1, 0): "r"}[(dc, dr)]


def piece(cells, i):
    sides = set()
    if i > 0:
        sides.add(side(cells[i], cells[i - 1]))
    if i < len(cells) - 1:
        sides.add(side(cells[i], cells[i + 1]))
    if len(sides) == 1:
        return "cap_" + sides.pop()
    if sides == {"t", "b"}:
        return "v"
    if sides == {"l", "r"}:
        return "h"
    return "corner_" + "".join(s for s in "tb" if s in sides) + "".join(s for s in "lr" if s in sides)


def obj(name, pos, components, children=None, active=True, scale=None, z=0):
    o = {"name": name, "transform": {"position": list(pos)}, "components": components}
    if scale is not None:
        o["transform"]["scale"] = scale
    if z:
        o["transform"]["z"] = z
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def sprite(name, size, layer, order=0, color=None):
    s = {"type": "SpriteRenderer", "m_Sprite": name, "m_Size": [size, size], "m_SortingLayer": layer,
         "m_OrderInLayer": order}
    if color:
        s["m_Color"] = color
    return s


def world_text(name, text, size, active=True):
    label = {"name": "Label", "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
        {"type": "Text", "m_Text": text, "m_FontSize": size, "m_Bold": True, "m_Outline": True,
         "m_OutlineWidth": 2}]}
    return obj(name, (0, 0), [{"type": "Canvas", "m_RenderMode": "WORLD_SPACE", "m_Size": [60, 30],
                               "m_SortingLayer": "GunPackage", "m_OrderInLayer": 5}],
               [label], active=active, scale=0.01)


def check_ranges(world, road_cells, guns):
    road_pos = [grid_pos(*c) for c in road_cells]
    for g in guns:
        gp = grid_pos(*g)
        nearest = min(math.dist(gp, rp) for rp in road_pos)
        assert nearest <= SHORTEST_RANGE, f"world {world}: gun point {g} is {nearest:.2f} from the road"
        assert g not in road_cells, f"world {world}: gun point {g} stands on the road"
        assert 0 <= g[0] < COLS and 0 <= g[1] < ROWS, f"world {world}: gun point {g} off the grid"
    assert len(set(guns)) == 8, f"world {world}: 8 distinct gun points"


def layout(world, spec):
    rnd = random.Random(spec["seed"])
    theme = spec["theme"]
    road_cells = expand(spec["road"])
    check_ranges(world, road_cells, spec["guns"])

    ground = []
    for row in range(-3, 14):
        for col in range(-1, COLS + 1):
            variant = rnd.choices([1, 2, 3], weights=[6, 3, 1])[0]
            x, y = grid_pos(col, row)
            ground.append(obj(f"G_{col}_{row}", (x, y),
                              [sprite(f"tiles/ground_{spec['ground']}_{variant}", CELL + 0.01, "Board", 0)]))

    occupied = set(road_cells) | set(spec["guns"]) | {(c, r) for c in (3, 4) for r in (8,)}
    free = [(c, r) for r in range(ROWS) for c in range(COLS) if (c, r) not in occupied]
    rnd.shuffle(free)
    props = []
    for i, (c, r) in enumerate(free[:10]):
        x, y = grid_pos(c, r)
        x += rnd.uniform(-0.08, 0.08)
        props.append(obj(f"Prop_{i}", (round(x, 3), y),
                         [sprite("tiles/" + rnd.choice(spec["props"]), 0.6, "Board", 2)]))

    ways = []
    for i, cell in enumerate(road_cells):
        kind = "START_ROAD" if i == 0 else "ROAD"
        overlays = []
        if i == 0:
            overlays.append(obj("Portal", (0, 0), [sprite("tiles/road_portal", CELL, "Road", 2)]))
        if i == len(road_cells) - 1:
            overlays.append(obj("Gate", (0, 0), [sprite("tiles/road_gate", CELL, "Road", 2)]))
        overlays.append(world_text("WayIndex", str(i), 20))
        ways.append(obj(f"Way_{i}", grid_pos(*cell), [
            sprite(f"tiles/road_{theme}_{piece(road_cells, i)}", CELL + 0.01, "Road", 0),
            {"type": "WayCell", "cellType": kind, "m_Index": i, "m_Sprite": {"ref": f"Way/Way_{i}"},
             "m_TextWayIndex": {"ref": f"Way/Way_{i}/WayIndex/Label"}}], overlays))

    cells = []
    for i, g in enumerate(spec["guns"]):
        cells.append(obj(f"GunPoint_{i}", grid_pos(*g), [
            sprite("tiles/pad_gun_point", 0.64, "Board", 5),
            {"type": "CircleCollider2D", "m_Radius": 0.32, "m_IsTrigger": True},
            {"type": "Cell", "cellType": "GUN_POINT", "m_Sprite": {"ref": f"Cells/GunPoint_{i}"},
             "m_Collider": {"ref": f"Cells/GunPoint_{i}"}}]))
    cells.append(obj("BigGunPoint", BIG_GUN_POS, [
        sprite("tiles/pad_big_gun", 1.15, "Board", 5),
        {"type": "CircleCollider2D", "m_Radius": 0.55, "m_IsTrigger": True},
        {"type": "Cell", "cellType": "BIG_GUN", "m_Sprite": {"ref": "Cells/BigGunPoint"},
         "m_Collider": {"ref": "Cells/BigGunPoint"}}]))

    slots = []
    for i, unlock in enumerate(UNLOCK_LEVELS):
        x = round(CENTRE_X + (i - 3.5) * CELL, 4)
        path = f"WaitingSlots/Slot_{i}"
        lock = obj("Lock", (0, 0), [sprite("tiles/pad_waiting_slot_locked", SLOT_SIZE, "Board", 6)],
                   [world_text("UnlockText", "", 17)], active=unlock > 1)
        slots.append(obj(f"Slot_{i}", (x, SLOT_Y), [
            sprite("tiles/pad_waiting_slot", SLOT_SIZE, "Board", 5),
            {"type": "BoxCollider2D", "m_Size": [SLOT_SIZE, SLOT_SIZE], "m_IsTrigger": True},
            {"type": "WaitingCell", "cellType": "WAITING_SLOT", "m_UnlockedLevel": unlock,
             "m_Sprite": {"ref": path}, "m_Collider": {"ref": path}, "m_ImageLock": {"ref": path + "/Lock"},
             "m_TextUnlockedLevel": {"ref": path + "/Lock/UnlockText/Label"}}], [lock]))

    return {"name": f"Level_{world}", "components": [
        {"type": "Map", "m_EditorWay": {"ref": "Way"}, "m_CellTransform": {"ref": "Cells"},
         "m_WaitingSlotTransform": {"ref": "WaitingSlots"}}],
        "children": [
            obj("Ground", (0, 0), [], ground),
            obj("Props", (0, 0), [], props),
            obj("Way", (0, 0), [{"type": "EditorWayConfig",
                                 "m_Ways": [{"ref": f"Way/Way_{i}"} for i in range(len(road_cells))]}], ways),
            obj("Cells", (0, 0), [], cells),
            obj("WaitingSlots", (0, 0), [], slots),
        ]}


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Level")
    for world, spec in WORLDS.items():
        data = layout(world, spec)
        with open(os.path.join(out, f"Level_{world}.json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        road = expand(spec["road"])
        print(f"Level_{world}: road {len(road)} cells, {len(road) * CELL:.1f} units")


if __name__ == "__main__":
    main()
