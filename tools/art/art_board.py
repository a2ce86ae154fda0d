"""Board tiles per world: ground, road pieces, pads and decorations (3/4 view for props)."""
import math
import random
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write

THEMES = {
    # ground, ground accent, road, kerb
    "meadow": ("#78c456", "#5fae43", "#d9b27a", "#a9825a"),
    "desert": ("#f0cf8a", "#dcb26a", "#c98f5a", "#96643f"),
    "snow": ("#e4f1f8", "#c7dfee", "#a9bfd3", "#7d93ab"),
    "volcano": ("#5a4a5c", "#4a3c4d", "#8a6a5e", "#3a2c33"),
}
S = 128


def ground(d, theme, variant):
    g, acc, _, _ = THEMES[theme]
    d.rect(0, 0, S, S, g, stroke=None)
    rnd = random.Random(hash((theme, variant)) & 0xffff)
    if variant == 1:
        for _ in range(5):
            x, y = rnd.uniform(20, 108), rnd.uniform(20, 108)
            d.ellipse(x, y, rnd.uniform(10, 16), rnd.uniform(5, 8), acc, stroke=None, opacity=0.7)
    else:
        for _ in range(3):
            x, y = rnd.uniform(22, 106), rnd.uniform(22, 106)
            d.ellipse(x, y, 14, 7, acc, stroke=None, opacity=0.6)
    # small details, kept off the edges so tiles join seamlessly
    for _ in range(6 if variant == 1 else 9):
        x, y = rnd.uniform(14, 114), rnd.uniform(14, 114)
        if theme == "meadow":
            d.path("M%.0f %.0f l-3 -7 M%.0f %.0f l0 -9 M%.0f %.0f l3 -7" % (x, y, x, y, x, y), None,
                   stroke=dark(g, 0.25), sw=2)
        elif theme == "desert":
            d.circle(x, y, rnd.uniform(1.5, 3), dark(g, 0.18), stroke=None)
        elif theme == "snow":
            d.circle(x, y, rnd.uniform(1.5, 2.5), "white", stroke=None)
        else:
            d.circle(x, y, rnd.uniform(1.5, 2.5), "#ff8a3a" if rnd.random() < 0.3 else dark(g, 0.3), stroke=None)
    if variant == 2 and theme == "meadow":
        for _ in range(3):
            x, y = rnd.uniform(24, 104), rnd.uniform(24, 104)
            c = rnd.choice(["white", "yellow", "pink"])
            for a in range(0, 360, 72):
                d.circle(x + 3.2 * math.cos(math.radians(a)), y + 3.2 * math.sin(math.radians(a)), 2.4, c, stroke=None)
            d.circle(x, y, 1.8, "orange", stroke=None)


def ground_feature(d, theme):
    """The third ground variant: the base tile with one feature of the world."""
    g, acc, _, _ = THEMES[theme]
    ground(d, theme, 1)
    if theme == "meadow":
        d.ellipse(64, 68, 34, 22, "#4a9a3a", stroke=None)
        d.ellipse(64, 64, 32, 20, "#5ec8e8", stroke="#3a8ab0", sw=2.5)
        d.ellipse(54, 58, 12, 5, "white", stroke=None, opacity=0.6)
        d.ellipse(80, 72, 6, 3, "#9be06a", stroke="#3f9236", sw=1.5)
    elif theme == "desert":
        for y in (44, 64, 84):
            d.path("M24 %d Q44 %d 64 %d Q84 %d 104 %d" % (y, y - 8, y, y + 8, y), None, stroke=dark(g, 0.14), sw=3)
            d.path("M24 %d Q44 %d 64 %d Q84 %d 104 %d" % (y + 3, y - 5, y + 3, y + 11, y + 3), None,
                   stroke=light(g, 0.35), sw=2)
    elif theme == "snow":
        d.path(rounded_poly_path([(30, 60), (50, 36), (90, 40), (100, 72), (70, 94), (36, 86)], 12), "#cfe9f7",
               stroke="#a9cde4", sw=2.5)
        d.path("M46 58 L62 48 M70 70 L88 60", None, stroke="white", sw=3, opacity=0.9)
    else:
        d.path("M26 50 L46 60 L58 52 L74 70 L92 62 L104 80", None, stroke="#2c2230", sw=8)
        d.path("M26 50 L46 60 L58 52 L74 70 L92 62 L104 80", None, stroke="lava", sw=4)
        d.path("M58 52 L62 34 M74 70 L70 90", None, stroke="#2c2230", sw=6)
        d.path("M58 52 L62 34 M74 70 L70 90", None, stroke="#ffb347", sw=2.5)


