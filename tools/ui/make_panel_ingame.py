#!/usr/bin/env python3
"""Writes assets/UI/PanelIngame.json, the in-game HUD.

Canvas units: 1080 x 1920 at the reference size, origin in the middle, y up; 192 units are
one world unit of the board. The board's gun points, waiting slots and big gun stay clear:
the top bar ends above the road (y 750), the bottom bar below the waiting slots (y -750),
and the buttons beside the big gun sit below the road's lowest row (y -405 .. -615).
"""
import json
import os

def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), stack=False):
    r = {"type": "RectTransform", "m_AnchorMin": list(amin), "m_AnchorMax": list(amax or amin),
         "m_Pivot": list(pivot), "m_SizeDelta": list(size)}
    if stack:
        r["m_StackOnShow"] = True
    return r, list(pos)

def node(name, size, pos=(0, 0), components=(), children=(), active=True, **rk):
    r, p = rect(size, pos, **rk)
    n = {"name": name, "transform": {"position": p}, "components": [r] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n

def stretch(name, components=(), children=(), active=True):
    return node(name, (0, 0), components=components, children=children, active=active, amin=(0, 0), amax=(1, 1))

def image(sprite, color=None, raycast=None, aspect=False):
    c = {"type": "Image", "m_Sprite": sprite}
    if color:
        c["m_Color"] = color
    if raycast is not None:
        c["m_RaycastTarget"] = raycast
    if aspect:
        c["m_PreserveAspect"] = True
    return c

def text(value, size, color=None, bold=True, outline=True, align=None):
    c = {"type": "Text", "m_Text": value, "m_FontSize": size, "m_Bold": bold}
    if outline:
        c["m_Outline"] = True
    if color:
        c["m_Color"] = color
    if align:
        c["m_Alignment"] = align
    return c

def label(name, value, size, box, pos=(0, 0), **kw):
    return node(name, box, pos, [text(value, size, **kw)])

def button(**kw):
    c = {"type": "Button"}
    c.update(kw)
    return c

def bar_controller(hidden):
    return {"entry": "Shown", "clips": [
        {"name": "Shown", "tracks": [{"path": "Content", "property": "position", "to": [0, 0]}]},
        {"name": "Hide", "next": "Hidden", "tracks": [
            {"path": "Content", "property": "position", "to": hidden, "duration": 0.25, "ease": "InQuad"}]},
        {"name": "Hidden", "tracks": [{"path": "Content", "property": "position", "to": hidden}]},
        {"name": "Show", "next": "Shown", "tracks": [
            {"path": "Content", "property": "position", "to": [0, 0], "duration": 0.25, "ease": "OutQuad"}]}],
        "transitions": [
            {"from": "Shown", "trigger": "Hide", "to": "Hide"},
            {"from": "Show", "trigger": "Hide", "to": "Hide"},
            {"from": "Hidden", "trigger": "Show", "to": "Show"},
            {"from": "Hide", "trigger": "Show", "to": "Show"}]}

POP_CONTROLLER = {"entry": "Hidden", "clips": [
    {"name": "Hidden", "tracks": [{"property": "scale", "to": [0, 0]}]},
    {"name": "Appear", "next": "Shown", "tracks": [
        {"property": "scale", "from": [0, 0], "to": [1, 1], "duration": 0.3, "ease": "OutBack"}]},
    {"name": "Shown", "tracks": [{"property": "scale", "to": [1, 1]}]},
    {"name": "Disappear", "next": "Hidden", "tracks": [
        {"property": "scale", "to": [0, 0], "duration": 0.2, "ease": "InQuad"}]}],
    "transitions": [
        {"from": "Hidden", "trigger": "Appear", "to": "Appear"},
        {"from": "Disappear", "trigger": "Appear", "to": "Appear"},
        {"from": "Shown", "trigger": "Disappear", "to": "Disappear"},
        {"from": "Appear", "trigger": "Disappear", "to": "Disappear"}]}

BANNER_CONTROLLER = {"entry": "Hidden", "clips": [
    {"name": "Hidden", "tracks": [{"property": "opacity", "component": "CanvasGroup", "to": 0}]},
    {"name": "Show", "next": "Hidden", "duration": 2.2, "tracks": [
        {"property": "opacity", "component": "CanvasGroup", "from": 0, "to": 1, "duration": 0.2},
        {"property": "scale", "from": [0.6, 0.6], "to": [1, 1], "duration": 0.3, "ease": "OutBack"},
        {"property": "opacity", "component": "CanvasGroup", "from": 1, "to": 0, "start": 1.8, "duration": 0.4}]}],
    "transitions": [{"from": "Hidden", "trigger": "StartWave", "to": "Show"}]}

MENU_CONTROLLER = {"entry": "Closed", "clips": [
    {"name": "Closed", "tracks": [
        {"path": "MenuPanel", "property": "scale", "to": [1, 0]},
        {"path": "MenuPanel", "property": "opacity", "component": "CanvasGroup", "to": 0}]},
    {"name": "Open", "tracks": [
        {"path": "MenuPanel", "property": "scale", "from": [1, 0], "to": [1, 1], "duration": 0.2, "ease": "OutQuad"},
        {"path": "MenuPanel", "property": "opacity", "component": "CanvasGroup", "from": 0, "to": 1, "duration": 0.2}]},
    {"name": "Close", "next": "Closed", "tracks": [
        {"path": "MenuPanel", "property": "scale", "to": [1, 0], "duration": 0.15, "ease": "InQuad"},
        {"path": "MenuPanel", "property": "opacity", "component": "CanvasGroup", "to": 0, "duration": 0.15}]}],
    "transitions": [
        {"from": "Closed", "trigger": "appear", "to": "Open"},
        {"from": "Close", "trigger": "appear", "to": "Open"},
        {"from": "Open", "trigger": "disappear", "to": "Close"}]}

TOP = dict(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1))
# Children of a bottom button hang from its top edge, where its pivot is.
TOP_EDGE = (0.5, 1)
CREAM = "#fff1d0"
INK = "#3c465e"

