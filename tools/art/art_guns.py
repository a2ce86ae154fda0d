"""Turrets (top-down, barrel up), their bases, gun packages and loot boxes."""
import math
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write

KIND = {1: "blue", 2: "orange", 3: "cyan", 4: "green", 5: "red", 6: "purple"}
KIND_NAME = {1: "rifle", 2: "twin", 3: "frost", 4: "venom", 5: "mortar", 6: "laser"}
# Rank trims: iron, bronze, silver, gold.
TRIM = {1: "#9aa6ba", 2: "#d98e4c", 3: "#cfe6f5", 4: "#f6c12e"}
RANKS = (1, 2, 3, 4)


def pips(d, rank, cy=104, cx=64):
    """Rank pips at the back of a head: one dot per rank in the rank's trim."""
    gap = 11
    x0 = cx - gap * (rank - 1) / 2
    for i in range(rank):
        d.circle(x0 + gap * i, cy, 4.2, TRIM[rank], sw=1.8)


def barrel(d, x, y, w, h, rank, metal="iron"):
    d.rect(x, y, w, h, metal, rx=w / 2.6)
    d.rect(x + w * 0.22, y + 3, w * 0.22, h - 8, light(P[metal], 0.3), rx=1.5, stroke=None)
    d.rect(x - 1.5, y - 1, w + 3, 7, TRIM[rank], rx=3, sw=1.8)


def head_rifle(d, rank):
    k = P[KIND[1]]
    d.shadow_path(rounded_poly_path([(36, 40), (96, 40), (96, 100), (36, 100)], 16))
    top = 10 - 3 * rank
    barrel(d, 55, top, 18, 58 - top, rank)
    if rank >= 3:
        # a scope along the barrel
        d.rect(74, 24, 10, 26, "slate", rx=4, sw=2)
        d.circle(79, 26, 4, "cyan", sw=1.6)
    if rank >= 4:
        d.rect(50, top + 8, 28, 7, TRIM[4], rx=3, sw=1.8)
    if rank >= 2:
        for x in (25, 91):
            d.rect(x, 50, 12, 34, TRIM[rank], rx=5)
    if rank >= 4:
        d.poly([(34, 44), (20, 30), (26, 54)], TRIM[4])
        d.poly([(94, 44), (108, 30), (102, 54)], TRIM[4])
    d.rect(32, 36, 64, 62, k, rx=16)
    d.rect(38, 41, 52, 20, light(k, 0.3), rx=10, stroke=None)
    d.circle(64, 66, 14, TRIM[rank])
    d.circle(64, 66, 7, dark(k, 0.45), stroke=None)
    d.circle(61, 63, 2.5, light(TRIM[rank], 0.6), stroke=None)
    pips(d, rank, cy=88)


def head_twin(d, rank):
    k = P[KIND[2]]
    n = rank + 1
    d.shadow_circle(67, 74, 32)
    w = 8
    span = n * w + (n - 1) * 2
    x0 = 64 - span / 2
    for i in range(n):
        d.rect(x0 + i * (w + 2), 8, w, 52, "iron", rx=3, sw=1.8)
        d.rect(x0 + i * (w + 2) + 2, 12, 2, 40, "steel", rx=1, stroke=None)
    for y in (14, 34):
        d.rect(x0 - 4, y, span + 8, 8, TRIM[rank], rx=4, sw=2)
    if rank >= 3:
        d.rect(44, 92, 40, 18, "brown", rx=5)
        d.rect(48, 102, 32, 4, "tan", rx=2, stroke=None)
    d.circle(64, 72, 30, k)
    d.path("M40 64 A26 26 0 0 1 88 64 L80 64 A18 18 0 0 0 48 64 Z", light(k, 0.3), stroke=None)
    d.circle(64, 72, 13, TRIM[rank])
    for a in range(0, 360, 60):
        d.circle(64 + 7.5 * math.cos(math.radians(a)), 72 + 7.5 * math.sin(math.radians(a)), 2.2,
                 dark(TRIM[rank], 0.45), stroke=None)
    if rank >= 4:
        d.poly(star_pts(64, 72, 6, 3, 5), "white", sw=1.2)
    pips(d, rank, cy=93)