SIDES = {"t": (0, -1), "b": (0, 1), "l": (-1, 0), "r": (1, 0)}


def road(d, theme, open_sides):
    _, _, r, k = THEMES[theme]
    d.rect(0, 0, S, S, r, stroke=None)
    rnd = random.Random(hash((theme, open_sides)) & 0xffff)
    for _ in range(7):
        x, y = rnd.uniform(26, 102), rnd.uniform(26, 102)
        d.ellipse(x, y, rnd.uniform(3, 6), rnd.uniform(2, 4), dark(r, 0.12), stroke=None)
    for _ in range(4):
        x, y = rnd.uniform(26, 102), rnd.uniform(26, 102)
        d.circle(x, y, 2, light(r, 0.25), stroke=None)
    kw = 12
    # kerbs on closed sides: a darker band with a lighter top line
    if "t" not in open_sides:
        d.rect(0, 0, S, kw, k, stroke=None)
        d.rect(0, kw - 3, S, 3, dark(k, 0.25), stroke=None)
    if "b" not in open_sides:
        d.rect(0, S - kw, S, kw, k, stroke=None)
        d.rect(0, S - kw, S, 3, light(k, 0.2), stroke=None)
    if "l" not in open_sides:
        d.rect(0, 0, kw, S, k, stroke=None)
        d.rect(kw - 3, 0, 3, S, dark(k, 0.25), stroke=None)
    if "r" not in open_sides:
        d.rect(S - kw, 0, kw, S, k, stroke=None)
        d.rect(S - kw, 0, 3, S, dark(k, 0.25), stroke=None)
    # inner corners where two open sides meet: the diagonal neighbour is ground
    for a, b, cx, cy in (("t", "l", 0, 0), ("t", "r", S, 0), ("b", "l", 0, S), ("b", "r", S, S)):
        if a in open_sides and b in open_sides:
            d.circle(cx, cy, kw, k, stroke=None)
    # kerb stones
    stone = light(k, 0.18)
    for side in "tblr":
        if side in open_sides:
            continue
        for i in range(4):
            o = 16 + i * 32
            if side == "t":
                d.rect(o - 6, 2, 12, 6, stone, rx=2, stroke=None)
            elif side == "b":
                d.rect(o - 6, S - 8, 12, 6, stone, rx=2, stroke=None)
            elif side == "l":
                d.rect(2, o - 6, 6, 12, stone, rx=2, stroke=None)
            else:
                d.rect(S - 8, o - 6, 6, 12, stone, rx=2, stroke=None)


ROADS = {"v": "tb", "h": "lr", "corner_tr": "tr", "corner_tl": "tl", "corner_br": "br", "corner_bl": "bl",
         "cap_t": "t", "cap_b": "b", "cap_l": "l", "cap_r": "r"}


def pad_gun_point(d):
    d.shadow_circle(66, 70, 52)
    d.circle(64, 64, 52, "#9aa6ba", sw=3)
    d.circle(64, 64, 44, "#7d8aa1", stroke=None)
    d.circle(64, 64, 36, "#aab5c7", stroke=outline("#9aa6ba"), sw=2)
    for a in (45, 135, 225, 315):
        x, y = 64 + 48 * math.cos(math.radians(a)), 64 + 48 * math.sin(math.radians(a))
        d.circle(x, y, 3.5, "slate", stroke=None)
    for a in (0, 90, 180, 270):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.line(64 + 24 * c, 64 + 24 * s, 64 + 33 * c, 64 + 33 * s, "yellow", sw=5)


def pad_waiting_slot(d, locked):
    base = "#4a5670" if not locked else "#5a5f6b"
    d.rect(8, 12, 112, 112, "shadow", rx=20, stroke=None, opacity=0.3)
    d.rect(8, 8, 112, 112, "#2a3248", rx=20, stroke=None, opacity=0.6)
    d.rect(8, 8, 112, 112, "none", rx=20, stroke=base, sw=4)
    d.rect(12, 14, 104, 10, "shadow", rx=5, stroke=None, opacity=0.25)
    c = "#cfe6f5" if not locked else "#8a8f9a"
    for x, y, sx, sy in ((14, 14, 1, 1), (114, 14, -1, 1), (14, 114, 1, -1), (114, 114, -1, -1)):
        d.path("M%d %d L%d %d L%d %d" % (x, y + sy * 18, x, y, x + sx * 18, y), None, stroke=c, sw=5)
    if locked:
        lock_shape(d, 64, 64, 1.0)


