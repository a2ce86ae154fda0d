"""Icons (96 x 96): currencies, boosts, boxes, cards, buttons' pictograms, abilities, skills."""
import math
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write
import art_guns
from art_board import lock_shape

C = 48


def disc(d, c, r=42):
    d.shadow_circle(C + 2, C + 4, r)
    d.circle(C, C, r, c, sw=3)
    d.path("M%d %d A%d %d 0 0 1 %d %d" % (C - r + 8, C - 4, r - 8, r - 8, C + 4, C - r + 8), None,
           stroke=light(P.get(c, c), 0.45), sw=5, opacity=0.9)


def gold(d):
    d.shadow_circle(C + 2, C + 5, 38)
    for dy in (10, 5):
        d.ellipse(C, C + dy, 38, 34, dark(P["gold"], 0.15), stroke=outline(P["gold"]), sw=3)
    d.ellipse(C, C, 38, 34, "gold", stroke=outline(P["gold"]), sw=3)
    d.ellipse(C, C, 28, 24, "yellow", stroke=dark(P["gold"], 0.2), sw=2.5)
    d.rect(C - 6, C - 14, 12, 28, dark(P["gold"], 0.12), rx=5, stroke=None)
    d.path("M24 38 A26 22 0 0 1 44 22", None, stroke="white", sw=4, opacity=0.8)


def gem(d):
    g = "#3ad1f0"
    d.shadow_path("M26 36 L40 20 L60 20 L74 36 L50 84 Z")
    top = [(22, 34), (36, 16), (60, 16), (74, 34), (48, 82)]
    d.poly([(x, y) for x, y in top], g, stroke=outline(g), sw=3)
    d.poly([(22, 34), (74, 34), (48, 82)], dark(g, 0.15), stroke=None)
    d.poly([(36, 34), (60, 34), (48, 82)], g, stroke=None)
    d.poly([(36, 16), (48, 34), (60, 16)], light(g, 0.4), stroke=None)
    d.poly([(22, 34), (74, 34), (60, 16), (36, 16)], "none", stroke=outline(g), sw=3)
    d.poly([(30, 32), (38, 22), (44, 22), (38, 32)], "white", stroke=None, opacity=0.85)


def bolt_shape(d, c, s=1.0, dx=0):
    d.begin("translate(%s %s) scale(%s) translate(-48 -48)" % (48 + dx, 48, s))
    d.path("M56 8 L22 54 L44 54 L36 88 L74 38 L52 38 Z", c, sw=3)
    d.path("M52 18 L32 48 L42 48", None, stroke=light(P.get(c, c), 0.5), sw=3)
    d.end()


def boost(d):
    disc(d, "purple")
    bolt_shape(d, "yellow", 0.8)


def speed(d):
    disc(d, "orange")
    for dx in (-12, 10):
        d.path("M%d 28 L%d 48 L%d 68" % (36 + dx, 56 + dx, 36 + dx), None, stroke=outline(P["orange"]), sw=14)
        d.path("M%d 28 L%d 48 L%d 68" % (36 + dx, 56 + dx, 36 + dx), None, stroke="white", sw=8)


def x2_mark(d, x, y, s=1.0):
    """A pictogram "x2" drawn with strokes (no text in sprites)."""
    d.begin("translate(%s %s) scale(%s)" % (x, y, s))
    d.rect(-26, -16, 52, 32, "red", rx=12, sw=2.5)
    d.path("M-18 -7 L-6 7 M-6 -7 L-18 7", None, stroke="white", sw=4.5)
    d.path("M2 -5 Q2 -10 9 -10 Q17 -10 17 -4 Q17 1 9 5 L2 9 L18 9", None, stroke="white", sw=4.5)
    d.end()


def x2_gold(d):
    gold(d)
    x2_mark(d, 64, 76, 0.9)


def x2_speed(d):
    speed(d)
    x2_mark(d, 64, 76, 0.9)