def counter(name, widget, field, icon, icon_id, width, anchor_x, pos_x, extra=()):
    pivot = (anchor_x, 1)
    return node(name, (width, 92), (pos_x, -22), [image("ui/hud_bar"), {"type": widget, field: {"ref": f"TopBar/{name}/Amount"}}], [
        node("Icon", (92, 92), (6, 0), [image(icon, aspect=True)], amin=(0, 0.5), pivot=(0, 0.5)) | {"id": icon_id},
        node("Amount", (width - 120, 80), (-18, 0), [text("0", 50, align="MIDDLE_RIGHT")], amin=(1, 0.5), pivot=(1, 0.5)),
        *extra], amin=(anchor_x, 1), pivot=pivot)

def wave_node(i, x):
    path = f"TopBar/WaveStrip/Level_{i}"
    return node(f"Level_{i}", (104, 104), (x, 0), [{
        "type": "UILevel", "m_TextLevel": {"ref": f"{path}/Number"},
        "m_NormalPack": {"ref": f"{path}/NormalPack"}, "m_BossPack": {"ref": f"{path}/BossPack"},
        "m_ImageEnemyType": {"ref": f"{path}/Enemy"}, "m_ImageLock": {"ref": f"{path}/Lock"},
        "m_EnemyBorderSprites": ["ui/wave_node_boss", "ui/wave_node_locked"],
        "m_EnemySprites": [{"id": e, "sprite": f"enemies/enemy_{e}"} for e in range(1, 7)]}], [
        node("NormalPack", (104, 104), components=[image("ui/wave_node_normal")]),
        node("BossPack", (104, 104), components=[image("ui/wave_node_boss")], active=False),
        node("Enemy", (70, 70), (0, 4), [image("enemies/enemy_1", aspect=True)]),
        node("Lock", (104, 104), components=[image("ui/wave_node_locked", color="#ffffffc8")]),
        label("Number", "1", 36, (120, 44), (0, -58))])

def bottom_button(i, name, field, colour, icon, extra=()):
    x = -405 + 270 * i
    path = f"PanelBottom/Content/{name}"
    # The button's pivot is its top edge, the top of the bar; its picture hangs 70 below
    # and rises to 35 below while its popup is open.
    return node(name, (250, 200), (x, 105), [image("", color="#00000000"), button()], [
        node("Round", (140, 140), (0, -70), [image(f"ui/button_round_{colour}")], [
            node("Icon", (92, 92), (0, 6), [image(icon, aspect=True)])], amin=TOP_EDGE),
        *extra], pivot=(0.5, 1)) | {"id": f"bottom_{i}"}

