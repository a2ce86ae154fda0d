"""Enemies and bosses: 3/4 front view (walking towards the player), shadow at the feet."""
import math
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write


def eyes(d, cx, cy, gap, r, angry=False, pupil="ink"):
    for s in (-1, 1):
        x = cx + s * gap
        d.ellipse(x, cy, r, r * 1.15, "white", stroke=P["ink"], sw=2)
        d.ellipse(x + s * -r * 0.15, cy + r * 0.2, r * 0.55, r * 0.65, pupil, stroke=None)
        d.circle(x - r * 0.25, cy - r * 0.2, r * 0.22, "white", stroke=None)
        if angry:
            d.line(x - s * r * 1.1, cy - r * 1.5, x + s * r * 0.9, cy - r * 0.9, "ink", sw=max(3, r * 0.45))


def mouth(d, cx, cy, w, teeth=False):
    d.path("M%s %s Q%s %s %s %s Z" % (cx - w, cy, cx, cy + w * 0.9, cx + w, cy), "#7a2534", stroke=P["ink"], sw=2)
    if teeth:
        d.poly([(cx - w * 0.6, cy + 0.5), (cx - w * 0.35, cy + w * 0.35), (cx - w * 0.1, cy + 0.5)], "white", stroke=None)
        d.poly([(cx + w * 0.6, cy + 0.5), (cx + w * 0.35, cy + w * 0.35), (cx + w * 0.1, cy + 0.5)], "white", stroke=None)


def slime(d, c, crown=False, s=1.0):
    d.begin("translate(64 64) scale(%s) translate(-64 -64)" % s)
    d.shadow_ellipse(64, 108, 44, 10)
    d.path("M18 100 Q14 70 34 48 Q50 28 64 28 Q78 28 94 48 Q114 70 110 100 Q64 110 18 100 Z", c, sw=3)
    d.path("M30 62 Q40 40 60 36 Q46 46 40 66 Z", light(P.get(c, c), 0.45), stroke=None)
    d.path("M22 96 Q64 106 106 96 L108 100 Q64 112 20 100 Z", dark(P.get(c, c), 0.2), stroke=None)
    eyes(d, 64, 70, 15, 9, angry=crown)
    mouth(d, 64, 86, 8, teeth=crown)
    if crown:
        d.path("M40 40 L44 14 L54 28 L64 8 L74 28 L84 14 L88 40 Z", "gold", sw=2.5)
        d.circle(64, 30, 4, "red", sw=1.5)
    d.end()


def mushroom(d):
    d.shadow_ellipse(64, 110, 34, 8)
    for s in (-1, 1):
        d.ellipse(64 + s * 14, 106, 10, 6, "brown")
    d.rect(40, 56, 48, 50, "cream", rx=18, sw=3)
    eyes(d, 64, 76, 11, 7)
    mouth(d, 64, 90, 6)
    d.path("M14 62 Q14 18 64 16 Q114 18 114 62 Q64 72 14 62 Z", "red", sw=3)
    for x, y, r in ((42, 36, 8), (70, 28, 7), (94, 46, 7), (60, 52, 5), (28, 54, 4)):
        d.circle(x, y, r, "white", stroke=None)


def scarab(d, sh="#2ba89b", belly="gold"):
    d.shadow_ellipse(64, 108, 44, 10)
    for s in (-1, 1):
        for i, y in enumerate((60, 76, 92)):
            d.path("M%d %d L%d %d L%d %d" % (64 + s * 30, y, 64 + s * 48, y - 6 + i * 6, 64 + s * 52, y + 8), None,
                   stroke="ink", sw=5)
    d.ellipse(64, 64, 38, 40, sh, sw=3)
    d.line(64, 28, 64, 100, dark(sh, 0.4), sw=3)
    d.ellipse(48, 52, 10, 16, light(sh, 0.4), stroke=None)
    d.ellipse(80, 52, 6, 12, light(sh, 0.3), stroke=None)
    d.ellipse(64, 96, 22, 14, belly, sw=3)
    for s in (-1, 1):
        d.path("M%d 104 Q%d 118 %d 116" % (64 + s * 10, 64 + s * 18, 64 + s * 4), None, stroke="ink", sw=4)
    eyes(d, 64, 94, 9, 5)


