"""Interface pieces: panels, popup frames, buttons with pressed looks, bars, cards, tabs, badges."""
import math
from svgkit import Draw, P, light, dark, outline, mix, regular, rounded_poly_path, star_pts, write
import art_icons

BUTTONS = {"green": "#4cb85f", "blue": "#3a86ff", "orange": "#f7893b", "red": "#e8475a", "purple": "#9b5de5",
           "yellow": "#ffc928", "grey": "#9aa3b2"}
NAVY = "#2f3a5a"
LIP = 8  # height of a button's darker bottom lip; pressed buttons drop by it


def button(d, c, w, h, pressed, rx=26):
    """A pill button: flat darker lip below, body, a lighter top band. Pressed: the body sits on the lip."""
    top = LIP if pressed else 0
    d.rect(3, 3 + LIP, w - 6, h - 6 - LIP, dark(c, 0.35), rx=rx, stroke=outline(c), sw=3)
    d.rect(3, 3 + top, w - 6, h - 6 - LIP, c if not pressed else dark(c, 0.08), rx=rx, stroke=outline(c), sw=3)
    d.rect(14, 9 + top, w - 28, (h - LIP) * 0.3, light(c, 0.3 if not pressed else 0.18), rx=(h - LIP) * 0.15,
           stroke=None)


def round_button(d, c, pressed):
    top = 6 if pressed else 0
    d.circle(48, 52, 42, dark(c, 0.35), stroke=outline(c), sw=3)
    d.circle(48, 46 + top, 42, c if not pressed else dark(c, 0.08), stroke=outline(c), sw=3)
    d.path("M%d %d A32 32 0 0 1 %d %d" % (20, 40 + top, 62, 14 + top), None, stroke=light(c, 0.4), sw=6)


def close_button(d, pressed):
    c = BUTTONS["red"]
    top = 5 if pressed else 0
    d.circle(40, 44, 34, dark(c, 0.35), stroke=outline(c), sw=3)
    d.circle(40, 39 + top, 34, c, stroke=outline(c), sw=3)
    d.path("M28 %d L52 %d M52 %d L28 %d" % (27 + top, 51 + top, 27 + top, 51 + top), None, stroke="white", sw=9)


def panel(d, w, h, fill, edge, rx=26, inner=True):
    d.shadow_rect(4, 10, w - 8, h - 12, rx=rx)
    d.rect(4, 4, w - 8, h - 12, fill, rx=rx, stroke=edge, sw=5)
    if inner:
        d.rect(12, 12, w - 24, h - 28, "none", rx=rx - 8, stroke=light(fill, 0.5), sw=2.5, opacity=0.8)


def popup_frame(d):
    """A large cream popup with a navy rim (scales as nine slices: corners 48 px)."""
    w = h = 256
    d.shadow_rect(6, 14, w - 12, h - 16, rx=36)
    d.rect(6, 6, w - 12, h - 16, NAVY, rx=36, stroke="#1a2038", sw=4)
    d.rect(16, 16, w - 32, h - 36, "cream", rx=28, stroke=dark(P["cream"], 0.25), sw=3)
    d.rect(24, 22, w - 48, 10, "white", rx=5, stroke=None, opacity=0.7)


def popup_header(d):
    """The ribbon across a popup's top edge, its ends folded back."""
    c = BUTTONS["blue"]
    for s in (-1, 1):
        x = 256 + s * 220
        d.poly([(x - s * 10, 28), (x + s * 36, 28), (x + s * 20, 56), (x + s * 36, 84), (x - s * 10, 84)],
               dark(c, 0.3), stroke=outline(c), sw=3)
    d.rect(40, 12, 432, 72, c, rx=18, stroke=outline(c), sw=3.5)
    d.rect(52, 20, 408, 18, light(c, 0.3), rx=9, stroke=None)


def banner(d):
    """The start-of-wave banner: a wide gold ribbon."""
    c = "#f6b828"
    for s in (-1, 1):
        x = 256 + s * 210
        d.poly([(x - s * 20, 40), (x + s * 44, 40), (x + s * 26, 72), (x + s * 44, 104), (x - s * 20, 104)],
               dark(c, 0.3), stroke=outline(c), sw=3)
    d.path("M40 24 Q256 4 472 24 L472 96 Q256 76 40 96 Z", c, stroke=outline(c), sw=4)
    d.path("M54 32 Q256 14 458 32 L458 46 Q256 28 54 46 Z", light(c, 0.4), stroke=None)
    for x in (70, 442):
        d.poly(star_pts(x, 60, 14, 6, 5), "white", stroke=outline(c), sw=2)