def lock_shape(d, cx, cy, s):
    d.begin("translate(%s %s) scale(%s)" % (cx, cy, s))
    d.path("M-14 -6 L-14 -16 A14 14 0 0 1 14 -16 L14 -6", None, stroke="#aab5c7", sw=7)
    d.path("M-14 -6 L-14 -16 A14 14 0 0 1 14 -16 L14 -6", None, stroke=outline("#aab5c7"), sw=2)
    d.rect(-22, -8, 44, 34, "gold", rx=8, sw=2.5)
    d.rect(-17, -4, 34, 8, light(P["gold"], 0.35), rx=4, stroke=None)
    d.circle(0, 8, 5, outline(P["gold"]), stroke=None)
    d.rect(-2, 9, 4, 9, outline(P["gold"]), rx=2, stroke=None)
    d.end()


def pad_big_gun(d):
    d.shadow_ellipse(132, 140, 112, 96)
    pts = regular(128, 128, 116, 8, start=-67.5)
    d.path(rounded_poly_path(pts, 20), "slate", sw=4)
    d.path(rounded_poly_path(regular(128, 128, 104, 8, start=-67.5), 16), "iron", stroke=None)
    d.circle(128, 128, 84, "#7d8aa1", stroke=outline("#7d8aa1"), sw=3)
    d.circle(128, 128, 70, "#9aa6ba", stroke=None)
    for i in range(16):
        a = math.radians(i * 22.5)
        d.line(128 + 74 * math.cos(a), 128 + 74 * math.sin(a), 128 + 82 * math.cos(a), 128 + 82 * math.sin(a),
               "yellow" if i % 2 == 0 else "ink", sw=5)
    for x, y in regular(128, 128, 96, 8, start=-67.5):
        d.circle(x, y, 5, "steel", sw=2)


def road_portal(d):
    """Where enemies come out: a dark swirling portal with a stone rim (top-down)."""
    d.shadow_ellipse(66, 70, 50, 46)
    d.circle(64, 64, 50, "#6b5a7a", sw=3)
    for i, r in enumerate((42, 34, 26, 18, 10)):
        d.circle(64, 64, r, mix("#9b5de5", "#23263a", i / 4 * 0.9), stroke=None)
    for i in range(6):
        a = math.radians(i * 60)
        d.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (64 + 12 * math.cos(a), 64 + 12 * math.sin(a),
                                                   64 + 36 * math.cos(a + 0.6), 64 + 36 * math.sin(a + 0.6),
                                                   64 + 40 * math.cos(a + 1.4), 64 + 40 * math.sin(a + 1.4)),
               None, stroke="#d9b8ff", sw=3, opacity=0.8)
    for x, y in regular(64, 64, 50, 8):
        d.circle(x, y, 6, "#8a7a98", sw=2)


def road_gate(d):
    """The end of the road: a striped barrier the enemies must not pass."""
    d.shadow_rect(10, 58, 112, 30, rx=8)
    d.rect(8, 50, 112, 28, "white", rx=8, sw=3)
    for i in range(5):
        x = 16 + i * 22
        d.path("M%d 52 L%d 52 L%d 76 L%d 76 Z" % (x, x + 11, x + 1, x - 10), "red", stroke=None)
    d.rect(8, 50, 112, 28, "none", rx=8, stroke=outline(P["red"]), sw=3)
    for x in (8, 108):
        d.rect(x, 40, 14, 50, "iron", rx=5)
        d.circle(x + 7, 44, 5, "yellow", sw=2)


# -- decorations (3/4 view, shadow on the ground) -------------------------
def tree(d, crown, trunk="brown"):
    d.shadow_ellipse(66, 112, 36, 10)
    d.rect(56, 76, 16, 36, trunk, rx=6)
    d.circle(64, 54, 40, crown)
    d.circle(46, 62, 22, crown, stroke=None)
    d.circle(82, 62, 22, crown, stroke=None)
    d.circle(64, 54, 40, "none", stroke=outline(P.get(crown, crown)))
    d.circle(52, 40, 16, light(P.get(crown, crown), 0.3), stroke=None)
    d.path("M30 70 Q64 96 98 70", None, stroke=dark(P.get(crown, crown), 0.2), sw=3, opacity=0.6)