def head_frost(d, rank):
    k = P[KIND[3]]
    hexa = regular(64, 70, 30, 6, start=-90)
    d.shadow_path(rounded_poly_path([(x + 3, y + 5) for x, y in hexa], 7))
    # claws
    for s in (-1, 1):
        d.path("M%d 52 L%d 18 L%d 14 L%d 48 Z" % (64 + s * 12, 64 + s * 20, 64 + s * 13, 64 + s * 4),
               TRIM[rank], sw=2)
    if rank >= 3:
        for s in (-1, 1):
            d.poly([(64 + s * 30, 56), (64 + s * 40, 34), (64 + s * 34, 60)], "#bfefff", sw=2)
    c = 1 + 0.12 * (rank - 1)
    d.poly([(64, 6 - 4 * (rank - 1)), (64 + 9 * c, 26), (64, 46), (64 - 9 * c, 26)], "#bfefff", sw=2.2)
    d.poly([(64, 10 - 4 * (rank - 1)), (64 + 4 * c, 26), (64, 30)], "white", stroke=None)
    d.path(rounded_poly_path(hexa, 7), k)
    d.path(rounded_poly_path(regular(64, 70, 22, 6, start=-90), 5), light(k, 0.35), stroke=None)
    for a in (0, 60, 120):
        dx, dy = 13 * math.cos(math.radians(a + 90)), 13 * math.sin(math.radians(a + 90))
        d.line(64 - dx, 70 - dy, 64 + dx, 70 + dy, "white", sw=3.2)
    d.circle(64, 70, 5.5, TRIM[rank], sw=1.8)
    if rank >= 2:
        for s in (-1, 1):
            d.rect(64 + s * 34 - 4, 66, 8, 20, TRIM[rank], rx=4, sw=1.8)
    pips(d, rank, cy=93)


def head_venom(d, rank):
    k = P[KIND[4]]
    d.shadow_circle(67, 77, 29)
    if rank >= 2:
        r = 10 + rank
        for s in (-1, 1):
            d.circle(64 + s * 32, 82, r, "lime")
            d.circle(64 + s * 32, 82, r - 5, light(P["lime"], 0.35), stroke=None)
            d.rect(64 + s * 32 - 4, 82 - r - 3, 8, 6, TRIM[rank], rx=2, sw=1.6)
    # neck and nozzle
    d.rect(55, 24, 18, 30, "iron", rx=5)
    d.path("M50 24 L54 8 L74 8 L78 24 Z", TRIM[rank])
    d.rect(58, 6, 12, 6, dark(k, 0.3), rx=3, sw=1.6)
    d.circle(64, 74, 28, "slate")
    d.circle(64, 74, 22, k)
    d.path("M44 70 A20 20 0 0 1 84 70 Z", light(k, 0.3), stroke=None)
    for x, y, r in ((56, 80, 4), (70, 70, 3), (66, 86, 2.5), (55, 66, 2.2)):
        d.circle(x, y, r, light(k, 0.55), stroke=None)
    d.circle(64, 74, 28, "none", stroke=TRIM[rank], sw=3.5)
    if rank >= 4:
        for x in (44, 84):
            d.circle(x, 54, 4, TRIM[4], sw=1.5)
    pips(d, rank, cy=91)


def head_mortar(d, rank):
    k = P[KIND[5]]
    n = {1: 2, 2: 3, 3: 4, 4: 4}[rank]
    w = 14
    span = n * w + (n - 1) * 3
    bx0, bx1 = min(34, 64 - span / 2 - 6), max(94, 64 + span / 2 + 6)
    d.shadow_rect(bx0 + 3, 48, bx1 - bx0, 58, rx=12)
    x0 = 64 - span / 2
    for i in range(n):
        x = x0 + i * (w + 3)
        d.rect(x, 26, w, 30, "white", rx=4, sw=2)
        d.path("M%s 28 Q%s 6 %s 28 Z" % (x, x + w / 2, x + w), k if rank < 4 else TRIM[4], sw=2)
    d.rect(bx0, 42, bx1 - bx0, 58, k, rx=12)
    d.rect(bx0 + 6, 47, bx1 - bx0 - 12, 14, light(k, 0.3), rx=6, stroke=None)
    for i in range(n):
        x = x0 + i * (w + 3)
        d.circle(x + w / 2, 70, 5, dark(k, 0.5), stroke=None)
    d.rect(bx0 + 8, 79, bx1 - bx0 - 16, 6, TRIM[rank], rx=3, sw=1.6)
    if rank >= 3:
        for s in (-1, 1):
            x = 64 + s * ((bx1 - bx0) / 2) - (8 if s > 0 else 0)
            d.rect(x, 56, 8, 30, TRIM[rank], rx=3, sw=1.6)
    pips(d, rank, cy=92)