def bar_back(d, w, h):
    d.rect(1.5, 1.5, w - 3, h - 3, "#1e2636", rx=(h - 3) / 2, stroke="#0c1019", sw=3)
    d.rect(6, h * 0.62, w - 12, h * 0.18, "#2c3650", rx=h * 0.09, stroke=None)


def bar_fill(d, w, h, c):
    d.rect(3, 3, w - 6, h - 6, c, rx=(h - 6) / 2, stroke=outline(c), sw=2)
    d.rect(8, 5.5, w - 16, (h - 6) * 0.32, light(c, 0.45), rx=(h - 6) * 0.16, stroke=None)


def hp_fill(d, w, h):
    """White, so the game can tint it with the enemy's colour."""
    d.rect(1, 1, w - 2, h - 2, "#ffffff", rx=(h - 2) / 2, stroke="#9a9a9a", sw=1.5)
    d.rect(4, 2.5, w - 8, (h - 2) * 0.3, "#ffffff", rx=1, stroke=None)


RARITY = {"common": "#9aa6ba", "rare": "#3a86ff", "epic": "#9b5de5", "legendary": "#f6b828"}


def card_frame(d, rarity):
    c = RARITY[rarity]
    w, h = 192, 256
    d.shadow_rect(6, 12, w - 12, h - 14, rx=22)
    d.rect(6, 6, w - 12, h - 14, c, rx=22, stroke=outline(c), sw=4)
    d.rect(16, 16, w - 32, h - 64, light(c, 0.7), rx=14, stroke=dark(c, 0.2), sw=3)
    d.rect(16, h - 46, w - 32, 26, dark(c, 0.2), rx=10, stroke=None)
    if rarity in ("epic", "legendary"):
        for x, y in ((18, 18), (w - 18, 18)):
            d.poly(star_pts(x, y, 12, 5, 4), "white", stroke=outline(c), sw=1.8)
    if rarity == "legendary":
        d.path("M70 6 L80 -2 L96 6 L112 -2 L122 6 Z", "yellow", stroke=outline(c), sw=2)


def card_bg(d, kind):
    c = "#3a86ff" if kind == "card" else "#f0d9a0"
    d.rect(4, 4, 152, 152, c, rx=24, stroke=outline(c), sw=4)
    for i in range(8):
        a = math.radians(i * 45)
        d.path("M80 80 L%.1f %.1f L%.1f %.1f Z" % (80 + 66 * math.cos(a - 0.22), 80 + 66 * math.sin(a - 0.22),
                                               80 + 66 * math.cos(a + 0.22), 80 + 66 * math.sin(a + 0.22)),
               light(c, 0.25), stroke=None, opacity=0.8)
    d.rect(4, 4, 152, 152, "none", rx=24, stroke=outline(c), sw=4)
    d.rect(12, 12, 136, 136, "none", rx=18, stroke="white", sw=2.5, opacity=0.7)


def tab(d, on):
    c = BUTTONS["blue"] if on else "#6b7894"
    h = 80
    d.path("M4 %d L4 24 Q4 6 22 6 L170 6 Q188 6 188 24 L188 %d Z" % (h, h), c, stroke=outline(c), sw=3)
    d.rect(14, 12, 164, 14, light(c, 0.3), rx=7, stroke=None)
    if not on:
        d.rect(4, h - 10, 184, 10, dark(c, 0.3), stroke=None)


def badge(d):
    d.circle(24, 26, 20, "#a3182c", stroke=None)
    d.circle(24, 23, 20, "red", stroke="white", sw=3)
    d.circle(18, 16, 5, "white", stroke=None, opacity=0.7)


def badge_new(d):
    d.poly(star_pts(32, 33, 30, 22, 12), "#c98a0a", stroke=None)
    d.poly(star_pts(32, 30, 30, 22, 12), "yellow", stroke=outline(P["gold"]), sw=2)
    d.circle(32, 30, 14, "red", stroke="white", sw=2.5)
    d.poly(star_pts(32, 30, 8, 3.5, 5), "white", stroke=None)


