# Writes the box popup templates of assets/UI: python3 tools/ui/popups/box.py
from lib import *
NAMES = {"COMMON": ("common", "Common box"), "RARE": ("rare", "Rare box"), "EPIC": ("epic", "Epic box")}
def box_row(kind, y):
    key, title = NAMES[kind]
    return node("Row" + kind.capitalize(), [rt([880, 300]), img("ui/panel_inset")], [
        node("Picture", [rt([230, 230]), img("packages/box_%s_closed" % key, aspect=True)], pos=[-310, 0]),
        label("Name", title, 48, pos=[-50, 85], box=[300, 70], color="#3c465e", bold=True),
        node("Owned", [rt([300, 70]), txt("0", 44, color="#3c465e")], pos=[-50, 20]),
        node("Open", [rt([260, 110]), img("ui/button_green"),
                      {"type": "Button", "m_OnClickTarget": {"ref": "Frame/Row%s/Open" % kind.capitalize()}, "m_OnClickMethod": "OnOpen"},
                      {"type": "UIBox", "m_BoxType": kind, "m_TextRemainingBox": {"ref": "Frame/Row%s/Owned" % kind.capitalize()},
                       "m_ButtonOpen": {"ref": "Frame/Row%s/Open" % kind.capitalize()}}],
             [label("Label", "OPEN", 46, pos=[0, 5], bold=True, outline=True)], pos=[-50, -75]),
        node("Buy", [rt([250, 230]), img("ui/button_blue"),
                     {"type": "Button", "m_OnClickTarget": {"ref": "Frame/Row%s/Buy" % kind.capitalize()}, "m_OnClickMethod": "OnBuyBox"},
                     {"type": "UIBuyBox", "m_ButtonBuy": {"ref": "Frame/Row%s/Buy" % kind.capitalize()},
                      "m_TextBoxPrice": {"ref": "Frame/Row%s/Buy/Price" % kind.capitalize()},
                      "m_ActiveColor": "#FFFFFF", "m_InactiveColor": "#E8475A"}],
             [label("Label", "BUY", 46, pos=[0, 60], bold=True, outline=True),
              node("Gem", [rt([70, 70]), img("icons/icon_gem", aspect=True)], pos=[-60, -40]),
              node("Price", [rt([140, 70]), txt("0", 46, bold=True, outline=True)], pos=[35, -40])], pos=[300, 0]),
    ], pos=[0, y])

tree = popup_root("PopupBox", {"type": "PopupBox", "m_ID": "POPUP_BOX",
    "m_UICommonBox": {"ref": "Frame/RowCommon/Open"}, "m_UIRareBox": {"ref": "Frame/RowRare/Open"}, "m_UIEpicBox": {"ref": "Frame/RowEpic/Open"},
    "m_UIBuyCommonBox": {"ref": "Frame/RowCommon/Buy"}, "m_UIBuyRareBox": {"ref": "Frame/RowRare/Buy"}, "m_UIBuyEpicBox": {"ref": "Frame/RowEpic/Buy"}},
    [frame([980, 1240], [0, 20], "BOXES", [box_row("COMMON", 330), box_row("RARE", 0), box_row("EPIC", -330), close_button([450, 580])])])
write("PopupBox", tree)

def card(name, size, pos=None, active=None, with_bar=True, id=None):
    w, h = size
    s = w / 200.0
    kids = [node("Reward", [rt([int(150 * s), int(150 * s)]), img(None, aspect=True)], pos=[0, int(30 * s)]),
            label("Amount", "+1", int(40 * s), pos=[0, int(-62 * s)], box=[int(190 * s), int(50 * s)], bold=True, outline=True)]
    if with_bar:
        kids.append(bar("CardBar", [int(170 * s), int(32 * s)], [0, int(-105 * s)], textsize=int(24 * s), path=P(name, "CardBar")))
    kids.append(node("New", [rt([int(90 * s), int(50 * s)]), img("ui/badge_new", aspect=True)], pos=[int(65 * s), int(112 * s)], active=False))
    comp = {"type": "UIRewardCard", "m_TextAmount": {"ref": P(name, "Amount")}, "m_ImageBG": {"ref": P(name, "")},
            "m_ImageReward": {"ref": P(name, "Reward")}, "m_BgSprites": ["ui/card_bg_item", "ui/card_bg_card"], "m_New": {"ref": P(name, "New")}}
    if with_bar: comp["m_UIProgressCard"] = {"ref": P(name, "CardBar")}
    return node(name.split("/")[-1], [rt(size), img("ui/card_bg_item"), comp], kids, pos=pos, active=active, id=id)