def head_laser(d, rank):
    k = P[KIND[6]]
    d.shadow_circle(67, 75, 31)
    if rank >= 3:
        for s in (-1, 1):
            d.path("M%d 62 L%d 30 L%d 28 L%d 58 Z" % (64 + s * 24, 64 + s * 20, 64 + s * 14, 64 + s * 14),
                   TRIM[rank], sw=2)
    d.rect(58, 8, 12, 50, "iron", rx=4)
    for i in range(rank):
        d.rect(55, 40 - i * 9, 18, 6, TRIM[rank], rx=3, sw=1.6)
    d.circle(64, 10, 8, "pink")
    d.circle(62, 8, 3, light(P["pink"], 0.6), stroke=None)
    d.circle(64, 72, 30, k)
    d.circle(64, 72, 21, light(k, 0.25), stroke="auto", sw=2)
    d.circle(64, 72, 11, "pink")
    d.circle(61, 69, 4, light(P["pink"], 0.6), stroke=None)
    if rank >= 2:
        d.circle(64, 72, 26, "none", stroke=TRIM[rank], sw=3)
    if rank >= 4:
        for x in (40, 88):
            d.poly(star_pts(x, 96, 6, 3, 4), TRIM[4], sw=1.4)
    pips(d, rank, cy=95)


HEADS = {1: head_rifle, 2: head_twin, 3: head_frost, 4: head_venom, 5: head_mortar, 6: head_laser}


def gun_base(d, gid):
    k = P[KIND[gid]]
    pts = regular(64, 64, 50, 8, start=-67.5)
    d.shadow_path(rounded_poly_path([(x + 3, y + 6) for x, y in pts], 12))
    d.path(rounded_poly_path(pts, 12), "slate")
    d.path(rounded_poly_path(regular(64, 64, 44, 8, start=-67.5), 9), "iron", stroke=None)
    d.circle(64, 64, 34, dark(k, 0.35), stroke=outline(k), sw=2)
    d.circle(64, 64, 28, "slate", stroke=None)
    for x, y in regular(64, 64, 41, 4, start=-45):
        d.circle(x, y, 4, "steel", sw=1.6)


def package(d, gid):
    k = P[KIND[gid]]
    d.shadow_rect(14, 18, 104, 104, rx=16)
    d.rect(10, 10, 104, 104, "tan", rx=16, sw=3)
    d.rect(10, 10, 104, 104, "none", rx=16, stroke="brown", sw=3)
    for y in (36, 62, 88):
        d.line(16, y, 108, y, dark(P["tan"], 0.2), sw=2)
    d.rect(10, 10, 104, 104, "none", rx=16, stroke=outline(P["tan"]), sw=3)
    for x, y in ((22, 22), (102, 22), (22, 102), (102, 102)):
        d.circle(x, y, 4.5, "steel", sw=1.6)
    d.circle(62, 62, 40, dark(k, 0.1))
    d.circle(62, 62, 34, light(k, 0.2), stroke=None)
    d.begin("translate(62 62) scale(0.56) translate(-64 -64)")
    HEADS[gid](d, 1)
    d.end()


def package_border(d, rank):
    c = TRIM[rank]
    d.rect(4, 4, 120, 120, "none", rx=20, stroke=outline(c), sw=10)
    d.rect(4, 4, 120, 120, "none", rx=20, stroke=c, sw=6)
    d.rect(4, 4, 120, 120, "none", rx=20, stroke=light(c, 0.4), sw=1.5)
    for i, (x, y) in enumerate(((10, 10), (118, 10), (10, 118), (118, 118))):
        if rank >= 3:
            d.poly(star_pts(x, y, 9, 4, 4 if rank == 3 else 5), c, stroke=outline(c), sw=1.8)
        else:
            d.circle(x, y, 6 + rank, c, stroke=outline(c), sw=1.8)