LEVEL_TIERS = ["#9aa6ba", "#4cb85f", "#3a86ff", "#9b5de5", "#f7893b", "#e8475a", "#f6b828",
               "#2ec4b6", "#f15bb5", "#3c465e"]


def level_badge(d, tier):
    """The plate behind a gun's level number; its colour rises every five levels (tier 1 = levels 1-5)."""
    c = LEVEL_TIERS[tier - 1]
    pts = regular(32, 32, 29, 6, start=0)
    d.path(rounded_poly_path([(x, y + 3) for x, y in pts], 6), dark(c, 0.4), stroke=None)
    d.path(rounded_poly_path(pts, 6), c, stroke=outline(c), sw=2.5)
    d.path(rounded_poly_path(regular(32, 32, 21, 6, start=0), 4), dark(c, 0.12), stroke=None)
    stars = 0 if tier < 4 else 1 if tier < 7 else 2 if tier < 9 else 3
    for i in range(stars):
        x = 32 + (i - (stars - 1) / 2) * 13
        d.poly(star_pts(x, 5, 7, 3, 5), "white" if tier < 10 else "#f6c12e", stroke=outline(c), sw=1.4)
    if tier == 10:
        d.path(rounded_poly_path(pts, 6), "none", stroke="#f6c12e", sw=2.5)


def wave_node(d, kind):
    c = {"normal": "#3a86ff", "boss": "#e8475a", "current": "#ffc928", "locked": "#6b7894"}[kind]
    d.circle(40, 44, 34, dark(c, 0.4), stroke=None)
    d.circle(40, 40, 34, c, stroke=outline(c), sw=3)
    d.circle(40, 40, 26, light(c, 0.25), stroke=None)
    if kind == "boss":
        for s in (-1, 1):
            d.poly([(40 + s * 18, 16), (40 + s * 30, 2), (40 + s * 28, 24)], "cream", stroke=outline(c), sw=2)
    if kind == "current":
        d.circle(40, 40, 37, "none", stroke="white", sw=3)
    if kind == "locked":
        d.circle(40, 40, 26, "#1e2636", stroke=None, opacity=0.35)


def streak_piece(d, on):
    c = "#ffc928" if on else "#4a5670"
    d.rect(3, 5, 58, 26, dark(c, 0.4), rx=10, stroke=None)
    d.rect(3, 2, 58, 26, c, rx=10, stroke=outline(c), sw=2.5)
    if on:
        d.rect(9, 6, 46, 7, light(c, 0.45), rx=3.5, stroke=None)


def selector_point(d):
    d.poly([(24, 44), (4, 10), (44, 10)], "#ffc928", stroke=outline("#ffc928"), sw=3)
    d.poly([(16, 14), (24, 28), (32, 14)], "white", stroke=None, opacity=0.6)


def slot_frame(d, selected):
    c = "#ffc928" if selected else "#c9b88f"
    d.rect(4, 8, 120, 116, dark(P["cream"], 0.3), rx=20, stroke=None)
    d.rect(4, 4, 120, 116, "#fff8e6", rx=20, stroke=c if selected else dark(P["cream"], 0.35), sw=5 if selected else 3)
    d.rect(14, 12, 100, 12, "white", rx=6, stroke=None)


def star_glow(d):
    d.glow(64, 64, 62, "yellow", steps=5, peak=0.8)
    for i in range(12):
        a = math.radians(i * 30)
        d.path("M64 64 L%.1f %.1f L%.1f %.1f Z" % (64 + 62 * math.cos(a - 0.08), 64 + 62 * math.sin(a - 0.08),
                                               64 + 62 * math.cos(a + 0.08), 64 + 62 * math.sin(a + 0.08)),
               "white", stroke=None, opacity=0.5)


def recycle_area(d):
    c = "#e8475a"
    d.circle(96, 96, 88, c, stroke=None, opacity=0.25)
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 13)
        d.path("M%.1f %.1f A88 88 0 0 1 %.1f %.1f" % (96 + 88 * math.cos(a0), 96 + 88 * math.sin(a0),
                                                      96 + 88 * math.cos(a1), 96 + 88 * math.sin(a1)),
               None, stroke=c, sw=7)
    d.begin("translate(96 96) scale(1.1) translate(-48 -48)")
    art_icons.trash(d)
    d.end()


