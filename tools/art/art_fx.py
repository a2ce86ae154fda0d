"""Bullets (pointing up), beams, blasts, sparks, flyers and particles."""
import math
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write


def orb(d, c, r=13, ring=False):
    """A round spinning shot: glow, body, white core and a four-point sparkle."""
    d.glow(32, 32, r + 14, c, steps=4, peak=0.55)
    d.circle(32, 32, r, c, stroke=outline(P[c]), sw=2)
    if ring:
        d.circle(32, 32, r - 4, "none", stroke="white", sw=2, opacity=0.8)
    d.circle(32, 32, r * 0.45, "white", stroke=None)
    d.poly(star_pts(32, 32, r + 8, 2.5, 4), "white", stroke=None, opacity=0.85)


def snow_star(d):
    d.glow(32, 32, 28, "cyan", steps=3, peak=0.45)
    for a in range(0, 360, 60):
        d.begin("rotate(%d 32 32)" % a)
        d.poly([(32, 6), (36, 20), (32, 30), (28, 20)], "#bfefff", stroke="#2a7fa8", sw=1.6)
        d.end()
    d.circle(32, 32, 7, "white", stroke="#2a7fa8", sw=1.6)


def glob(d):
    d.glow(32, 32, 26, "lime", steps=3, peak=0.45)
    d.circle(32, 32, 14, "#7ed957", stroke="#2f6e2a", sw=2)
    for x, y, r in ((26, 27, 4.5), (37, 36, 3), (36, 25, 2)):
        d.circle(x, y, r, "#d4f7b0", stroke=None)


def mortar_shell(d):
    """The one shot that faces its flight: a finned shell, nose up."""
    d.path("M27 48 L32 62 L37 48 Z", "yellow", stroke="orange", sw=2)
    d.poly([(24, 40), (18, 54), (26, 50)], "slate", sw=1.6)
    d.poly([(40, 40), (46, 54), (38, 50)], "slate", sw=1.6)
    d.path("M22 44 L22 24 Q22 6 32 4 Q42 6 42 24 L42 44 Z", "iron", sw=2)
    d.path("M26 40 L26 24 Q26 12 32 9", None, stroke="steel", sw=3)
    d.rect(21, 30, 22, 6, "red", rx=2, sw=1.6)


def big_gun_ball(d):
    d.glow(32, 32, 30, "orange", steps=4, peak=0.5)
    d.circle(32, 32, 17, "orange", stroke=outline(P["orange"]), sw=2.5)
    d.circle(32, 32, 10, "yellow", stroke=None)
    d.circle(27, 27, 5, "#fff6c8", stroke=None)


def laser_beam(d, phase):
    """A tileable strip along x: outer glow, pink body, white core."""
    d.rect(0, 0, 64, 32, "purple", stroke=None, opacity=0.3)
    d.rect(0, 5, 64, 22, "pink", stroke=None, opacity=0.55)
    d.rect(0, 10, 64, 12, "pink", stroke=None)
    d.rect(0, 13, 64, 6, "white", stroke=None)
    for i in range(4):
        x = (i * 16 + phase * 5) % 64
        d.ellipse(x + 4, 16, 6, 2.5, "white", stroke=None, opacity=0.9)


def laser_charge(d):
    d.glow(32, 32, 30, "pink", steps=5, peak=0.7)
    d.circle(32, 32, 12, "pink", stroke="#8a2a6e", sw=2)
    d.circle(32, 32, 6, "white", stroke=None)
    for a in range(0, 360, 45):
        r = math.radians(a)
        d.line(32 + 17 * math.cos(r), 32 + 17 * math.sin(r), 32 + 25 * math.cos(r), 32 + 25 * math.sin(r), "white", sw=2.5)


def muzzle_flash(d, w=64):
    c = w / 2
    d.poly(star_pts(c, c, c * 0.95, c * 0.4, 6), "orange", stroke=None, opacity=0.7)
    d.poly(star_pts(c, c, c * 0.7, c * 0.3, 6, start=-60), "yellow", stroke=None)
    d.circle(c, c, c * 0.25, "white", stroke=None)


def hit_spark(d):
    d.poly(star_pts(32, 32, 28, 8, 8), "yellow", stroke="#e0890f", sw=1.5)
    d.poly(star_pts(32, 32, 16, 5, 4, start=-45), "white", stroke=None)