def package_border2(d, rank):
    """Drawn in light greys only: the game tints it with the gun kind's colour."""
    d.rect(12, 12, 104, 104, "none", rx=14, stroke="#9a9a9a", sw=6)
    d.rect(12, 12, 104, 104, "none", rx=14, stroke="#ffffff", sw=3)
    n = rank
    gap = 12
    x0 = 64 - gap * (n - 1) / 2
    for i in range(n):
        d.poly(star_pts(x0 + i * gap, 116, 7, 3, 5), "#ffffff", stroke="#8c8c8c", sw=1.4)


BOX = {"common": ("brown", "tan", "#9aa6ba"), "rare": ("blue", "cyan", "#cfe6f5"), "epic": ("purple", "pink", "#f6c12e")}


def loot_box(d, kind, opened):
    body, accent, metal = BOX[kind]
    b = P[body]
    d.shadow_ellipse(96, 170, 78, 14)
    # box front (3/4 view)
    d.rect(26, 84, 140, 84, b, rx=14, sw=3)
    d.rect(34, 92, 124, 20, light(b, 0.2), rx=8, stroke=None)
    for x in (56, 136):
        d.rect(x - 7, 84, 14, 84, metal, sw=2)
    if opened:
        # lid flipped back, light pouring out
        d.path("M40 80 L26 14 Q96 0 166 14 L152 80 Z", b, sw=3)
        d.path("M50 76 L40 24 Q96 12 152 24 L142 76 Z", dark(b, 0.5), stroke=None)
        d.path("M40 80 L26 14 Q96 0 166 14 L152 80 Z", "none", stroke=outline(b), sw=3)
        d.rect(24, 8, 144, 12, metal, rx=6, sw=2)
        d.glow(96, 80, 70, "#ffe66b", steps=4, peak=0.55, ry=50)
        d.ellipse(96, 88, 66, 14, "#fff6c8", stroke="#f6b828", sw=2.5)
        for x, y, r in ((66, 44, 6), (124, 34, 7), (98, 16, 5), (150, 62, 4), (42, 62, 4)):
            d.poly(star_pts(x, y, r * 2, r * 0.7, 4), "white", stroke="#f6b828", sw=1.2)
    else:
        d.path("M22 92 L22 70 Q22 40 56 38 L136 38 Q170 40 170 70 L170 92 Z", b, sw=3)
        d.path("M32 70 Q34 48 58 46 L134 46 Q158 48 160 70 Z", light(b, 0.25), stroke=None)
        for x in (56, 136):
            d.rect(x - 7, 38, 14, 54, metal, sw=2)
        d.rect(20, 84, 152, 12, dark(b, 0.15), rx=6, sw=2.5)
        # lock
        d.rect(80, 80, 32, 36, metal, rx=8, sw=2.5)
        d.circle(96, 94, 5, outline(metal), stroke=None)
        d.rect(94, 96, 4, 10, outline(metal), stroke=None)
        if kind == "epic":
            d.poly(star_pts(96, 62, 14, 6, 5), "gold", sw=2)
        elif kind == "rare":
            d.poly([(96, 50), (108, 62), (96, 74), (84, 62)], "cyan", sw=2)


def rank_aura(d, rank):
    """Top ranks shine: a soft disc of the rank's trim behind the head."""
    if rank >= 3:
        d.glow(64, 64, 62, TRIM[rank], steps=4, peak=0.35 if rank == 3 else 0.55)


def build(root):
    for gid, f in HEADS.items():
        for rank in RANKS:
            d = Draw(128, 128)
            rank_aura(d, rank)
            f(d, rank)
            write(root, "guns", "gun_%d_%d" % (gid, rank), d)
        d = Draw(128, 128)
        gun_base(d, gid)
        write(root, "guns", "gun_base_%d" % gid, d)
        d = Draw(128, 128)
        package(d, gid)
        write(root, "packages", "package_%d" % gid, d)
    for rank in RANKS:
        d = Draw(128, 128)
        package_border(d, rank)
        write(root, "packages", "package_border_%d" % rank, d)
        d = Draw(128, 128)
        package_border2(d, rank)
        write(root, "packages", "package_border2_%d" % rank, d)
    for kind in BOX:
        for opened in (False, True):
            d = Draw(192, 192, sw=3)
            loot_box(d, kind, opened)
            write(root, "packages", "box_%s_%s" % (kind, "open" if opened else "closed"), d)
    build_bigun(root)