def price_tag(d):
    d.rect(2, 6, 188, 56, "#10162a", rx=28, stroke=None, opacity=0.5)
    d.rect(2, 2, 188, 56, "#1e2636", rx=28, stroke="#0c1019", sw=3, opacity=0.85)
    d.begin("translate(4 2) scale(0.58)")
    art_icons.gold(d)
    d.end()


def hud_bar(d):
    """A dark translucent strip for the counters at the top (nine slices: corners 32 px)."""
    d.rect(2, 2, 252, 92, "#1e2636", rx=30, stroke="#0c1019", sw=3, opacity=0.8)
    d.rect(12, 8, 232, 14, "white", rx=7, stroke=None, opacity=0.12)


def bottom_bar(d):
    d.rect(0, 14, 256, 114, NAVY, stroke=None)
    d.rect(0, 8, 256, 12, light(NAVY, 0.25), stroke=None)
    d.rect(0, 4, 256, 6, "#1a2038", stroke=None)


def fight_overlay(d):
    """A red frame around the screen in fight mode (nine slices: corners 64 px)."""
    c = "#e8475a"
    for i, o in enumerate((0.5, 0.3, 0.15)):
        d.rect(6 + i * 10, 6 + i * 10, 244 - i * 20, 244 - i * 20, "none", rx=40 - i * 6, stroke=c, sw=12, opacity=o)


def toast(d):
    d.rect(2, 6, 380, 72, "#10162a", rx=36, stroke=None, opacity=0.5)
    d.rect(2, 2, 380, 72, "#1e2636", rx=36, stroke="#0c1019", sw=3, opacity=0.9)


def divider(d):
    d.rect(0, 2, 256, 6, dark(P["cream"], 0.3), rx=3, stroke=None)
    d.rect(0, 2, 256, 2, "white", rx=1, stroke=None, opacity=0.6)


def white_square(d):
    d.rect(0, 0, 16, 16, "white", stroke=None)


def map_card(d, theme):
    import art_board
    g, acc, r, k = art_board.THEMES[theme]
    w, h = 256, 320
    d.shadow_rect(8, 14, w - 16, h - 16, rx=28)
    d.rect(8, 8, w - 16, h - 16, "cream", rx=28, stroke="#1a2038", sw=4)
    d.rect(24, 24, w - 48, 220, g, rx=18, stroke=outline(g), sw=3)
    d.path("M128 24 L128 80 Q128 110 90 110 Q56 110 56 140 Q56 176 128 176 Q200 176 200 210 L200 244",
           None, stroke=k, sw=34)
    d.path("M128 24 L128 80 Q128 110 90 110 Q56 110 56 140 Q56 176 128 176 Q200 176 200 210 L200 244",
           None, stroke=r, sw=24)
    prop = {"meadow": art_board.tree, "desert": None, "snow": None, "volcano": None}
    for x, y in ((190, 80), (70, 210), (200, 140)):
        d.begin("translate(%d %d) scale(0.4) translate(-64 -96)" % (x, y))
        {"meadow": lambda: art_board.tree(d, "#4cb85f"), "desert": lambda: art_board.cactus(d),
         "snow": lambda: art_board.pine(d, True), "volcano": lambda: art_board.lava_crystal(d)}[theme]()
        d.end()
    d.rect(24, 24, w - 48, 220, "none", rx=18, stroke=outline(g), sw=3)
    d.rect(40, 258, w - 80, 36, NAVY, rx=18, stroke=None)


def banner_boss(d):
    """The start banner of a boss wave: a red ribbon with horns."""
    c = "#e8475a"
    for s in (-1, 1):
        x = 256 + s * 210
        d.poly([(x - s * 20, 40), (x + s * 44, 40), (x + s * 26, 72), (x + s * 44, 104), (x - s * 20, 104)],
               dark(c, 0.3), stroke=outline(c), sw=3)
        d.poly([(256 + s * 150, 30), (256 + s * 190, 0), (256 + s * 178, 36)], "cream", stroke=outline(c), sw=2.5)
    d.path("M40 24 Q256 4 472 24 L472 96 Q256 76 40 96 Z", c, stroke=outline(c), sw=4)
    d.path("M54 32 Q256 14 458 32 L458 46 Q256 28 54 46 Z", light(c, 0.4), stroke=None)
    for x in (70, 442):
        d.begin("translate(%d 60) scale(0.42) translate(-48 -48)" % x)
        art_icons.skull(d)
        d.end()


