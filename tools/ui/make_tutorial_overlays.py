#!/usr/bin/env python3
"""Writes the tutorial overlays assets/UI/Tutorial/UITutorial_<KIND>.json and the merge
tutorial's popup assets/UI/PopupTutorialMerge.json.

Canvas units as the HUD's: 1080 x 1920 at the reference size. Nothing in an overlay takes
touches: the player presses the real buttons and pieces under the pointing hand. Hints are
two short lines on a dark band, so they stay inside the screen and readable over the board.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "popups"))
import lib  # noqa: E402  the popup helpers

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "UI" / "Tutorial"

# The fingertip of icons/icon_hand sits at (36, 10) of its 96 x 96 box: the picture is moved
# so that the tip is on the hand's own point.
PICTURE = 170
TIP = [round((48 - 36) / 96 * PICTURE), round(-(48 - 10) / 96 * PICTURE)]
SLOT_STEP = 127  # one waiting slot to the next, in canvas units


def rect(size, anchors=None):
    r = {"type": "RectTransform", "m_SizeDelta": size}
    if anchors:
        r.update({"m_AnchorMin": anchors[0], "m_AnchorMax": anchors[1]})
    return r


def image(sprite, **extra):
    return {"type": "Image", "m_Sprite": sprite, "m_RaycastTarget": False, "m_PreserveAspect": True, **extra}


def pulse(name):
    return {"name": name, "loop": True,
            "tracks": [{"property": "scale", "from": [1, 1], "to": [0.82, 0.82], "duration": 0.5, "ease": "InOutQuad"}]}


def hand(clips, transitions=None, entry="Idle", position=(0, 0)):
    controller = {"entry": entry, "clips": clips}
    if transitions:
        controller["transitions"] = transitions
    return {"name": "Hand", "transform": {"position": list(position)},
            "components": [rect([0, 0])],
            "children": [
                {"name": "Spotlight", "components": [rect([300, 300]), image("ui/spotlight")]},
                {"name": "Picture", "transform": {"position": TIP},
                 "components": [rect([PICTURE, PICTURE]), image("icons/icon_hand"),
                                {"type": "Animator", "m_Controller": controller}]},
            ]}


def hint(text, y):
    return {"name": "Hint", "transform": {"position": [0, y]},
            "components": [rect([1000, 170]),
                           {"type": "Image", "m_Sprite": "ui/toast", "m_Color": "#10121cd0", "m_RaycastTarget": False}],
            "children": [{"name": "Label", "components": [
                rect([0, 0], ([0, 0], [1, 1])),
                {"type": "Text", "m_Text": text, "m_FontSize": 50, "m_Bold": True, "m_Outline": True,
                 "m_RaycastTarget": False}]}]}


def overlay(kind, component, children, extra=None):
    # Stacking as the popups do: above those already up, below those shown after it.
    return {"name": "UITutorial_" + kind,
            "components": [dict(rect([0, 0], ([0, 0], [1, 1])), m_StackOnShow=True),
                           {"type": component, "m_TutorialType": kind, **(extra or {})}] + (
                [] if kind != "MERGE_GUN" else [{"type": "UIHandController", "m_Hand": {"ref": "Hand"}, "m_MoveSpeed": 3.0}]),
            "children": children}


def write(name, data):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / (name + ".json")).write_text(json.dumps(data, indent=1) + "\n")


def main():
    write("UITutorial_BIG_GUN_FIRE", overlay("BIG_GUN_FIRE", "UITutorialGunFire", [
        hand([pulse("Idle")], position=(240, 120)),
        hint("Tap the board\nto fire the big gun!", 380),
    ]))
    merge_clips = [
        pulse("Idle"),
        {"name": "Merge", "loop": True,
         "tracks": [{"property": "position", "from": TIP, "to": [TIP[0] + SLOT_STEP, TIP[1]], "duration": 1.0,
                     "ease": "InOutQuad"}]},
    ]
    merge_transitions = [{"from": "Idle", "trigger": "Merge", "to": "Merge"},
                         {"from": "Merge", "trigger": "Idle", "to": "Idle"}]
    write("UITutorial_MERGE_GUN", overlay("MERGE_GUN", "UITutorialMerge", [
        hand(merge_clips, merge_transitions),
        hint("Buy guns, merge two alike\nand put one beside the road!", 380),
    ], {"m_Hand": {"ref": "Hand"}, "m_HandAnimator": {"ref": "Hand/Picture"}, "m_UIHandController": {"ref": ""},
        "m_Hint": {"ref": "Hint"}}))
    write("UITutorial_UPGRADE_GUN", overlay("UPGRADE_GUN", "UITutorialUpgradeGun", [
        hand([pulse("Idle")]),
        hint("Open the gun cards\nand level a gun up!", 380),
    ], {"m_Hand": {"ref": "Hand"}}))
    lib.write("PopupTutorialMerge", merge_popup())


def merge_popup():
    """The plain popup the merge tutorial shows after the first merge; closing it goes on."""
    comp = {"type": "UICanvas", "m_ID": "POPUP_TUTORIAL_MERGE"}
    pair = [lib.node("Piece" + str(i), [lib.rt([150, 150]), lib.img("icons/icon_build", aspect=True)], pos=[x, 150])
            for i, x in ((1, -250), (2, -50))]
    body = pair + [
        lib.label("Plus", "+", 80, pos=[-150, 150], box=[80, 100], bold=True, color="#3c465e"),
        lib.node("Arrow", [lib.rt([90, 90]), lib.img("icons/icon_arrow_right", aspect=True)], pos=[80, 150]),
        lib.node("Merged", [lib.rt([190, 190]), lib.img("icons/icon_upgrade", aspect=True)], pos=[240, 150]),
        lib.label("Info", "Two guns alike make one\nof the next level!", 42, pos=[0, -40], box=[760, 140],
                  bold=True, color="#3c465e"),
        lib.button("ButtonOk", "ui/button_green", [340, 130], [0, -210], "OnClose", caption="OK"),
        lib.close_button([400, 280]),
    ]
    return lib.popup_root("PopupTutorialMerge", comp, [lib.frame([880, 680], [0, 40], "MERGED!", body)])


if __name__ == "__main__":
    main()