def bush(d):
    d.shadow_ellipse(66, 100, 42, 10)
    for x, y, r in ((40, 78, 22), (88, 78, 22), (64, 66, 28)):
        d.circle(x, y, r, "#4aa63f")
    d.path("M22 84 Q64 104 106 84 L106 92 Q64 112 22 92 Z", "#3f9236", stroke=None)
    for x, y in ((52, 58), (76, 62), (40, 74)):
        d.circle(x, y, 6, "#78c456", stroke=None)
    for x, y in ((86, 72), (58, 82)):
        d.circle(x, y, 4.5, "red", sw=1.5)


def rock(d, c):
    d.shadow_ellipse(66, 102, 44, 11)
    d.path(rounded_poly_path([(22, 98), (30, 60), (56, 40), (88, 46), (106, 74), (104, 98)], 10), c)
    d.path(rounded_poly_path([(36, 66), (56, 50), (82, 54), (70, 70)], 6), light(P.get(c, c), 0.3), stroke=None)
    d.path("M66 76 L80 92", None, stroke=dark(P.get(c, c), 0.3), sw=3)


def flowers(d):
    rnd = random.Random(7)
    for _ in range(6):
        x, y = rnd.uniform(30, 98), rnd.uniform(40, 96)
        d.line(x, y, x, y + 14, "#3f9236", sw=3)
        c = rnd.choice(["pink", "yellow", "white", "red"])
        for a in range(0, 360, 72):
            d.circle(x + 5 * math.cos(math.radians(a)), y + 5 * math.sin(math.radians(a)), 4.2, c, sw=1.4)
        d.circle(x, y, 3, "orange", stroke=None)


def mushroom_deco(d):
    d.shadow_ellipse(66, 104, 34, 9)
    d.rect(54, 70, 20, 34, "cream", rx=8)
    d.path("M22 74 Q22 30 64 30 Q106 30 106 74 Z", "red")
    for x, y, r in ((48, 50, 6), (74, 44, 7), (90, 64, 5), (38, 66, 4)):
        d.circle(x, y, r, "white", stroke=None)


def cactus(d):
    g = "#58a84a"
    d.shadow_ellipse(66, 112, 28, 8)
    d.rect(52, 24, 24, 88, g, rx=12)
    d.path("M52 70 L36 70 Q30 70 30 62 L30 44", None, stroke=outline(g), sw=16)
    d.path("M52 70 L36 70 Q30 70 30 62 L30 44", None, stroke=g, sw=11)
    d.path("M76 58 L92 58 Q98 58 98 50 L98 36", None, stroke=outline(g), sw=16)
    d.path("M76 58 L92 58 Q98 58 98 50 L98 36", None, stroke=g, sw=11)
    d.rect(58, 30, 5, 74, light(g, 0.3), rx=2.5, stroke=None)
    d.circle(64, 24, 6, "pink", sw=1.6)


def skull_bones(d):
    d.shadow_ellipse(66, 100, 38, 9)
    d.line(30, 96, 98, 84, "cream", sw=10)
    d.line(30, 96, 98, 84, "none")
    d.circle(64, 66, 24, "cream")
    d.rect(52, 78, 24, 16, "cream", rx=4)
    d.circle(55, 66, 6, "ink", stroke=None)
    d.circle(73, 66, 6, "ink", stroke=None)
    d.poly([(64, 72), (60, 80), (68, 80)], "ink", stroke=None)


def pine(d, snowy):
    g = "#2f8a5a"
    d.shadow_ellipse(66, 114, 32, 9)
    d.rect(58, 94, 12, 20, "brown", rx=4)
    for y, w in ((34, 26), (56, 34), (80, 42)):
        d.path(rounded_poly_path([(64, y - 26), (64 + w, y + 18), (64 - w, y + 18)], 6), g)
        if snowy:
            d.path("M%d %d L%d %d Q64 %d %d %d Z" % (64 - w * 0.55, y + 2, 64 - w * 0.1, y - 16, y - 22,
                                                    64 + w * 0.55, y + 2), "white", stroke=None)
            d.path("M%d %d Q64 %d %d %d" % (64 - w + 4, y + 16, y + 10, 64 + w - 4, y + 16), None,
                   stroke="white", sw=5)


def ice_crystal(d):
    d.shadow_ellipse(66, 108, 36, 9)
    for x, h, w in ((44, 56, 12), (84, 48, 11), (64, 80, 15)):
        d.poly([(x, 106 - h), (x + w, 106 - h + 14), (x + w, 104), (x - w, 104), (x - w, 106 - h + 14)], "#9fe3ff")
        d.poly([(x, 106 - h + 4), (x + w * 0.4, 106 - h + 16), (x + w * 0.4, 100), (x - w * 0.3, 100),
                (x - w * 0.3, 106 - h + 16)], "white", stroke=None, opacity=0.7)