PREFIX = {"v": ""}
def P(name, sub):
    base = PREFIX["v"]
    parts = [p for p in [base, sub] if p]
    return "/".join(parts)

PREFIX["v"] = ""
write("UIRewardCard", card("UIRewardCard", [200, 270]))

SHOW = {"entry": "Hidden", "clips": [
    {"name": "Hidden", "tracks": [{"property": "scale", "to": [0, 0]}]},
    {"name": "Show", "next": "Shown", "tracks": [{"property": "scale", "from": [0.2, 0.2], "to": [1, 1], "duration": 0.35, "ease": "OutBack"}]},
    {"name": "Shown", "tracks": [{"property": "scale", "to": [1, 1]}]},
    {"name": "Hide", "next": "Hidden", "tracks": [{"property": "scale", "from": [1, 1], "to": [0, 0], "duration": 0.25, "ease": "InBack"}]}],
    "transitions": [{"from": "Hidden", "trigger": "Show", "to": "Show"}, {"from": "Shown", "trigger": "Show", "to": "Show"},
                    {"from": "Show", "trigger": "Hide", "to": "Hide"}, {"from": "Shown", "trigger": "Hide", "to": "Hide"}]}
PREFIX["v"] = "MainReward"
main = card("MainReward", [440, 594], pos=[0, 280])
main["components"].append({"type": "Animator", "m_Controller": SHOW})
tree = popup_root("PopupOpenBox", {"type": "PopupOpenBox", "m_ID": "POPUP_OPEN_BOX", "IsAvoidBackKey": False,
    "m_RewardCardTemplate": {"asset": "UI/UIRewardCard"}, "m_RewardCardParent": {"ref": "Row"},
    "m_ButtonOpenBox": {"ref": "Dim"}, "m_TextTotalReward": {"ref": "Remaining/Count"}, "m_ImageBox": {"ref": "Box"},
    "m_UIMainReward": {"ref": "MainReward"}, "m_ShowCardAnimator": {"ref": "MainReward"},
    "m_CommonBoxSprites": ["packages/box_common_closed", "packages/box_common_open"],
    "m_RareBoxSprites": ["packages/box_rare_closed", "packages/box_rare_open"],
    "m_EpicBoxSprites": ["packages/box_epic_closed", "packages/box_epic_open"]}, [
    node("Glow", [rt([760, 760]), img("ui/star_glow", aspect=True, raycast=False)], pos=[0, 200]),
    node("Box", [rt([560, 560]), img("packages/box_common_closed", aspect=True, raycast=False)], pos=[0, 200]),
    node("Remaining", [rt([150, 150]), img("ui/badge", raycast=False)], [
        node("Count", [rt(stretch=True), txt("0", 64, bold=True, outline=True)], pos=[0, 4])], pos=[230, 440]),
    main,
    node("Row", [rt([1040, 570]), {"type": "GridLayout", "m_CellSize": [200, 270], "m_Spacing": [10, 20], "m_Padding": [0, 0], "m_Columns": 5}], pos=[0, -520]),
    label("Hint", "Tap to open", 54, pos=[0, -200], box=[700, 80], bold=True, outline=True),
])
# The dim layer is the tap area.
tree["children"][0]["components"].append({"type": "Button", "m_OnClickTarget": {"ref": ""}, "m_OnClickMethod": "OnOpenBox", "m_PressedColor": [1, 1, 1, 1], "m_DisabledColor": [1, 1, 1, 1]})
tree["children"][0]["components"][1]["m_Color"] = "#10121cE0"
write("PopupOpenBox", tree)