def build():
    top = node("TopBar", (0, 210), (0, 0), [], [
        counter("Gold", "UIGold", "m_TextGold", "icons/icon_gold", "gold_pos", 360, 0, 20, extra=[
            node("DoubleGold", (84, 50), (58, -34), [image("ui/badge", color="#f6b828")], [
                label("X2", "x2", 32, (84, 46))], amin=(0, 0.5), pivot=(0, 0.5), active=False)]),
        counter("Gem", "UIGem", "m_TextAmount", "icons/icon_gem", "gem_pos", 280, 1, -20),
        node("WaveStrip", (390, 110), (0, -14), [], [
            node("Current", (128, 128), (0, 0), [image("ui/wave_node_current")]),
            wave_node(0, -130), wave_node(1, 0), wave_node(2, 130)], amin=(0.5, 1), pivot=(0.5, 1)),
        node("RewardBonus", (170, 88), (130, -128), [
            image("ui/button_yellow"), button(m_OnClickTarget={"ref": ""}, m_OnClickMethod="OnShowBonusGoldPopup"),
            {"type": "Animator", "m_Controller": POP_CONTROLLER}], [
            node("Gift", (70, 70), (-36, 4), [image("icons/icon_gift", aspect=True)]),
            node("Video", (56, 56), (36, 4), [image("icons/icon_video", aspect=True)])],
            amin=(0, 1), pivot=(0, 1)),
        node("ButtonFightBoss", (300, 92), (-20, -126), [image("ui/button_red"), button()], [
            node("Skull", (56, 56), (-112, 4), [image("icons/icon_skull", aspect=True)]),
            label("Label", "FIGHT BOSS", 34, (230, 70), (26, 6))],
            amin=(1, 1), pivot=(1, 1), active=False),
    ], **TOP)

    banner = node("StartWave", (640, 120), (0, -280), [
        {"type": "CanvasGroup", "m_Alpha": 0, "m_BlocksRaycasts": False},
        {"type": "Animator", "m_Controller": BANNER_CONTROLLER}], [
        node("Ribbon", (640, 120), components=[image("ui/banner", raycast=False)]),
        label("Label", "Level 1", 60, (560, 100), (0, 8))], amin=(0.5, 1), pivot=(0.5, 0.5))

    fight = stretch("FightOverlay", [image("ui/fight_overlay", color="#e8475a90", raycast=False)], [
        node("Hint", (560, 70), (0, -200), [text("TAP TO FIRE", 44, color="#fbfbf6")], amin=(0.5, 1), pivot=(0.5, 0.5))],
        active=False)

    mode = node("ButtonUIChangeState", (140, 140), (-400, -510), [
        image("ui/button_round_blue"), button(m_OnClickTarget={"ref": ""}, m_OnClickMethod="OnChangeUIState")], [
        node("Icon", (92, 92), (0, 6), [image("icons/icon_build", aspect=True)])])

    left = node("LeftBar", (180, 200), (-225, -510), [{"type": "Animator", "m_Controller": bar_controller([-700, 0])}], [
        node("Content", (180, 200), (0, 0), [], [
            node("ButtonAutoTap", (130, 130), (0, 20), [image("ui/button_round_purple"), button()], [
                node("Icon", (86, 86), (0, 6), [image("icons/icon_auto_tap", aspect=True)])]),
            label("AutoTapTime", "", 32, (200, 44), (0, -70), color="#fbfbf6")])])

    buy = node("PanelBuyAndRecycle", (350, 190), (345, -510), [], [
        node("ButtonBuyMore", (340, 170), (0, 0), [image("ui/button_green"), button()], [
            node("Package", (96, 96), (-104, 10), [image("packages/package_1", aspect=True)]),
            node("LevelBadge", (60, 60), (-70, -30), [image("ui/level_badge_1")], [label("Level", "1", 30, (60, 40))]),
            label("Title", "BUY", 40, (180, 50), (46, 36)),
            node("CoinIcon", (46, 46), (-10, -24), [image("icons/icon_gold", aspect=True)]),
            node("Cost", (160, 56), (82, -24), [text("0", 42, align="MIDDLE_LEFT")], pivot=(0.5, 0.5))]),
        # The hand drops a held piece here: a trigger on the Recycle layer (7).
        node("Recycle", (190, 190), (0, 0), [image("ui/recycle_area"),
                                             {"type": "BoxCollider2D", "m_Size": [190, 190], "m_IsTrigger": True}], [
            node("Trash", (90, 90), (0, 0), [image("icons/icon_trash", aspect=True)])], active=False) | {"layer": 7}])

    box_extra = [
        node("FreeBox", (120, 48), (0, -150), [image("ui/badge_new", color="#4cb85f")], [label("Free", "FREE", 30, (120, 40))], active=False, amin=TOP_EDGE),
        node("AdsBox", (60, 60), (58, -40), [image("icons/icon_video", aspect=True)], active=False, amin=TOP_EDGE),
        node("BoxTime", (240, 40), (0, -152), [text("", 30, color="#fbfbf6")], amin=TOP_EDGE)]
    gold_extra = [node("GoldTime", (240, 40), (0, -152), [], [label("Time", "", 30, (240, 40), color="#ffd23f")], active=False, amin=TOP_EDGE)]
    speed_extra = [node("SpeedTime", (240, 40), (0, -152), [], [label("Time", "", 30, (240, 40), color="#f7893b")], active=False, amin=TOP_EDGE)]
    bottom = node("PanelBottom", (0, 210), (0, 105), [{"type": "Animator", "m_Controller": bar_controller([0, -300])}], [
        node("Content", (1080, 210), (0, 0), [], [
            node("Back", (1080, 210), (0, 0), [image("ui/bottom_bar")]),
            bottom_button(0, "ButtonGunCard", "m_ButtonGunCard", "blue", "icons/icon_card"),
            bottom_button(1, "ButtonX2Gold", "m_ButtonX2Gold", "yellow", "icons/icon_x2_gold", gold_extra),
            bottom_button(2, "ButtonX2GunSpeed", "m_ButtonX2GunSpeed", "orange", "icons/icon_x2_speed", speed_extra),
            bottom_button(3, "ButtonBox", "m_ButtonBox", "purple", "icons/icon_box_common", box_extra)]),
        node("HideBottomBar", (1080, 210), (0, 0), [image("", color="#00000000")], active=False)],
        amin=(0, 0), amax=(1, 0), pivot=(0.5, 0.5))
    # the widgets of the bottom buttons
    content = bottom["children"][0]["children"]
    content[2]["components"].append({"type": "UIx2GoldTime", "m_PanelTime": {"ref": "PanelBottom/Content/ButtonX2Gold/GoldTime"},
                                     "m_Textx2RemainTime": {"ref": "PanelBottom/Content/ButtonX2Gold/GoldTime/Time"}})
    content[3]["components"].append({"type": "UIx2GunSpeedTime", "m_PanelTime": {"ref": "PanelBottom/Content/ButtonX2GunSpeed/SpeedTime"},
                                     "m_Textx2RemainTime": {"ref": "PanelBottom/Content/ButtonX2GunSpeed/SpeedTime/Time"}})
    content[4]["components"].append({"type": "UITimeBox", "m_TextRemainingTimeBox": {"ref": "PanelBottom/Content/ButtonBox/BoxTime"},
                                     "m_PanelAdsBox": {"ref": "PanelBottom/Content/ButtonBox/AdsBox"},
                                     "m_PanelFreeBox": {"ref": "PanelBottom/Content/ButtonBox/FreeBox"}})

    menu = stretch("Menu", [{"type": "UIPanelMenu", "m_PanelBlack": {"ref": "Menu/PanelBlack"}, "m_Animator": {"ref": "Menu"}},
                            {"type": "Animator", "m_Controller": MENU_CONTROLLER}], [
        stretch("PanelBlack", [image("", color="#10121c90"), button(m_OnClickTarget={"ref": "Menu"}, m_OnClickMethod="OnClickButtonMenu")]),
        node("ButtonMenu", (92, 92), (20, -126), [image("ui/button_round_grey"), button(m_OnClickTarget={"ref": "Menu"}, m_OnClickMethod="OnClickButtonMenu")], [
            node("Icon", (62, 62), (0, 4), [image("icons/icon_settings", aspect=True)])], amin=(0, 1), pivot=(0, 1)),
        node("MenuPanel", (420, 260), (20, -230), [image("ui/panel_dark"), {"type": "CanvasGroup", "m_Alpha": 0}], [
            label("Title", "KORVANTA", 44, (380, 60), (0, 80)),
            # The sound switch: its icon shows sound on or off, and it keeps the choice.
            node("ButtonSound", (120, 120), (-90, -40), [
                image("ui/button_round_blue"),
                button(m_OnClickTarget={"ref": "Menu/MenuPanel/ButtonSound"}, m_OnClickMethod="OnClickToggle"),
                {"type": "UISoundToggle", "m_Icon": {"ref": "Menu/MenuPanel/ButtonSound/Icon"},
                 "m_SpriteOn": "icons/icon_sound_on", "m_SpriteOff": "icons/icon_sound_off"}], [
                node("Icon", (76, 76), (0, 6), [image("icons/icon_sound_on", aspect=True)])]),
            label("SoundLabel", "SOUND", 34, (180, 50), (80, -40))],
            amin=(0, 1), pivot=(0, 1))])

    panel = {
        "name": "PanelIngame",
        "components": [
            {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
            {"type": "PanelIngame", "m_ID": "PANEL_INGAME",
             "m_GoldPos": {"ref": "#gold_pos"}, "m_GemPos": {"ref": "#gem_pos"},
             "m_PanelEditor": {"ref": "PanelEditor"}, "m_PanelBottom": {"ref": "PanelBottom"},
             "m_PanelBuyAndRecycle": {"ref": "PanelBuyAndRecycle"}, "m_PanelLockFire": {"ref": "FightOverlay"},
             "m_PanelDoubleGold": {"ref": "TopBar/Gold/DoubleGold"}, "m_PanelHideBottonBar": {"ref": "PanelBottom/HideBottomBar"},
             "m_RewardBonus": {"ref": "TopBar/RewardBonus"}, "m_UIBottomBarAnimator": {"ref": "PanelBottom"},
             "m_UILeftBarAnimator": {"ref": "LeftBar"},
             "m_ButtonBuyMore": {"ref": "PanelBuyAndRecycle/ButtonBuyMore"},
             "m_ButtonFightBoss": {"ref": "TopBar/ButtonFightBoss"},
             "m_ButtonGunCard": {"ref": "#bottom_0"}, "m_ButtonX2Gold": {"ref": "#bottom_1"},
             "m_ButtonX2GunSpeed": {"ref": "#bottom_2"}, "m_ButtonBox": {"ref": "#bottom_3"},
             "m_ButtonUIChangeState": {"ref": "ButtonUIChangeState"},
             "m_ButtonAutoTap": {"ref": "LeftBar/Content/ButtonAutoTap"},
             "m_ImageChangeUIState": {"ref": "ButtonUIChangeState/Icon"},
             "m_ImageButtons": [{"ref": f"PanelBottom/Content/{n}/Round"} for n in
                                ("ButtonGunCard", "ButtonX2Gold", "ButtonX2GunSpeed", "ButtonBox")],
             "m_TextSpawnLevel": {"ref": "PanelBuyAndRecycle/ButtonBuyMore/LevelBadge/Level"},
             "m_ImageSpawnLevel": {"ref": "PanelBuyAndRecycle/ButtonBuyMore/LevelBadge"},
             "m_TextSpawnCost": {"ref": "PanelBuyAndRecycle/ButtonBuyMore/Cost"},
             "m_TextStartWave": {"ref": "StartWave/Label"},
             "m_TextAutoTappingRemainingTime": {"ref": "LeftBar/Content/AutoTapTime"},
             "m_Recycle": {"ref": "PanelBuyAndRecycle/Recycle"},
             "m_UILevels": [{"ref": f"TopBar/WaveStrip/Level_{i}"} for i in range(3)],
             "m_UICurrentLevel": {"ref": "TopBar/WaveStrip/Level_1"},
             "m_UIStateSprites": ["icons/icon_build", "icons/icon_fight"],
             "m_RewardPiece": {"asset": "Ingame/RewardPiece"}}],
        "children": [
            fight, top, banner, mode, left, buy, bottom, menu,
            node("PanelEditor", (10, 10), active=False)]}
    return panel

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "assets", "UI", "PanelIngame.json")
    with open(out, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