def yeti(d, fur="#f4f8fb", face="#7cb8e8", angry=False):
    d.shadow_ellipse(64, 112, 40, 9)
    for s in (-1, 1):
        d.ellipse(64 + s * 16, 106, 12, 7, "#cfe0ee")
        d.ellipse(64 + s * 38, 74, 12, 22, fur)
    d.path("M26 100 Q20 40 64 24 Q108 40 102 100 Q64 110 26 100 Z", fur, stroke="#7d93ab", sw=3)
    for x, y in ((40, 34), (64, 24), (88, 34)):
        d.poly([(x - 8, y + 6), (x, y - 6), (x + 8, y + 6)], fur, stroke=None)
    d.ellipse(64, 64, 24, 20, face, sw=2.5)
    eyes(d, 64, 60, 10, 6, angry=angry)
    mouth(d, 64, 72, 8, teeth=True)
    d.ellipse(64, 90, 16, 8, "#dbe7f1", stroke=None)


def imp(d, c="#ff6a2b"):
    d.shadow_ellipse(64, 110, 34, 8)
    d.path("M64 14 Q76 26 72 38 Q84 30 82 18 Q96 36 84 50 L44 50 Q32 36 46 18 Q44 30 56 38 Q52 26 64 14 Z",
           "yellow", stroke="#e05a10", sw=2.5)
    for s in (-1, 1):
        d.poly([(64 + s * 26, 46), (64 + s * 40, 20), (64 + s * 34, 50)], "cream", sw=2)
        d.ellipse(64 + s * 16, 104, 10, 6, dark(c, 0.35))
        d.ellipse(64 + s * 34, 80, 8, 13, c)
    d.circle(64, 70, 34, c, sw=3)
    d.path("M38 62 Q44 42 64 40 Q50 48 46 66 Z", light(c, 0.4), stroke=None)
    eyes(d, 64, 68, 13, 7.5, angry=True, pupil="#5a1010")
    mouth(d, 64, 84, 9, teeth=True)


def bat(d):
    c = "#9b5de5"
    d.shadow_ellipse(64, 110, 30, 7)
    for s in (-1, 1):
        d.path("M%d 60 Q%d 30 %d 30 Q%d 46 %d 54 Q%d 56 %d 66 Q%d 64 %d 76 Z" % (
            64 + s * 18, 64 + s * 40, 64 + s * 60, 64 + s * 56, 64 + s * 58, 64 + s * 48, 64 + s * 50,
            64 + s * 36, 64 + s * 22), dark(c, 0.2), sw=2.5)
        d.poly([(64 + s * 10, 42), (64 + s * 24, 20), (64 + s * 24, 46)], c, sw=2.5)
    d.circle(64, 62, 26, c, sw=3)
    d.path("M44 56 Q48 42 62 40 Q52 48 50 60 Z", light(c, 0.4), stroke=None)
    eyes(d, 64, 60, 10, 7, pupil="#c0134e")
    d.path("M56 74 L60 80 L64 74 L68 80 L72 74", None, stroke="ink", sw=2.5)
    d.ellipse(64, 96, 8, 5, dark(c, 0.3))


def mini(d):
    c = "#f15bb5"
    d.shadow_ellipse(64, 98, 24, 6)
    d.poly(star_pts(64, 74, 30, 20, 9), dark(c, 0.15), sw=2.5)
    d.circle(64, 74, 20, c, sw=2.5)
    eyes(d, 64, 72, 7, 5)
    d.path("M58 82 Q64 86 70 82", None, stroke="ink", sw=2.5)
    for s in (-1, 1):
        d.line(64 + s * 8, 96, 64 + s * 12, 102, "ink", sw=4)


