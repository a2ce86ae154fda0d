#!/usr/bin/env python3
"""Writes the tutorial overlays assets/UI/Tutorial/UITutorial_<KIND>.json.

Canvas units as the HUD's: 1080 x 1920 at the reference size. Nothing in an overlay takes
touches: the player presses the real buttons and pieces under the pointing hand.
"""
import json
import pathlib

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
            "components": [rect([900, 140]),
                           {"type": "Text", "m_Text": text, "m_FontSize": 52, "m_Bold": True, "m_Outline": True,
                            "m_RaycastTarget": False}]}


def overlay(kind, component, children, extra=None):
    return {"name": "UITutorial_" + kind,
            "components": [rect([0, 0], ([0, 0], [1, 1])),
                           {"type": component, "m_TutorialType": kind, **(extra or {})}] + (
                [] if kind != "MERGE_GUN" else [{"type": "UIHandController", "m_Hand": {"ref": "Hand"}, "m_MoveSpeed": 3.0}]),
            "children": children}


def write(name, data):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / (name + ".json")).write_text(json.dumps(data, indent=1) + "\n")


def main():
    write("UITutorial_BIG_GUN_FIRE", overlay("BIG_GUN_FIRE", "UITutorialGunFire", [
        hand([pulse("Idle")], position=(240, 120)),
        hint("Tap the board to fire the big gun!", 380),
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
    ], {"m_Hand": {"ref": "Hand"}, "m_HandAnimator": {"ref": "Hand/Picture"}, "m_UIHandController": {"ref": ""}}))
    write("UITutorial_UPGRADE_GUN", overlay("UPGRADE_GUN", "UITutorialUpgradeGun", [
        hand([pulse("Idle")]),
        hint("Open the gun cards\nand level a gun up!", 380),
    ], {"m_Hand": {"ref": "Hand"}}))


if __name__ == "__main__":
    main()