def toggle(d, on):
    c = "#4cb85f" if on else "#6b7894"
    d.rect(2, 6, 124, 56, dark(c, 0.35), rx=28, stroke=None)
    d.rect(2, 2, 124, 56, c, rx=28, stroke=outline(c), sw=3)
    x = 96 if on else 32
    d.circle(x, 34, 22, dark(P["white"], 0.25), stroke=None)
    d.circle(x, 30, 22, "white", stroke="#9aa6ba", sw=2.5)


def highlight_ring(d):
    """Marks the bottom-bar button of the open popup."""
    d.circle(48, 48, 44, "none", stroke="#ffc928", sw=6)
    d.circle(48, 48, 44, "none", stroke="white", sw=2)
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        d.poly(star_pts(48 + 44 * math.cos(r), 48 + 44 * math.sin(r), 7, 3, 4), "white", stroke=None)


def spotlight(d):
    """A dark sheet with a round hole, for tutorial focus (scale it so the hole fits)."""
    d.path("M0 0 L256 0 L256 256 L0 256 Z M128 56 A72 72 0 1 0 128 200 A72 72 0 1 0 128 56 Z",
           "#10162a", stroke=None, opacity=0.7, fill_rule="evenodd")
    d.circle(128, 128, 72, "none", stroke="white", sw=4, opacity=0.9)


def logo(d):
    """The game's emblem (no lettering): a shield with the big gun, wings of stars."""
    c = "#3a86ff"
    d.shadow_path("M256 60 L420 110 Q420 330 256 440 Q92 330 92 110 Z")
    for s in (-1, 1):
        # a laurel branch of gold leaves along each side
        for i in range(7):
            t = i / 6
            a = math.radians(105 + 95 * t) if s < 0 else math.radians(75 - 95 * t)
            x, y = 256 + 178 * math.cos(a), 240 + 178 * math.sin(a)
            ang = math.degrees(a) + 25 * s
            d.ellipse(x, y, 14, 32, "gold", stroke=outline(P["gold"]), sw=3,
                      transform="rotate(%.1f %.1f %.1f)" % (ang, x, y))
    d.path("M256 48 L420 98 Q420 318 256 428 Q92 318 92 98 Z", c, stroke="#1a2038", sw=8)
    d.path("M256 74 L396 116 Q396 302 256 400 Q116 302 116 116 Z", light(c, 0.2), stroke=None)
    d.path("M256 74 L396 116 Q396 180 380 220 Q256 170 132 220 Q116 180 116 116 Z", light(c, 0.35), stroke=None)
    d.begin("translate(256 250) scale(1.15) translate(-128 -128)")
    import art_guns
    art_guns.bigun_base(d, 4)
    art_guns.bigun_barrel(d, 4)
    d.end()
    for x, y, r in ((256, 30, 30), (176, 58, 18), (336, 58, 18)):
        d.poly(star_pts(x, y, r, r * 0.45, 5), "yellow", stroke=outline(P["gold"]), sw=3)


def loading_back(d):
    bar_back(d, 128, 32)


def loading_fill(d):
    bar_fill(d, 128, 32, "#f6b828")