def snowman(d):
    d.shadow_ellipse(66, 112, 34, 9)
    d.circle(64, 86, 26, "white")
    d.circle(64, 46, 20, "white")
    d.circle(57, 42, 3, "ink", stroke=None)
    d.circle(71, 42, 3, "ink", stroke=None)
    d.poly([(64, 48), (80, 52), (64, 53)], "orange", sw=1.5)
    d.path("M44 60 Q64 70 84 60 L84 66 Q64 76 44 66 Z", "red")
    d.rect(46, 18, 36, 8, "ink", rx=3)
    d.rect(52, 4, 24, 18, "ink", rx=3)
    for y in (78, 92):
        d.circle(64, y, 3, "ink", stroke=None)


def lava_pool(d):
    d.shadow_ellipse(66, 72, 52, 30)
    d.ellipse(64, 66, 52, 30, "#3a2c33", sw=3)
    d.ellipse(64, 66, 42, 22, "lava", stroke="#c43a12", sw=2)
    d.ellipse(58, 60, 26, 10, "yellow", stroke=None, opacity=0.8)
    for x, y, r in ((80, 70, 4), (46, 72, 3), (70, 56, 2.5)):
        d.circle(x, y, r, "#ffe08a", sw=1.2, stroke="#c43a12")


def dead_tree(d):
    c = "#5a4036"
    d.shadow_ellipse(66, 112, 28, 8)
    d.path("M56 112 L58 60 L40 36 M58 70 L78 40 L92 32 M78 40 L80 22 M60 84 L82 74", None, stroke=outline(c), sw=13)
    d.path("M56 112 L58 60 L40 36 M58 70 L78 40 L92 32 M78 40 L80 22 M60 84 L82 74", None, stroke=c, sw=8)


def lava_crystal(d):
    d.shadow_ellipse(66, 108, 34, 9)
    for x, h, w, c in ((46, 52, 11, "#ff6a2b"), (82, 44, 10, "#f7893b"), (64, 74, 14, "#e8475a")):
        d.poly([(x, 106 - h), (x + w, 106 - h + 14), (x + w, 104), (x - w, 104), (x - w, 106 - h + 14)], c)
        d.poly([(x, 106 - h + 5), (x + w * 0.4, 106 - h + 16), (x + w * 0.4, 98), (x - w * 0.2, 98)],
               "yellow", stroke=None, opacity=0.8)


DECOS = {
    "deco_tree": lambda d: tree(d, "#4cb85f"),
    "deco_tree_autumn": lambda d: tree(d, "#f7893b"),
    "deco_bush": bush,
    "deco_rock": lambda d: rock(d, "#9aa6ba"),
    "deco_flowers": flowers,
    "deco_mushroom": mushroom_deco,
    "deco_cactus": cactus,
    "deco_rock_sand": lambda d: rock(d, "#d69a5e"),
    "deco_bones": skull_bones,
    "deco_pine": lambda d: pine(d, False),
    "deco_pine_snow": lambda d: pine(d, True),
    "deco_ice_crystal": ice_crystal,
    "deco_snowman": snowman,
    "deco_rock_snow": lambda d: rock(d, "#b9cde0"),
    "deco_lava_pool": lava_pool,
    "deco_dead_tree": dead_tree,
    "deco_lava_crystal": lava_crystal,
    "deco_rock_basalt": lambda d: rock(d, "#6b5a6e"),
}


def build(root):
    for theme in THEMES:
        for v in (1, 2):
            d = Draw(S, S)
            ground(d, theme, v)
            write(root, "tiles", "ground_%s_%d" % (theme, v), d)
        d = Draw(S, S)
        ground_feature(d, theme)
        write(root, "tiles", "ground_%s_3" % theme, d)
        for name, sides in ROADS.items():
            d = Draw(S, S)
            road(d, theme, sides)
            write(root, "tiles", "road_%s_%s" % (theme, name), d)
    for name, f in (("pad_gun_point", pad_gun_point), ("pad_waiting_slot", lambda d: pad_waiting_slot(d, False)),
                    ("pad_waiting_slot_locked", lambda d: pad_waiting_slot(d, True)),
                    ("road_portal", road_portal), ("road_gate", road_gate)):
        d = Draw(S, S)
        f(d)
        write(root, "tiles", name, d)
    d = Draw(256, 256, sw=3)
    pad_big_gun(d)
    write(root, "tiles", "pad_big_gun", d)
    for name, f in DECOS.items():
        d = Draw(S, S)
        f(d)
        write(root, "tiles", name, d)