def gift(d):
    b, r = "pink", "yellow"
    d.shadow_rect(18, 40, 64, 50, rx=8)
    d.rect(16, 38, 64, 48, b, rx=8, sw=3)
    d.rect(12, 28, 72, 16, light(P[b], 0.15), rx=6, sw=3)
    d.rect(42, 28, 12, 58, r, sw=2.5)
    for s in (-1, 1):
        d.path("M48 28 Q%d 2 %d 10 Q%d 22 48 28 Z" % (48 + s * 34, 48 + s * 22, 48 + s * 28), r,
               stroke=outline(P["gold"]), sw=2.5)
    d.circle(48, 27, 6, r, stroke=outline(P["gold"]), sw=2.5)


def video(d):
    c = "#e8475a"
    d.shadow_rect(14, 28, 70, 50, rx=12)
    d.rect(12, 24, 72, 50, c, rx=12, sw=3)
    d.rect(18, 28, 60, 10, light(c, 0.3), rx=5, stroke=None)
    d.path("M40 36 L62 49 L40 62 Z", "white", stroke=outline(c), sw=2)
    d.rect(30, 74, 36, 8, dark(c, 0.2), rx=3)


def settings(d):
    c = "#9aa6ba"
    pts = []
    for i in range(8):
        a = math.radians(i * 45)
        for da, r in ((-13, 40), (13, 40), (22, 30), (-22, 30)):
            pass
    teeth = []
    for i in range(8):
        a0 = i * 45
        for da, r in ((-22, 30), (-12, 40), (12, 40), (22, 30)):
            a = math.radians(a0 + da)
            teeth.append((C + r * math.cos(a), C + r * math.sin(a)))
    d.shadow_path(rounded_poly_path([(x + 2, y + 4) for x, y in teeth], 3))
    d.path(rounded_poly_path(teeth, 3), c, sw=3)
    d.circle(C, C, 22, light(c, 0.3), stroke=None)
    d.circle(C, C, 12, "slate", stroke=outline(c), sw=3)


def speaker(d, on):
    c = "blue"
    disc(d, c)
    d.path("M24 40 L34 40 L48 28 L48 68 L34 56 L24 56 Z", "white", stroke=outline(P[c]), sw=2.5)
    if on:
        d.path("M56 38 Q62 48 56 58", None, stroke="white", sw=5)
        d.path("M63 30 Q74 48 63 66", None, stroke="white", sw=5)
    else:
        d.path("M56 38 L72 58 M72 38 L56 58", None, stroke="#ffb3bd", sw=6)


def lock(d):
    d.shadow_rect(22, 44, 56, 44, rx=10)
    lock_shape(d, 48, 54, 1.35)


def unlock(d):
    d.shadow_rect(22, 44, 56, 44, rx=10)
    d.begin("translate(48 54) scale(1.35)")
    d.path("M-14 -6 L-14 -16 A14 14 0 0 1 14 -16 L14 -22", None, stroke="#aab5c7", sw=7)
    d.path("M-14 -6 L-14 -16 A14 14 0 0 1 14 -16 L14 -22", None, stroke=outline("#aab5c7"), sw=2)
    d.rect(-22, -8, 44, 34, "lime", rx=8, sw=2.5)
    d.rect(-17, -4, 34, 8, light(P["lime"], 0.35), rx=4, stroke=None)
    d.circle(0, 8, 5, outline(P["lime"]), stroke=None)
    d.end()


def boss_weaken(d):
    skull(d)
    d.begin("translate(58 52) scale(0.42)")
    arrow(d, "down")
    d.end()


def sunburst(d):
    for i in range(16):
        a = math.radians(i * 22.5)
        d.path("M128 128 L%.1f %.1f L%.1f %.1f Z" % (128 + 126 * math.cos(a - 0.09), 128 + 126 * math.sin(a - 0.09),
                                                   128 + 126 * math.cos(a + 0.09), 128 + 126 * math.sin(a + 0.09)),
               "#fff3b0", stroke=None, opacity=0.55)
    d.glow(128, 128, 90, "#fff6c8", steps=4, peak=0.7)