def explosion(d):
    d.glow(64, 64, 62, "orange", steps=5, peak=0.6)
    d.poly(star_pts(64, 64, 56, 36, 12), "orange", stroke="#b34a12", sw=2.5)
    d.poly(star_pts(64, 64, 40, 26, 10, start=-72), "yellow", stroke=None)
    d.circle(64, 64, 18, "#fff6c8", stroke=None)
    for x, y, r in ((28, 30, 9), (100, 36, 8), (96, 98, 10), (30, 96, 8)):
        d.circle(x, y, r, "#5b5060", stroke=None, opacity=0.6)


def aoe_ring(d):
    d.circle(64, 64, 56, "orange", stroke=None, opacity=0.18)
    d.circle(64, 64, 56, "none", stroke="#ffd23f", sw=6)
    d.circle(64, 64, 50, "none", stroke="white", sw=2, opacity=0.8)


def ice_burst(d):
    d.glow(32, 32, 28, "cyan", steps=3, peak=0.4)
    for a in range(0, 360, 60):
        d.begin("rotate(%d 32 32)" % a)
        d.poly([(32, 4), (37, 22), (32, 28), (27, 22)], "#bfefff", stroke="#2a7fa8", sw=1.6)
        d.end()
    d.circle(32, 32, 6, "white", stroke="#2a7fa8", sw=1.6)


def poison_puff(d):
    for x, y, r, o in ((22, 38, 14, 0.7), (40, 34, 16, 0.75), (32, 24, 12, 0.8)):
        d.circle(x, y, r, "#7ed957", stroke="#2f6e2a", sw=2, opacity=o)
    for x, y, r in ((26, 30, 3), (42, 28, 4), (34, 42, 2.5)):
        d.circle(x, y, r, "#d4f7b0", stroke=None)


def green_splash(d):
    d.poly(star_pts(32, 32, 26, 14, 7), "#7ed957", stroke="#2f6e2a", sw=2)
    d.circle(32, 32, 10, "#d4f7b0", stroke=None)
    for x, y in ((8, 12), (56, 16), (54, 54), (10, 52)):
        d.circle(x, y, 3.5, "#7ed957", stroke="#2f6e2a", sw=1.4)


def coin(d, edge=False, turn=False):
    g = "gold"
    if turn:
        d.ellipse(32, 32, 17, 26, dark(P[g], 0.15), stroke=outline(P[g]), sw=2.5)
        d.ellipse(29, 32, 15, 26, g, stroke=outline(P[g]), sw=2.5)
        d.ellipse(29, 32, 10, 19, "yellow", stroke=dark(P[g], 0.2), sw=2)
        d.rect(26, 20, 6, 24, dark(P[g], 0.15), rx=3, stroke=None)
        return
    if edge:
        d.ellipse(32, 32, 10, 26, g, stroke=outline(P[g]), sw=2.5)
        d.rect(29, 10, 6, 44, light(P[g], 0.3), rx=3, stroke=None)
        return
    d.circle(32, 32, 26, g, stroke=outline(P[g]), sw=2.5)
    d.circle(32, 32, 19, "yellow", stroke=dark(P[g], 0.2), sw=2)
    d.rect(28, 20, 8, 24, dark(P[g], 0.15), rx=3, stroke=None)
    d.path("M16 26 A17 17 0 0 1 30 14", None, stroke="white", sw=3, opacity=0.8)


def particle_dot(d):
    d.circle(16, 16, 14, "white", stroke=None)


def particle_star(d):
    d.poly(star_pts(16, 16, 15, 6, 4), "white", stroke=None)


def smoke(d):
    for x, y, r in ((22, 40, 14), (42, 38, 15), (32, 24, 14)):
        d.circle(x, y, r, "#e4e8ee", stroke="#9aa6ba", sw=2)
    d.circle(28, 22, 5, "white", stroke=None)


def death_poof(d):
    for a in range(0, 360, 45):
        r = math.radians(a)
        d.circle(64 + 36 * math.cos(r), 64 + 36 * math.sin(r), 14, "#eef1f6", stroke="#9aa6ba", sw=2)
    d.circle(64, 64, 30, "white", stroke="#9aa6ba", sw=2)
    for a in range(22, 360, 90):
        r = math.radians(a)
        d.poly(star_pts(64 + 52 * math.cos(r), 64 + 52 * math.sin(r), 8, 3, 4), "yellow", stroke=None)


