#!/usr/bin/env python3
"""Writes the boost, offline-income, weaker-boss, map-card, unlocked-slot and rating popup
templates and the reward icon into assets/. Edit this script, not the JSON, and run it again."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
STRETCH = {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]}


def node(name, size, pos, components=(), children=(), active=True):
    n = {"name": name, "transform": {"position": list(pos)},
         "components": [{"type": "RectTransform", "m_SizeDelta": list(size)}, *components]}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, **extra):
    return {"type": "Image", "m_Sprite": sprite, **extra}


def text(value, size, color="#ffffff", bold=True, outline=True, name="Label", pos=(0, 0), box=None):
    comps = [{"type": "Text", "m_Text": value, "m_FontSize": size, "m_Color": color, "m_Bold": bold,
              "m_Outline": outline, "m_RaycastTarget": False}]
    if box is None:
        return {"name": name, "components": [STRETCH, *comps]}
    return node(name, box, pos, comps)


def button(name, sprite, size, pos, label=None, method=None, icon=None, active=True, label_size=50):
    comps = [image(sprite), {"type": "Button"}]
    if method:
        comps[1] = {"type": "Button", "m_OnClickTarget": {"ref": ""}, "m_OnClickMethod": method}
    children = []
    if icon:
        children.append(node("Icon", (84, 84), (-size[0] / 2 + 64, 4), [image(icon, m_PreserveAspect=True)]))
    if label:
        off = 36 if icon else 0
        children.append(node("Label", (size[0] - 40 - off * 2, size[1] - 20), (off, 6),
                             [{"type": "Text", "m_Text": label, "m_FontSize": label_size, "m_Bold": True,
                               "m_Outline": True, "m_RaycastTarget": False}]))
    return node(name, size, pos, comps, children, active)


def close_button(pos):
    return button("ButtonClose", "ui/button_close", (104, 104), pos, method="OnClose")


def popup(name, component, frame_size, title, body, frame_pos=(0, 40), dim=True):
    w, h = frame_size
    frame = node("Frame", frame_size, frame_pos, [image("ui/popup_frame")], [
        node("Header", (w - 160, 132), (0, h / 2 - 10), [image("ui/popup_header")],
             [text(title, 56, name="Title")]),
        *body])
    children = []
    if dim:
        children.append({"name": "Dim", "components": [STRETCH, {"type": "Image", "m_Color": "#10121cB0"}]})
    children.append(frame)
    return {"name": name, "components": [
        {**STRETCH, "m_StackOnShow": True}, {"type": "CanvasGroup"},
        {"type": "Animator", "m_ControllerPath": "Animations/Popup"},
        {"m_Animator": {"ref": ""}, **component}], "children": children}


def streak_panel(pos, base):
    pieces = []
    for i in range(5):
        x = -280 + i * 110  # the last piece stays clear of the box beside the row
        pieces.append(node(f"Slot{i}", (100, 50), (x, 30), [image("ui/streak_piece_off")],
                           [node("On", (100, 50), (0, 0), [image("ui/streak_piece_on")], active=False)]))
    return node("PanelWatchStreak", (740, 240), pos, [
        image("ui/panel_inset"),
        {"type": "UIWatchVideoStreak",
         "m_PieceWatchStreaks": [{"ref": f"{base}/Slot{i}/On"} for i in range(5)],
         "m_ButtonClaim": {"ref": f"{base}/ButtonClaim"}}], [
        node("Caption", (700, 50), (0, 95), [{"type": "Text", "m_Text": "Watch 5 boost videos today",
                                               "m_FontSize": 34, "m_Color": "#3c465e", "m_Bold": True}]),
        *pieces,
        node("Box", (90, 90), (300, 30), [image("icons/icon_box_rare", m_PreserveAspect=True)]),
        button("ButtonClaim", "ui/button_orange", (300, 96), (0, -65), "CLAIM",
               method="OnClaimBox", label_size=40)])


def boost(name, uiid, title, icon, info, extra=None):
    comp = {"type": name, "m_ID": uiid, "m_PanelWatchStreak": {"ref": "Frame/PanelWatchStreak"},
            "m_ButtonWatch": {"ref": "Frame/ButtonWatch"}, "m_ButtonFree": {"ref": "Frame/ButtonGetFree"}}
    body = [
        node("Sunburst", (420, 420), (0, 290), [image("fx/sunburst", m_Color="#ffffff90")]),
        node("Icon", (230, 230), (0, 290), [image(icon, m_PreserveAspect=True)]),
        text(info, 44, color="#3c465e", outline=False, name="Info", pos=(0, 120), box=(760, 110)),
        streak_panel((0, -70), "Frame/PanelWatchStreak"),
        button("ButtonGetFree", "ui/button_green", (460, 140), (0, -290), "FREE 5 MIN"),
        button("ButtonWatch", "ui/button_green", (520, 140), (0, -290), "+30 MIN", icon="icons/icon_video",
               active=False),
        close_button((400, 390))]
    if extra:
        comp.update(extra[0])
        body.extend(extra[1])
    return popup(name, comp, (880, 900), title, body)


def offline_income():
    comp = {"type": "PopupOfflineIncome", "m_ID": "POPUP_OFFLINE_INCOME",
            "m_TextBaseIncome": {"ref": "Frame/Base/Amount"}, "m_TextDoubleIncome": {"ref": "Frame/ButtonWatch/Amount"}}
    body = [
        text("While you were away, your guns earned", 30, color="#3c465e", outline=False, name="Info",
             pos=(0, 220), box=(760, 100)),
        node("Base", (520, 120), (0, 80), [image("ui/panel_inset")], [
            node("Coin", (90, 90), (-190, 0), [image("icons/icon_gold", m_PreserveAspect=True)]),
            node("Amount", (360, 100), (50, 0), [{"type": "Text", "m_Text": "0", "m_FontSize": 60,
                                                  "m_Color": "#ffd23f", "m_Bold": True, "m_Outline": True}])]),
        {**button("ButtonWatch", "ui/button_green", (560, 150), (0, -110), None, method="OnWatch"),
         "children": [
             node("Icon", (84, 84), (-200, 4), [image("icons/icon_video", m_PreserveAspect=True)]),
             node("Amount", (330, 70), (40, 26), [{"type": "Text", "m_Text": "0", "m_FontSize": 48,
                                                   "m_Bold": True, "m_Outline": True}]),
             node("X3", (330, 50), (40, -36), [{"type": "Text", "m_Text": "x3 GOLD", "m_FontSize": 34,
                                                "m_Bold": True, "m_Color": "#e8ffd0"}])]},
        button("ButtonCollect", "ui/button_blue", (360, 110), (0, -260), "COLLECT", method="OnClose",
               label_size=44),
        close_button((400, 300))]
    return popup("PopupOfflineIncome", comp, (880, 720), "OFFLINE GOLD", body)


def auto_tap():
    comp = {"type": "PopupAutoTap", "m_ID": "POPUP_AUTO_TAP"}
    body = [
        node("Sunburst", (380, 380), (0, 170), [image("fx/sunburst", m_Color="#ffffff90")]),
        node("Icon", (210, 210), (0, 170), [image("icons/icon_auto_tap", m_PreserveAspect=True)]),
        text("The big gun fires by itself\nfor 15 minutes", 42, color="#3c465e", outline=False, name="Info",
             pos=(0, -30), box=(760, 130)),
        button("ButtonWatch", "ui/button_green", (520, 140), (0, -200), "+15 MIN", method="OnWatch",
               icon="icons/icon_video"),
        close_button((400, 300))]
    return popup("PopupAutoTap", comp, (880, 720), "AUTO TAP", body)


def reduce_boss():
    comp = {"type": "PopupReduceBoss", "m_ID": "POPUP_REDUCE_BOSS", "IsAvoidBackKey": False,
            "m_ButtonWatch": {"ref": "Frame/ButtonWatch"}}
    body = [
        node("Icon", (210, 210), (0, 170), [image("icons/icon_boss_weaken", m_PreserveAspect=True)]),
        text("The boss was almost down!\nWatch a video to fight a weaker boss.", 34, color="#3c465e",
             outline=False, name="Info", pos=(0, -20), box=(780, 140)),
        button("ButtonWatch", "ui/button_green", (540, 140), (0, -190), "FIGHT AGAIN", icon="icons/icon_video",
               label_size=44),
        close_button((400, 300))]
    return popup("PopupReduceBoss", comp, (880, 720), "WEAKER BOSS", body)


def map_card():
    worlds = ["meadow", "desert", "snow", "volcano"]
    cards = []
    for i in range(4):
        cards.append(node(f"Card{i}", (190, 250), (-315 + i * 210, 0), [
            image(f"ui/map_card_{worlds[i]}", m_PreserveAspect=True),
            {"type": "UILevelCard", "m_TextLevel": {"ref": f"Frame/PanelCard/Cards/Card{i}/Label"}}], [
            node("Label", (190, 56), (0, -100), [{"type": "Text", "m_Text": "Level 1", "m_FontSize": 34,
                                                   "m_Bold": True, "m_Outline": True}])]))
    comp = {"type": "PopupMapCard", "m_ID": "POPUP_MAP_CARD", "IsAvoidBackKey": True,
            "m_LevelCardAnimator": {"ref": "Frame/PanelCard/Marker"},
            "m_PanelCard": {"ref": "Frame/PanelCard"}, "m_PanelLoading": {"ref": "Frame/PanelLoading"},
            "m_ButtonOpenBox": {"ref": "Frame/PanelCard/ButtonOpenBox"},
            "m_ButtonGo": {"ref": "Frame/PanelCard/ButtonGoNext"},
            "m_UILevelList": [{"ref": f"Frame/PanelCard/Cards/Card{i}"} for i in range(4)]}
    slide = {"clips": [
        {"name": "Idle", "tracks": [{"property": "position", "from": [-105, 250], "to": [-105, 250], "duration": 0.01}]},
        {"name": "Next", "tracks": [{"property": "position", "from": [-315, 250], "to": [-105, 250], "duration": 1.2,
                                     "start": 0.4, "ease": "InOutQuad"}]}],
        "transitions": [{"from": "Idle", "trigger": "Next", "to": "Next"}, {"from": "Next", "trigger": "Idle", "to": "Idle"}]}
    body = [
        node("PanelCard", (900, 760), (0, -30), [], [
            text("A new map is waiting!", 44, color="#3c465e", outline=False, name="Info", pos=(0, 300),
                 box=(780, 70)),
            node("Mask", (860, 300), (0, 70), [image("ui/panel_inset")]),
            node("Cards", (820, 260), (0, 70), [], cards),
            node("Marker", (90, 90), (-105, 250), [image("icons/icon_arrow_down", m_PreserveAspect=True),
                                                  {"type": "Animator", "m_Controller": slide}]),
            button("ButtonOpenBox", "ui/button_orange", (520, 140), (0, -220), "FREE BOX",
                   icon="icons/icon_box_rare", active=False),
            button("ButtonGoNext", "ui/button_green", (400, 140), (0, -220), "GO!", icon="icons/icon_play")]),
        node("PanelLoading", (700, 300), (0, 0), [], [
            node("Icon", (160, 160), (0, 60), [image("icons/icon_map", m_PreserveAspect=True)]),
            text("Moving to the next map...", 44, color="#3c465e", outline=False, name="Label", pos=(0, -80),
                 box=(700, 80))], active=False)]
    return popup("PopupMapCard", comp, (960, 900), "MAP COMPLETE", body)


def unlocked_slot():
    comp = {"type": "PopupUnlockedSlot", "m_ID": "POPUP_UNLOCKED_SLOT"}
    body = [
        node("Slot", (200, 200), (0, 140), [image("ui/slot_frame")], [
            node("Icon", (120, 120), (0, 0), [image("icons/icon_unlock", m_PreserveAspect=True)])]),
        text("A new waiting slot is open:\nroom for one more gun package.", 40, color="#3c465e", outline=False,
             name="Info", pos=(0, -50), box=(760, 140)),
        button("ButtonOk", "ui/button_green", (340, 130), (0, -210), "OK", method="OnClose"),
        close_button((400, 280))]
    return popup("PopupUnlockSlot", comp, (880, 680), "NEW SLOT", body)


def rate():
    comp = {"type": "PopupRate", "m_ID": "POPUP_RATE"}
    stars = [node(f"Star{i}", (110, 110), (-240 + i * 120, 120), [image("icons/icon_star", m_PreserveAspect=True)])
             for i in range(5)]
    body = [*stars,
            text("Enjoying Korvanta?\nTell us with a rating!", 42, color="#3c465e", outline=False, name="Info",
                 pos=(0, -40), box=(760, 130)),
            button("ButtonRate", "ui/button_green", (380, 130), (0, -200), "RATE", method="OnRate"),
            close_button((400, 280))]
    return popup("PopupRate", comp, (880, 680), "RATE US", body)


def reward_piece():
    return {"name": "RewardPiece", "components": [
        {"type": "SpriteRenderer", "m_Sprite": "icons/icon_gold", "m_Size": [0.6, 0.6], "m_SortingLayer": "UI",
         "m_OrderInLayer": 50},
        {"type": "Flyer"}]}


def main():
    speed_extra = ({"m_ButtonNoThanks": {"ref": "Frame/ButtonNoThanks"}},
                   [button("ButtonNoThanks", "ui/button_grey", (300, 90), (0, -500), "No, thanks", label_size=36)])
    files = {
        "UI/PopupX2Gold.json": boost("PopupX2Gold", "POPUP_DOUBLE_GOLD", "DOUBLE GOLD", "icons/icon_x2_gold",
                                     "Every kill pays twice the gold"),
        "UI/PopupX2GunSpeed.json": boost("PopupX2GunSpeed", "POPUP_DOUBLE_SPEED", "DOUBLE SPEED",
                                         "icons/icon_x2_speed", "Every gun fires twice as fast", speed_extra),
        "UI/PopupOfflineIncome.json": offline_income(),
        "UI/PopupAutoTap.json": auto_tap(),
        "UI/PopupReduceBoss.json": reduce_boss(),
        "UI/PopupMapCard.json": map_card(),
        "UI/PopupUnlockSlot.json": unlocked_slot(),
        "UI/PopupRate.json": rate(),
        "Ingame/RewardPiece.json": reward_piece(),
    }
    for path, data in files.items():
        (ROOT / path).write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