def star(d, filled=True):
    pts = star_pts(C, C + 3, 42, 19, 5)
    d.shadow_path(rounded_poly_path([(x + 2, y + 4) for x, y in pts], 5))
    if filled:
        d.path(rounded_poly_path(pts, 5), "yellow", stroke=outline(P["gold"]), sw=3)
        d.path(rounded_poly_path(star_pts(C - 3, C, 24, 11, 5), 3), "#fff0a8", stroke=None)
    else:
        d.path(rounded_poly_path(pts, 5), "#5b6780", stroke="#2f3650", sw=3)


def arrow(d, direction):
    d.begin("rotate(%d 48 48)" % {"right": 0, "down": 90, "left": 180, "up": 270}[direction])
    d.path("M14 38 L50 38 L50 20 L84 48 L50 76 L50 58 L14 58 Z", "lime", stroke="#2f6e2a", sw=3)
    d.path("M18 42 L54 42 L54 30", None, stroke="#e2ffb8", sw=3)
    d.end()


def hand(d):
    skin, cuff = "#ffd9b8", "blue"
    d.shadow_path("M40 14 Q52 14 52 26 L52 44 L72 48 Q84 52 82 66 L78 88 L38 88 L24 62 Q20 52 30 54 L40 60 Z")
    d.rect(34, 80, 46, 14, cuff, rx=5, sw=2.5)
    d.path("M36 10 Q48 10 48 22 L48 42 L68 45 Q80 48 78 62 L74 82 L36 82 L20 58 Q16 48 26 50 L36 56 Z",
           skin, stroke="#8a5a3a", sw=3)
    d.path("M56 46 L56 58 M66 48 L66 60", None, stroke="#c9906a", sw=2.5)
    d.path("M40 16 Q44 16 44 24 L44 36", None, stroke="white", sw=3, opacity=0.7)


def box_icon(d, kind):
    d.begin("scale(0.5)")
    art_guns.loot_box(d, kind, False)
    d.end()


def card(d, c, big=False, random_mark=False):
    d.shadow_rect(22, 16, 56, 74, rx=10)
    d.rect(18, 10, 58, 76, c, rx=10, sw=3)
    d.rect(24, 16, 46, 64, light(P.get(c, c), 0.3), rx=6, stroke=None)
    if big:
        d.begin("translate(47 48) scale(0.28) translate(-128 -128)")
        art_guns.bigun_barrel(d, 1)
        d.end()
    elif random_mark:
        d.path("M36 38 Q36 26 47 26 Q58 26 58 36 Q58 44 48 48 L48 56", None, stroke=outline(P.get(c, c)), sw=10)
        d.path("M36 38 Q36 26 47 26 Q58 26 58 36 Q58 44 48 48 L48 56", None, stroke="white", sw=6)
        d.circle(48, 68, 5, "white", stroke=outline(P.get(c, c)), sw=2.5)
    else:
        d.begin("translate(47 48) scale(0.5) translate(-64 -64)")
        art_guns.head_rifle(d, 1)
        d.end()


def trash(d):
    c = "#e8475a"
    d.shadow_rect(24, 30, 50, 58, rx=8)
    d.rect(22, 28, 52, 58, c, rx=8, sw=3)
    for x in (36, 48, 60):
        d.line(x, 38, x, 76, dark(P[c], 0.3), sw=4)
    d.rect(14, 18, 68, 12, light(P[c], 0.2), rx=5, sw=3)
    d.rect(38, 10, 20, 10, light(P[c], 0.2), rx=4, sw=3)


def swords(d):
    disc(d, "red")
    for s in (-1, 1):
        d.begin("rotate(%d 48 48)" % (45 * s))
        d.rect(43, 12, 10, 50, "#e4ecf5", rx=3, stroke="#5b6780", sw=2.5)
        d.rect(32, 60, 32, 8, "gold", rx=4, sw=2)
        d.rect(44, 66, 8, 16, "brown", rx=3, sw=2)
        d.end()