def level_up(d):
    d.circle(64, 64, 58, "none", stroke="#ffd23f", sw=5, opacity=0.9)
    d.circle(64, 64, 50, "yellow", stroke=None, opacity=0.15)
    for dx, s in ((-26, 0.7), (26, 0.7), (0, 1.0)):
        d.begin("translate(%s 64) scale(%s) translate(-64 -64)" % (64 + dx, s))
        d.path("M64 24 L92 56 L76 56 L76 96 L52 96 L52 56 L36 56 Z", "lime", stroke="#2f6e2a", sw=3)
        d.path("M64 32 L80 50 L70 50 L70 60 L58 60 L58 50 L48 50 Z", "#d4f7b0", stroke=None)
        d.end()


def merge_flash(d):
    d.glow(64, 64, 62, "white", steps=5, peak=0.8)
    d.poly(star_pts(64, 64, 60, 12, 8), "white", stroke=None, opacity=0.9)
    d.poly(star_pts(64, 64, 36, 10, 4, start=-45), "#fff6c8", stroke=None)


def recommend_glow(d):
    d.rect(6, 6, 116, 116, "none", rx=24, stroke="#c8ff6b", sw=8, opacity=0.9)
    d.rect(6, 6, 116, 116, "none", rx=24, stroke="white", sw=2.5)
    for x, y in ((6, 6), (122, 6), (6, 122), (122, 122)):
        d.poly(star_pts(x, y, 8, 3, 4), "white", stroke=None)
    d.path("M64 18 L76 34 L52 34 Z", "#c8ff6b", stroke="#2f6e2a", sw=2)


def double_speed(d):
    d.circle(64, 64, 58, "none", stroke="orange", sw=4, opacity=0.8)
    for a in (0, 120, 240):
        d.begin("rotate(%d 64 64)" % a)
        d.path("M64 2 A62 62 0 0 1 116 30", None, stroke="yellow", sw=6)
        d.poly([(116, 30), (102, 28), (112, 18)], "yellow", stroke=None)
        d.end()


def auto_tap(d):
    d.circle(64, 64, 54, "none", stroke="cyan", sw=5, opacity=0.8)
    d.circle(64, 64, 38, "none", stroke="white", sw=3, opacity=0.7)
    d.circle(64, 64, 14, "cyan", stroke="white", sw=3)


def circle_white(d):
    d.circle(32, 32, 30, "white", stroke=None)


def shadow_blob(d):
    d.ellipse(32, 32, 30, 14, "shadow", stroke=None, opacity=0.35)


FX64 = {"bullet_rifle": lambda d: orb(d, "yellow", 12), "bullet_twin": lambda d: orb(d, "orange", 10, ring=True),
        "bullet_frost": snow_star, "bullet_venom": glob, "bullet_mortar": mortar_shell,
        "bullet_big_gun": big_gun_ball,
        "laser_charge": laser_charge, "muzzle_flash": muzzle_flash, "hit_spark": hit_spark,
        "ice_burst": ice_burst, "poison_puff": poison_puff, "green_splash": green_splash,
        "coin": coin, "coin_edge": lambda d: coin(d, True), "coin_turn": lambda d: coin(d, turn=True), "smoke_puff": smoke,
        "shadow_blob": shadow_blob}
FX128 = {"explosion": explosion, "aoe_ring": aoe_ring, "death_poof": death_poof, "level_up": level_up,
         "merge_flash": merge_flash, "recommend_glow": recommend_glow, "double_speed": double_speed,
         "auto_tap": auto_tap}


def build(root):
    for name, f in FX64.items():
        d = Draw(64, 64, sw=2)
        f(d)
        write(root, "fx", name, d)
    for name, f in FX128.items():
        d = Draw(128, 128)
        f(d)
        write(root, "fx", name, d)
    for phase in (1, 2, 3):
        d = Draw(64, 32)
        laser_beam(d, phase)
        write(root, "fx", "laser_beam" if phase == 1 else "laser_beam_%d" % phase, d)
    d = Draw(64, 64)
    circle_white(d)
    write(root, "", "circle", d)
    for name, f in (("particle_dot", particle_dot), ("particle_star", particle_star)):
        d = Draw(32, 32)
        f(d)
        write(root, "fx", name, d)