def golem(d, c, crystal, s=1.0):
    d.begin("translate(64 64) scale(%s) translate(-64 -64)" % s)
    d.shadow_ellipse(64, 112, 48, 10)
    for k in (-1, 1):
        d.path(rounded_poly_path([(64 + k * 34, 44), (64 + k * 56, 58), (64 + k * 54, 96), (64 + k * 38, 98)], 8), dark(c, 0.1), sw=3)
        d.rect(64 + k * 18 - 12, 92, 24, 18, dark(c, 0.2), rx=6)
    d.path(rounded_poly_path([(28, 46), (50, 24), (80, 24), (100, 46), (96, 98), (32, 98)], 12), c, sw=3)
    d.path(rounded_poly_path([(38, 48), (54, 32), (74, 32), (60, 46)], 6), light(c, 0.3), stroke=None)
    for x, y in ((44, 82), (84, 74), (70, 90)):
        d.circle(x, y, 4, dark(c, 0.25), stroke=None)
    d.poly([(64, 28), (74, 6), (80, 30)], crystal, sw=2.5)
    d.poly([(50, 30), (46, 12), (58, 28)], crystal, sw=2.5)
    eyes(d, 64, 58, 13, 6.5, angry=True, pupil=crystal)
    d.rect(50, 72, 28, 8, "ink", rx=4, stroke=None)
    d.end()


def boss_scarab(d):
    d.begin("translate(96 96) scale(1.45) translate(-64 -64)")
    scarab(d, sh="#6a2fa8", belly="#f6b828")
    d.end()
    for s in (-1, 1):
        d.poly([(96 + s * 20, 150), (96 + s * 34, 182), (96 + s * 6, 160)], "#3a2c33", sw=2.5)
    d.path("M56 38 L62 14 L76 28 L96 8 L116 28 L130 14 L136 38 Z", "gold", sw=3)
    d.circle(96, 30, 5, "red", sw=1.6)


def boss_yeti(d):
    d.begin("translate(96 100) scale(1.45) translate(-64 -64)")
    yeti(d, fur="#d7ecff", face="#3a86ff", angry=True)
    d.end()
    d.path("M66 40 L72 14 L84 28 L96 6 L108 28 L120 14 L126 40 Z", "#9fe3ff", sw=3)


def boss_imp(d):
    d.begin("translate(96 100) scale(1.45) translate(-64 -64)")
    imp(d, c="#c8283a")
    d.end()
    for s in (-1, 1):
        d.poly([(96 + s * 36, 40), (96 + s * 70, 6), (96 + s * 54, 52)], "#3a2c33", sw=3)


def brute(d):
    """A squat horned ogre: big shoulders, tusks, tiny angry eyes."""
    c = "#e6785a"
    d.shadow_ellipse(64, 112, 46, 10)
    for s in (-1, 1):
        d.ellipse(64 + s * 20, 106, 13, 8, dark(c, 0.35))
        d.circle(64 + s * 42, 70, 16, c, sw=3)
        d.circle(64 + s * 44, 86, 9, dark(c, 0.15), sw=2.5)
        d.poly([(64 + s * 22, 34), (64 + s * 36, 10), (64 + s * 34, 38)], "cream", sw=2.5)
    d.path(rounded_poly_path([(28, 44), (100, 44), (106, 104), (22, 104)], 20), c, sw=3)
    d.path(rounded_poly_path([(36, 50), (70, 50), (50, 62), (34, 70)], 8), light(c, 0.35), stroke=None)
    d.rect(38, 78, 52, 20, dark(c, 0.25), rx=10, stroke=None)
    eyes(d, 64, 64, 13, 6, angry=True, pupil="#5a1010")
    d.path("M46 84 Q64 96 82 84", None, stroke="ink", sw=3)
    for s in (-1, 1):
        d.poly([(64 + s * 12, 88), (64 + s * 16, 76), (64 + s * 7, 87)], "white", sw=1.6)


def runner(d):
    """A fast yellow bird on long legs, leaning into its sprint."""
    c = "#ffd23f"
    d.shadow_ellipse(64, 112, 34, 8)
    for s in (-1, 1):
        d.path("M%d 88 L%d 108 L%d 110" % (64 + s * 10, 64 + s * 14, 64 + s * 22), None, stroke="orange", sw=5)
    d.path("M30 40 Q20 24 34 16 Q36 30 44 34 Z", "orange", sw=2.5)
    d.ellipse(64, 64, 34, 32, c, sw=3)
    d.path("M36 58 Q40 38 60 34 Q46 44 44 62 Z", light(c, 0.5), stroke=None)
    for s in (-1, 1):
        d.path("M%d 62 Q%d 76 %d 90 Q%d 80 %d 66 Z" % (64 + s * 30, 64 + s * 48, 64 + s * 40, 64 + s * 34,
                                                      64 + s * 30), "orange", sw=2.5)
    eyes(d, 64, 58, 12, 7.5)
    d.poly([(56, 72), (72, 72), (64, 86)], "orange", sw=2.5)
    for i in range(3):
        d.line(12, 50 + i * 12, 24, 50 + i * 12, "white", sw=4, opacity=0.8)