def build_icon(d):
    disc(d, "green")
    d.begin("rotate(-40 48 48)")
    d.rect(43, 34, 10, 46, "tan", rx=4, stroke="#7a5230", sw=2.5)
    d.rect(28, 18, 40, 20, "#9aa6ba", rx=6, sw=2.5)
    d.end()


def auto_tap(d):
    disc(d, "cyan")
    d.circle(C, 40, 20, "none", stroke="white", sw=4, opacity=0.8)
    d.begin("translate(10 12) scale(0.75)")
    hand(d)
    d.end()


def plus(d):
    disc(d, "green", r=36)
    d.path("M48 28 L48 68 M28 48 L68 48", None, stroke="white", sw=12)


def check(d):
    disc(d, "green", r=36)
    d.path("M30 50 L43 62 L66 36", None, stroke="white", sw=10)


def close(d):
    disc(d, "red", r=36)
    d.path("M34 34 L62 62 M62 34 L34 62", None, stroke="white", sw=10)


def skull(d):
    d.shadow_circle(50, 48, 34)
    d.circle(48, 42, 32, "cream", stroke="#5b4a3a", sw=3)
    d.rect(32, 60, 32, 24, "cream", rx=8, stroke="#5b4a3a", sw=3)
    for x in (36, 60):
        d.ellipse(x, 44, 9, 10, "ink", stroke=None)
    d.poly([(48, 54), (43, 64), (53, 64)], "ink", stroke=None)
    for x in (40, 48, 56):
        d.line(x, 70, x, 82, "#5b4a3a", sw=3)


def info(d):
    disc(d, "blue", r=36)
    d.circle(48, 30, 6, "white", stroke=None)
    d.rect(42, 42, 12, 30, "white", rx=5, stroke=None)


def map_icon(d):
    c = "sand"
    d.shadow_path("M16 24 L36 16 L60 24 L82 16 L82 76 L60 84 L36 76 L16 84 Z")
    d.path("M14 22 L34 14 L58 22 L80 14 L80 74 L58 82 L34 74 L14 82 Z", c, stroke="#8a6a3a", sw=3)
    d.path("M34 14 L34 74 M58 22 L58 82", None, stroke="#c9a868", sw=2.5)
    d.path("M22 66 Q34 44 48 52 Q62 60 70 34", None, stroke="red", sw=3.5, stroke_dasharray="1 0")
    d.path("M64 26 L76 38 M76 26 L64 38", None, stroke="red", sw=4)


def clock(d):
    disc(d, "white", r=38)
    d.circle(48, 48, 30, "none", stroke="#9aa6ba", sw=2.5)
    d.path("M48 48 L48 28 M48 48 L62 56", None, stroke="ink", sw=5)
    d.circle(48, 48, 4, "red", stroke=None)


def upgrade(d):
    disc(d, "green", r=38)
    d.path("M48 20 L70 46 L56 46 L56 74 L40 74 L40 46 L26 46 Z", "white", stroke=outline(P["green"]), sw=2.5)


def rank_up(d):
    disc(d, "purple", r=38)
    for dy in (12, -8):
        d.path("M28 %d L48 %d L68 %d" % (58 + dy, 38 + dy, 58 + dy), None, stroke="#fff0a8", sw=9)


def prestige(d):
    d.circle(48, 48, 42, "none", stroke="gold", sw=6)
    d.circle(48, 48, 42, "none", stroke=outline(P["gold"]), sw=1.5)
    d.begin("translate(48 48) scale(0.75) translate(-48 -48)")
    star(d)
    d.end()


