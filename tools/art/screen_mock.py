#!/usr/bin/env python3
"""A rough portrait screen (board, counters, bottom bar, a popup) from rendered
sprites, to judge sizes and colours together. Not the game's layout.

Usage: screen_mock.py RENDER_DIR OUT.png   (RENDER_DIR from contact_sheets.sh;
run board_preview.py RENDER_DIR meadow RENDER_DIR/board_meadow.png first)
"""
import os
import subprocess
import sys


def main(argv):
    src, out = argv[1], argv[2]
    p = lambda n: os.path.join(src, n + ".png")
    cmd = ["convert", "-size", "1080x1920", "xc:#5fae43",
           p("board_meadow"), "-geometry", "1080x1215+0+150", "-composite"]
    items = [
        ("ui/hud_bar", 20, 20, 360, 110), ("icons/icon_gold", 30, 30, 90, 90),
        ("ui/hud_bar", 400, 20, 300, 110), ("icons/icon_gem", 410, 30, 90, 90),
        ("ui/button_round_blue", 940, 20, 110, 110), ("icons/icon_settings", 955, 35, 80, 80),
        ("ui/banner", 240, 560, 600, 140),
        ("ui/bottom_bar", 0, 1560, 1080, 360),
        ("tiles/pad_big_gun", 410, 1300, 260, 260), ("bigun/bigun_base_3", 420, 1310, 240, 240),
        ("bigun/bigun_barrel_3", 420, 1290, 240, 240),
        ("ui/button_green", 330, 1600, 420, 170), ("ui/price_tag", 400, 1660, 280, 90),
    ]
    for i, icon in enumerate(("icons/icon_card", "icons/icon_x2_gold", "icons/icon_x2_speed", "icons/icon_box_rare")):
        x = 40 + i * 150 if i < 2 else 770 + (i - 2) * 150
        items += [("ui/button_round_%s" % ("orange" if i % 2 else "purple"), x, 1790, 120, 120),
                  (icon, x + 18, 1805, 84, 84)]
    items += [("ui/badge", 150, 1785, 40, 40)]
    for n, x, y, w, h in items:
        cmd += [p(n), "-geometry", "%dx%d!+%d+%d" % (w, h, x, y), "-composite"]
    subprocess.check_call(cmd + [out])
    # a popup over the same screen
    pop = ["convert", out, "-fill", "#10162a99", "-draw", "rectangle 0,0 1080,1920",
           p("ui/popup_frame"), "-geometry", "900x1000+90+420", "-composite",
           p("ui/popup_header"), "-geometry", "800x150+140+370", "-composite",
           p("ui/button_close"), "-geometry", "110x110+900+400", "-composite"]
    for i, r in enumerate(("common", "rare", "epic")):
        pop += [p("ui/card_frame_" + r), "-geometry", "230x306+%d+560" % (150 + i * 270), "-composite",
                p("packages/box_%s_closed" % r), "-geometry", "190x190+%d+590" % (170 + i * 270), "-composite"]
    pop += [p("ui/progress_back"), "-geometry", "700x60+190+920", "-composite",
            p("ui/progress_fill_green"), "-geometry", "420x60+190+920", "-composite",
            p("ui/button_orange"), "-geometry", "380x150+140+1160", "-composite",
            p("icons/icon_video"), "-geometry", "90x90+180+1180", "-composite",
            p("ui/button_blue_pressed"), "-geometry", "380x150+560+1160", "-composite"]
    subprocess.check_call(pop + [out.replace(".png", "_popup.png")])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