# -- the big gun: a heavy twin cannon on a round turret, five ranks ------------
BIG_TRIM = {1: "#9aa6ba", 2: "#d98e4c", 3: "#cfe6f5", 4: "#f6c12e", 5: "#c59bff"}
BIG_BODY = {1: "#5b6780", 2: "#6a5a8a", 3: "#3a6fb0", 4: "#b8432f", 5: "#5a2f8a"}


def bigun_base(d, rank):
    t, b = BIG_TRIM[rank], BIG_BODY[rank]
    d.shadow_circle(134, 140, 108)
    pts = regular(128, 128, 108, 12, start=-75)
    d.path(rounded_poly_path(pts, 14), "slate", sw=4)
    d.circle(128, 128, 92, dark(b, 0.2), stroke=outline(b), sw=3)
    d.circle(128, 128, 80, b, stroke=None)
    d.circle(128, 128, 80, "none", stroke=t, sw=6)
    for x, y in regular(128, 128, 98, 12, start=-75):
        d.circle(x, y, 5, t, sw=2)
    for i in range(rank):
        a = math.radians(90 + (i - (rank - 1) / 2) * 16)
        d.poly(star_pts(128 + 66 * math.cos(a), 128 + 66 * math.sin(a), 9, 4, 5), t, sw=1.8)


def bigun_barrel(d, rank):
    t, b = BIG_TRIM[rank], BIG_BODY[rank]
    d.shadow_circle(134, 140, 60)
    n = 1 if rank == 1 else 2
    xs = [128] if n == 1 else [102, 154]
    length = 100 + rank * 8
    for x in xs:
        w = 44 if n == 1 else 36
        d.rect(x - w / 2, 128 - length, w, length, "iron", rx=10, sw=3)
        d.rect(x - w / 2 + 6, 128 - length + 10, 6, length - 30, "steel", rx=3, stroke=None)
        d.rect(x - w / 2 - 5, 128 - length - 2, w + 10, 18, t, rx=7, sw=2.5)
        d.rect(x - w / 2 - 2, 128 - length * 0.55, w + 4, 12, t, rx=5, sw=2)
        d.ellipse(x, 128 - length + 6, w / 2 - 3, 4, "ink", stroke=None)
    if rank >= 4:
        for s in (-1, 1):
            d.poly([(128 + s * 54, 110), (128 + s * 86, 70), (128 + s * 76, 124)], t, sw=2.5)
    d.circle(128, 132, 58, b, sw=3.5)
    d.path("M80 118 A50 50 0 0 1 176 118 L160 118 A34 34 0 0 0 96 118 Z", light(b, 0.3), stroke=None)
    d.circle(128, 132, 30, t, sw=3)
    d.circle(128, 132, 16, dark(b, 0.4), stroke=None)
    if rank >= 5:
        d.poly([(128, 114), (140, 132), (128, 150), (116, 132)], "#f0e0ff", sw=2)
    for x, y in regular(128, 132, 46, 6, start=-90):
        d.circle(x, y, 4.5, t, sw=1.6)


def bigun_muzzle(d):
    d.glow(64, 64, 62, "yellow", steps=4, peak=0.6)
    d.poly(star_pts(64, 64, 60, 22, 8), "orange", stroke=None)
    d.poly(star_pts(64, 64, 40, 16, 8, start=-67), "yellow", stroke=None)
    d.circle(64, 64, 16, "white", stroke=None)


def build_bigun(root):
    for r in BIG_TRIM:
        for name, f in (("bigun_base_%d", bigun_base), ("bigun_barrel_%d", bigun_barrel)):
            d = Draw(256, 256, sw=3)
            f(d, r)
            write(root, "bigun", name % r, d)
        d = Draw(256, 256, sw=3)
        d.begin("translate(128 150) scale(0.82) translate(-128 -128)")
        bigun_base(d, r)
        d.end()
        d.begin("translate(128 122) scale(0.82) translate(-128 -128)")
        bigun_barrel(d, r)
        d.end()
        write(root, "bigun", "bigun_%d" % r, d)
    d = Draw(128, 128)
    bigun_muzzle(d)
    write(root, "bigun", "bigun_muzzle_flash", d)