def build(root):
    for name, c in BUTTONS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            d = Draw(256, 104, sw=3)
            button(d, c, 256, 104, pressed)
            write(root, "ui", "button_%s%s" % (name, suffix), d)
            d = Draw(96, 96, sw=3)
            round_button(d, c, pressed)
            write(root, "ui", "button_round_%s%s" % (name, suffix), d)
    for pressed in (False, True):
        d = Draw(80, 80, sw=3)
        close_button(d, pressed)
        write(root, "ui", "button_close" + ("_pressed" if pressed else ""), d)
    for name, fill, edge in (("panel", "#fff1d0", "#8a6a3a"), ("panel_dark", "#3c465e", "#1e2636"),
                             ("panel_blue", "#4f7fd9", "#1f3a78")):
        d = Draw(128, 128)
        panel(d, 128, 128, fill, edge)
        write(root, "ui", name, d)
    d = Draw(128, 128)
    d.rect(4, 4, 120, 120, dark(P["cream"], 0.12), rx=18, stroke=dark(P["cream"], 0.3), sw=3)
    d.rect(8, 8, 112, 10, dark(P["cream"], 0.22), rx=5, stroke=None)
    write(root, "ui", "panel_inset", d)
    for name, f, w, h in (("popup_frame", popup_frame, 256, 256), ("popup_header", popup_header, 512, 96),
                          ("banner", banner, 512, 120), ("card_frame_common", lambda d: card_frame(d, "common"), 192, 256),
                          ("card_frame_rare", lambda d: card_frame(d, "rare"), 192, 256),
                          ("card_frame_epic", lambda d: card_frame(d, "epic"), 192, 256),
                          ("card_frame_legendary", lambda d: card_frame(d, "legendary"), 192, 256),
                          ("card_bg_item", lambda d: card_bg(d, "item"), 160, 160),
                          ("card_bg_card", lambda d: card_bg(d, "card"), 160, 160),
                          ("tab_on", lambda d: tab(d, True), 192, 80), ("tab_off", lambda d: tab(d, False), 192, 80),
                          ("badge", badge, 48, 48), ("badge_new", badge_new, 64, 64),
                          ("wave_node_normal", lambda d: wave_node(d, "normal"), 80, 80),
                          ("wave_node_boss", lambda d: wave_node(d, "boss"), 80, 80),
                          ("wave_node_current", lambda d: wave_node(d, "current"), 80, 80),
                          ("wave_node_locked", lambda d: wave_node(d, "locked"), 80, 80),
                          ("streak_piece_on", lambda d: streak_piece(d, True), 64, 32),
                          ("streak_piece_off", lambda d: streak_piece(d, False), 64, 32),
                          ("selector_point", selector_point, 48, 48),
                          ("slot_frame", lambda d: slot_frame(d, False), 128, 128),
                          ("slot_frame_selected", lambda d: slot_frame(d, True), 128, 128),
                          ("star_glow", star_glow, 128, 128), ("recycle_area", recycle_area, 192, 192),
                          ("price_tag", price_tag, 192, 64), ("hud_bar", hud_bar, 256, 96),
                          ("bottom_bar", bottom_bar, 256, 128), ("fight_overlay", fight_overlay, 256, 256),
                          ("toast", toast, 384, 80), ("divider", divider, 256, 10),
                          ("progress_back", lambda d: bar_back(d, 256, 32), 256, 32),
                          ("banner_boss", banner_boss, 512, 120),
                          ("toggle_on", lambda d: toggle(d, True), 128, 64),
                          ("toggle_off", lambda d: toggle(d, False), 128, 64),
                          ("highlight_ring", highlight_ring, 96, 96), ("spotlight", spotlight, 256, 256),
                          ("logo", logo, 512, 512),
                          ("hp_bar_back", lambda d: bar_back(d, 96, 16), 96, 16),
                          ("hp_bar_fill", lambda d: hp_fill(d, 96, 16), 96, 16)):
        d = Draw(w, h, sw=3)
        f(d)
        write(root, "ui", name, d)
    for name, c in (("green", "#4cb85f"), ("yellow", "#ffc928"), ("blue", "#3a86ff"), ("purple", "#9b5de5"),
                    ("orange", "#f7893b"), ("red", "#e8475a")):
        d = Draw(256, 32)
        bar_fill(d, 256, 32, c)
        write(root, "ui", "progress_fill_" + name, d)
    for tier in range(1, len(LEVEL_TIERS) + 1):
        d = Draw(64, 64)
        level_badge(d, tier)
        write(root, "ui", "level_badge_%d" % tier, d)
    import art_board
    for theme in art_board.THEMES:
        d = Draw(256, 320, sw=3)
        map_card(d, theme)
        write(root, "ui", "map_card_" + theme, d)
    # pieces at the top level: the loading bar, and the plain white shapes the painter tints for fills
    for name, f in (("loading_bar_back", loading_back), ("loading_bar_fill", loading_fill)):
        d = Draw(128, 32)
        f(d)
        write(root, "", name, d)
    d = Draw(16, 16)
    white_square(d)
    write(root, "", "white_square", d)