def skills(d):
    c = "indigo"
    d.shadow_rect(20, 18, 60, 70, rx=8)
    d.rect(18, 14, 60, 70, c, rx=8, sw=3)
    d.rect(24, 14, 8, 70, dark(P[c], 0.2), stroke=None)
    d.poly(star_pts(52, 46, 18, 8, 5), "yellow", stroke=outline(P["gold"]), sw=2)
    d.rect(18, 14, 60, 70, "none", rx=8, stroke=outline(P[c]), sw=3)


def big_gun_icon(d):
    disc(d, "orange")
    d.begin("translate(48 52) scale(0.3) translate(-128 -128)")
    art_guns.bigun_base(d, 2)
    art_guns.bigun_barrel(d, 2)
    d.end()


def play(d):
    disc(d, "green", r=38)
    d.path("M38 28 L68 48 L38 68 Z", "white", stroke=outline(P["green"]), sw=2.5)


def home(d):
    disc(d, "blue", r=38)
    d.path("M24 50 L48 28 L72 50 L64 50 L64 70 L32 70 L32 50 Z", "white", stroke=outline(P["blue"]), sw=2.5)


# abilities: damage, attack speed, area, big bullet, fire, slow, poison, gatling
def ab_damage(d):
    disc(d, "red", r=38)
    d.poly(star_pts(48, 48, 26, 11, 8), "yellow", stroke=outline(P["gold"]), sw=2)


def ab_attack_speed(d):
    disc(d, "orange", r=38)
    bolt_shape(d, "white", 0.6)


def ab_aoe(d):
    disc(d, "purple", r=38)
    for r in (24, 14):
        d.circle(48, 48, r, "none", stroke="white", sw=4)
    d.circle(48, 48, 5, "yellow", stroke=None)


def ab_big_bullet(d):
    disc(d, "slate", r=38)
    d.circle(48, 48, 20, "orange", stroke=outline(P["orange"]), sw=3)
    d.circle(42, 42, 6, "#ffd9a8", stroke=None)


def ab_fire(d):
    disc(d, "#c43a12", r=38)
    d.path("M48 18 Q66 36 62 52 Q70 46 70 38 Q80 58 66 70 Q56 78 48 78 Q30 78 26 62 Q24 48 36 38 Q36 48 42 50 Q36 32 48 18 Z",
           "orange", stroke="#7a2a0a", sw=2.5)
    d.path("M48 46 Q58 56 54 66 Q50 72 46 70 Q38 66 42 56 Z", "yellow", stroke=None)


def ab_slow(d):
    disc(d, "cyan", r=38)
    for a in (0, 60, 120):
        d.begin("rotate(%d 48 48)" % a)
        d.line(48, 22, 48, 74, "white", sw=5)
        d.path("M40 28 L48 34 L56 28 M40 68 L48 62 L56 68", None, stroke="white", sw=3.5)
        d.end()


def ab_poison(d):
    disc(d, "green", r=38)
    d.path("M48 20 Q66 42 66 54 A18 18 0 0 1 30 54 Q30 42 48 20 Z", "#c8ff6b", stroke="#2f6e2a", sw=2.5)
    d.circle(42, 54, 5, "white", stroke=None)


def ab_gatling(d):
    disc(d, "gold", r=38)
    for x in (36, 48, 60):
        d.rect(x - 4, 22, 8, 44, "slate", rx=3, stroke=None)
    d.rect(28, 60, 40, 14, "iron", rx=5, stroke=None)


ABILITIES = {"damage": ab_damage, "attack_speed": ab_attack_speed, "aoe": ab_aoe, "big_bullet": ab_big_bullet,
             "fire": ab_fire, "slow": ab_slow, "poison": ab_poison, "gatling": ab_gatling}