def drone(d):
    """A hovering robot eye with two rotors."""
    c = "#5e8cff"
    d.shadow_ellipse(64, 114, 28, 6)
    for s in (-1, 1):
        d.line(64 + s * 18, 44, 64 + s * 40, 30, "iron", sw=6)
        d.ellipse(64 + s * 42, 28, 20, 5, "#cfe6f5", sw=2, opacity=0.9)
        d.circle(64 + s * 42, 28, 4, "slate", sw=1.6)
    d.circle(64, 66, 32, c, sw=3)
    d.path("M38 58 Q42 40 62 36 Q48 46 46 62 Z", light(c, 0.45), stroke=None)
    d.rect(28, 62, 72, 10, dark(c, 0.25), rx=5, stroke=None)
    d.circle(64, 66, 15, "slate", sw=2.5)
    d.circle(64, 66, 9, "red", stroke=None)
    d.circle(61, 63, 3, "white", stroke=None)
    d.path("M50 98 L44 108 M78 98 L84 108", None, stroke="iron", sw=4)
    d.ellipse(64, 100, 10, 5, "cyan", stroke=None, opacity=0.8)


def wasp(d):
    """A striped wasp with glassy wings and a stinger."""
    c = "#f15bb5"
    d.shadow_ellipse(64, 114, 28, 6)
    for s in (-1, 1):
        d.ellipse(64 + s * 28, 40, 24, 14, "#f3f8ff", stroke="#9aa6ba", sw=2, opacity=0.85,
                  transform="rotate(%d %d 40)" % (-30 * s, 64 + s * 28))
    d.poly([(64, 112), (58, 98), (70, 98)], "ink", stroke=None)
    d.ellipse(64, 82, 20, 22, c, sw=3)
    for y in (76, 88):
        d.rect(45, y, 38, 6, "ink", rx=3, stroke=None)
    d.circle(64, 52, 20, dark(c, 0.1), sw=3)
    d.path("M48 46 Q52 36 62 34 Q54 40 52 50 Z", light(c, 0.45), stroke=None)
    eyes(d, 64, 52, 8, 6, angry=True)
    for s in (-1, 1):
        d.path("M%d 34 Q%d 22 %d 18" % (64 + s * 6, 64 + s * 10, 64 + s * 18), None, stroke="ink", sw=3)
        d.circle(64 + s * 18, 18, 3.5, "ink", stroke=None)


ENEMIES = {"enemy_1": lambda d: slime(d, "#6cc04a"), "enemy_2": brute, "enemy_3": runner, "enemy_4": drone,
           "enemy_5": lambda d: scarab(d, sh="#9b5de5", belly="#ffd23f"), "enemy_6": wasp, "enemy_mini": mini,
           "enemy_mushroom": mushroom, "enemy_yeti": yeti, "enemy_imp": imp, "enemy_bat": bat,
           "enemy_scarab": scarab}
BOSSES = {"boss_1": lambda d: (d.begin("translate(32 40)"), slime(d, "#4aa63f", crown=True, s=1.45), d.end()),
          "boss_2": boss_scarab, "boss_3": boss_yeti, "boss_4": boss_imp,
          "boss_golem": lambda d: (d.begin("translate(32 40)"), golem(d, "#8a97ad", "#5ed3f3", s=1.45), d.end())}


def build(root):
    for table, size in ((ENEMIES, 128), (BOSSES, 192)):
        for name, f in table.items():
            d = Draw(size, size, sw=3 if size > 128 else 2.5)
            f(d)
            write(root, "enemies", name, d)
            # the hit flash: a white silhouette drawn over the enemy for a moment
            d = Draw(size, size, sw=3 if size > 128 else 2.5, mono="#ffffff")
            f(d)
            write(root, "enemies", name + "_flash", d)