def skill(d, i):
    """Skill icons: a hexagon badge with a symbol; one colour per skill."""
    c = ["red", "orange", "blue", "green", "purple", "teal", "pink", "gold"][(i - 1) % 8]
    pts = regular(48, 48, 42, 6)
    d.shadow_path(rounded_poly_path([(x + 2, y + 4) for x, y in pts], 8))
    d.path(rounded_poly_path(pts, 8), c, sw=3)
    d.path(rounded_poly_path(regular(48, 48, 32, 6), 6), light(P[c], 0.25), stroke=None)
    sym = [ab_damage, gold_small, bolt_small, shield, crosshair, clock_small, heart, crown][(i - 1) % 8]
    sym(d)


def gold_small(d):
    d.circle(48, 48, 16, "gold", sw=2.5)
    d.rect(45, 38, 6, 20, dark(P["gold"], 0.2), rx=3, stroke=None)


def bolt_small(d):
    bolt_shape(d, "yellow", 0.5)


def shield(d):
    d.path("M48 26 L68 34 Q68 60 48 72 Q28 60 28 34 Z", "#e4ecf5", stroke="#5b6780", sw=2.5)


def crosshair(d):
    d.circle(48, 48, 16, "none", stroke="white", sw=4)
    d.path("M48 24 L48 38 M48 58 L48 72 M24 48 L38 48 M58 48 L72 48", None, stroke="white", sw=4)


def clock_small(d):
    d.circle(48, 48, 18, "white", sw=2.5)
    d.path("M48 48 L48 36 M48 48 L56 52", None, stroke="ink", sw=3.5)


def heart(d):
    d.path("M48 70 Q26 54 28 40 Q30 28 40 28 Q46 28 48 36 Q50 28 56 28 Q66 28 68 40 Q70 54 48 70 Z", "red", sw=2.5)


def crown(d):
    d.path("M28 62 L26 34 L38 46 L48 28 L58 46 L70 34 L68 62 Z", "gold", sw=2.5)


ICONS = {"icon_gold": gold, "icon_gem": gem, "icon_boost": boost, "icon_speed": speed, "icon_x2_gold": x2_gold,
         "icon_x2_speed": x2_speed, "icon_gift": gift, "icon_video": video, "icon_settings": settings,
         "icon_sound_on": lambda d: speaker(d, True), "icon_sound_off": lambda d: speaker(d, False),
         "icon_lock": lock, "icon_star": star, "icon_star_empty": lambda d: star(d, False),
         "icon_arrow_right": lambda d: arrow(d, "right"), "icon_arrow_left": lambda d: arrow(d, "left"),
         "icon_arrow_up": lambda d: arrow(d, "up"), "icon_arrow_down": lambda d: arrow(d, "down"),
         "icon_hand": hand, "icon_box_common": lambda d: box_icon(d, "common"),
         "icon_box_rare": lambda d: box_icon(d, "rare"), "icon_box_epic": lambda d: box_icon(d, "epic"),
         "icon_card": lambda d: card(d, "blue"), "icon_card_big_gun": lambda d: card(d, "orange", big=True),
         "icon_card_random": lambda d: card(d, "purple", random_mark=True), "icon_trash": trash,
         "icon_fight": swords, "icon_build": build_icon, "icon_auto_tap": auto_tap, "icon_plus": plus,
         "icon_check": check, "icon_close": close, "icon_skull": skull, "icon_info": info, "icon_map": map_icon,
         "icon_clock": clock, "icon_unlock": unlock, "icon_boss_weaken": boss_weaken, "icon_upgrade": upgrade, "icon_rank_up": rank_up, "icon_prestige": prestige,
         "icon_skills": skills, "icon_big_gun": big_gun_icon, "icon_play": play, "icon_home": home}


def build(root):
    for name, f in ICONS.items():
        d = Draw(96, 96)
        f(d)
        write(root, "icons", name, d)
    for name, f in ABILITIES.items():
        d = Draw(96, 96)
        f(d)
        write(root, "icons", "ability_" + name, d)
    for i in range(1, 9):
        d = Draw(96, 96)
        skill(d, i)
        write(root, "icons", "ico-skill-%d" % i, d)
    d = Draw(256, 256)
    sunburst(d)
    write(root, "fx", "sunburst", d)
