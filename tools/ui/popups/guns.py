# Writes the guns popup templates of assets/UI: python3 tools/ui/popups/guns.py
from lib import *

def stars_row(name, count, pos, size=56, gap=64, ids=None):
    kids = []
    for i in range(count):
        x = (i - (count - 1) / 2.0) * gap
        kids.append(node("Slot%d" % i, [rt([size, size]), img("icons/icon_star_empty", aspect=True)], pos=[x, 0]))
        kids.append(node("Star%d" % i, [rt([size, size]), img("icons/icon_star", aspect=True)], pos=[x, 0], active=False))
    return node(name, [rt([gap * count, size])], kids, pos=pos)

def high_stars(name, pos, textname="Count"):
    return node(name, [rt([200, 70])], [
        node("Star", [rt([64, 64]), img("icons/icon_star", aspect=True)], pos=[-45, 0]),
        node(textname, [rt([110, 70]), txt("6", 50, bold=True, outline=True, align="MIDDLE_LEFT")], pos=[45, 0])], pos=pos, active=False)

# ---- the statistic row ----
write("UIStatistic", node("UIStatistic", [rt([220, 96]), img("ui/panel_inset"),
    {"type": "UIStatistic", "m_ImageStatistic": {"ref": "Icon"}, "m_TextValue": {"ref": "Value"}}], [
    node("Icon", [rt([64, 64]), img("icons/ability_damage", aspect=True)], pos=[-65, 0]),
    node("Value", [rt([130, 70]), txt("0", 38, color="#3c465e", bold=True, align="MIDDLE_LEFT")], pos=[40, 0])]))

# ---- the gun tile ----
write("UIGunSelector", node("UIGunSelector", [rt([200, 200]), img("ui/slot_frame"),
    {"type": "Button", "m_OnClickTarget": {"ref": ""}, "m_OnClickMethod": "OnSelect"},
    {"type": "UIGunSelector", "m_ImageBG": {"ref": ""}, "m_ImageGun": {"ref": "Gun"}, "m_ImageLock": {"ref": "Lock"}}], [
    node("Gun", [rt([160, 160]), img("guns/gun_1_1", aspect=True, raycast=False)]),
    node("Lock", [rt([70, 70]), img("icons/icon_lock", aspect=True, raycast=False)], pos=[58, -58])]))

D = "Frame/Detail/"
def R(p): return {"ref": D + p}
detail_comp = {"type": "UIGunDetail",
    "m_ButtonLevelUp": R("Unlocked/UpgradeButtons/ButtonLevelUp"), "m_ButtonUpgradeRank": R("Unlocked/ButtonUpgradeRank"),
    "m_ButtonPrestige": R("Unlocked/UpgradeButtons/ButtonPrestige"), "m_ImageGun": R("Gun"), "m_TextName": R("Name"),
    "m_TextLevel": R("Level/Value"), "m_TextLevelUpPrice": R("Unlocked/UpgradeButtons/ButtonLevelUp/Price"),
    "m_TextBonusPrestigeDamage": R("Unlocked/UpgradeButtons/ButtonPrestige/Bonus/Damage"),
    "m_TextBonusPrestigeLevel": R("Unlocked/UpgradeButtons/ButtonPrestige/Bonus/MaxLevel"),
    "m_TextPrestige": R("HighStars/Count"), "m_TextRequireBowLevel": R("Unlocked/RequireBowLevel/Cap"),
    "m_TextRequiredUnlockLevel": R("Lock/Condition/Text"),
    "m_UILevelProgress": R("LevelBar"), "m_UICardProgress": R("CardBar"),
    "m_PanelLock": R("Lock"), "m_PanelUnlockCondition": R("Lock/Condition"), "m_PanelUnlocked": R("Unlocked"),
    "m_PanelLowerStars": R("Stars"), "m_PanelHighStars": R("HighStars"),
    "m_PanelRequireBowLevel": R("Unlocked/RequireBowLevel"), "m_PanelUpgradeButton": R("Unlocked/UpgradeButtons"),
    "m_UpgradeEffect": R("Gun/Effect"),
    "m_ParentStatistic": R("Statistics"), "m_UIStatisticTemplate": {"asset": "UI/UIStatistic"},
    "m_ImageStars": [R("Stars/Star%d" % i) for i in range(5)]}
detail = node("Detail", [rt([940, 900]), detail_comp], [
    node("Gun", [rt([300, 300]), img("guns/gun_1_1", aspect=True)], [
        node("Effect", [rt([10, 10]), {"type": "ParticleEmitter", "m_Sprite": "fx/level_up", "m_StartSize": 0.6, "m_StartSpeed": 2.5,
              "m_Lifetime": 0.6, "m_Burst": 14, "m_Duration": 0.2, "m_Loop": False, "m_PlayOnEnable": False, "m_SortingLayer": "UI", "m_OrderInLayer": 50}])],
         pos=[-280, 260]),
    stars_row("Stars", 5, [-280, 70], size=52, gap=58),
    high_stars("HighStars", [-280, 70]),
    node("Name", [rt([480, 80]), txt("", 58, color="#3c465e", bold=True, align="MIDDLE_LEFT")], pos=[170, 370]),
    node("Level", [rt([480, 60])], [
        label("Caption", "Level", 40, pos=[-170, 0], box=[140, 60], color="#5b6780", align="MIDDLE_LEFT"),
        node("Value", [rt([200, 60]), txt("1", 46, color="#3c465e", bold=True, align="MIDDLE_LEFT")], pos=[0, 0])], pos=[170, 290]),
    bar("LevelBar", [440, 44], [190, 210], fill="ui/progress_fill_green", path=D + "LevelBar"),
    node("CardIcon", [rt([60, 60]), img("icons/icon_card", aspect=True)], pos=[-65, 130]),
    bar("CardBar", [440, 44], [190, 130], fill="ui/progress_fill_blue", path=D + "CardBar"),
    node("Statistics", [rt([920, 96]), {"type": "GridLayout", "m_CellSize": [220, 96], "m_Spacing": [12, 12], "m_Columns": 4}], pos=[14, -60]),
    node("Unlocked", [rt([940, 200])], [
        node("UpgradeButtons", [rt([420, 160])], [
            node("ButtonLevelUp", [rt([420, 150]), img("ui/button_green"),
                 {"type": "Button", "m_OnClickTarget": {"ref": "Frame/Detail"}, "m_OnClickMethod": "OnUpgradeLevel"}], [
                label("Label", "LEVEL UP", 44, pos=[0, 32], box=[400, 60], bold=True, outline=True),
                node("Coin", [rt([50, 50]), img("icons/icon_gold", aspect=True)], pos=[-70, -30]),
                node("Price", [rt([220, 56]), txt("0", 40, bold=True, outline=True, align="MIDDLE_LEFT")], pos=[60, -30])]),
            node("ButtonPrestige", [rt([420, 150]), img("ui/button_purple"),
                 {"type": "Button", "m_OnClickTarget": {"ref": "Frame/Detail"}, "m_OnClickMethod": "OnWatchToPrestige"}], [
                node("Video", [rt([70, 70]), img("icons/icon_video", aspect=True)], pos=[-140, 6]),
                label("Label", "PRESTIGE", 46, pos=[40, 6], box=[300, 70], bold=True, outline=True),
                node("Bonus", [rt([420, 80]), img("ui/toast")], [
                    node("Damage", [rt([400, 36]), txt("", 30, bold=True, outline=True)], pos=[0, 18]),
                    node("MaxLevel", [rt([400, 36]), txt("", 30, bold=True, outline=True)], pos=[0, -18])], pos=[0, 125])], active=False)],
             pos=[-230, 0]),
        node("RequireBowLevel", [rt([420, 150]), img("ui/panel_dark")], [
            label("Caption", "Level cap", 36, pos=[0, 35], box=[400, 50]),
            node("Cap", [rt([400, 60]), txt("10", 48, bold=True, outline=True)], pos=[0, -10]),
            label("Hint", "Raise the big gun", 28, pos=[0, -52], box=[400, 40], color="#cfe6f5")], pos=[-230, 0], active=False),
        node("ButtonUpgradeRank", [rt([420, 150]), img("ui/button_blue"),
             {"type": "Button", "m_OnClickTarget": {"ref": "Frame/Detail"}, "m_OnClickMethod": "OnUpgradeRank"}], [
            node("Icon", [rt([70, 70]), img("icons/icon_rank_up", aspect=True)], pos=[-140, 6]),
            label("Label", "RANK UP", 46, pos=[40, 6], box=[300, 70], bold=True, outline=True)], pos=[230, 0], active=False)],
         pos=[0, -260]),
    node("Lock", [rt([940, 200])], [
        node("LockIcon", [rt([110, 110]), img("icons/icon_lock", aspect=True)], pos=[-300, 0]),
        label("Caption", "Not owned yet", 44, pos=[60, 45], box=[600, 60], color="#3c465e", bold=True),
        node("Condition", [rt([600, 60])], [
            node("Text", [rt(stretch=True), txt("Unlock at level 1", 40, color="#e8475a", bold=True)])], pos=[60, -20])],
         pos=[0, -260], active=False),
], pos=[0, 290])

tree = popup_root("PopupGunCard", {"type": "PopupGunCard", "m_ID": "POPUP_GUN_CARD",
    "m_UIGunDetail": {"ref": "Frame/Detail"}, "m_UIGunSelectorTemplate": {"asset": "UI/UIGunSelector"},
    "m_UIGunSelectorParent": {"ref": "Frame/Guns"}, "m_SelectorPoint": {"ref": "Frame/SelectorPoint"}}, [
    frame([1000, 1720], [0, 0], "GUNS", [
        detail,
        node("Divider", [rt([880, 20]), img("ui/divider")], pos=[0, -190]),
        node("Guns", [rt([860, 420]), {"type": "GridLayout", "m_CellSize": [200, 200], "m_Spacing": [20, 20], "m_Columns": 4}], pos=[0, -430]),
        node("SelectorPoint", [rt([226, 226]), img("ui/highlight_ring", raycast=False)], pos=[-330, -330]),
        close_button([460, 820])])])
write("PopupGunCard", tree)

# ---- the big gun ----
B = "Frame/"
tree = popup_root("PopupUpgradeBigGun", {"type": "PopupUpgradeBigGun", "m_ID": "POPUP_UPGRADE_BIG_GUN",
    "m_ImageBigGun": {"ref": B + "BigGun"}, "m_ImageStars": [{"ref": B + "Stars/Star%d" % i} for i in range(5)],
    "m_BigGunSprites": ["bigun/bigun_%d" % r for r in range(1, 6)],
    "m_ButtonUpgrade": {"ref": B + "ButtonUpgrade"}, "m_ButtonUpgradeRank": {"ref": B + "ButtonUpgradeRank"},
    "m_ButtonSkill": {"ref": B + "ButtonSkill"}, "m_TextUpgradeCost": {"ref": B + "ButtonUpgrade/Price"},
    "m_TextLevel": {"ref": B + "Level/Value"}, "m_TextHighRank": {"ref": B + "HighStars/Count"},
    "m_PanelLowRank": {"ref": B + "Stars"}, "m_PanelHighRank": {"ref": B + "HighStars"},
    "m_ParentStatistic": {"ref": B + "Statistics"}, "m_UIStatisticTemplate": {"asset": "UI/UIStatistic"},
    "m_UIProgressRank": {"ref": B + "CardBar"}}, [
    frame([1000, 1500], [0, 0], "BIG GUN", [
        node("BigGun", [rt([380, 380]), img("bigun/bigun_1", aspect=True)], pos=[0, 420]),
        stars_row("Stars", 5, [0, 200]),
        high_stars("HighStars", [0, 200]),
        node("Level", [rt([400, 60])], [
            label("Caption", "Level", 42, pos=[-90, 0], box=[160, 60], color="#5b6780", align="MIDDLE_RIGHT"),
            node("Value", [rt([200, 60]), txt("1", 48, color="#3c465e", bold=True, align="MIDDLE_LEFT")], pos=[115, 0])], pos=[0, 120]),
        node("Statistics", [rt([920, 96]), {"type": "GridLayout", "m_CellSize": [220, 96], "m_Spacing": [12, 12], "m_Columns": 4}], pos=[14, 20]),
        node("CardIcon", [rt([60, 60]), img("icons/icon_card_big_gun", aspect=True)], pos=[-340, -110]),
        bar("CardBar", [560, 48], [30, -110], path=B + "CardBar"),
        button("ButtonUpgrade", "ui/button_green", [420, 150], [-230, -300], "OnUpgradeLevel", children=[
            label("Label", "UPGRADE", 44, pos=[0, 32], box=[400, 60], bold=True, outline=True),
            node("Coin", [rt([50, 50]), img("icons/icon_gold", aspect=True)], pos=[-70, -30]),
            node("Price", [rt([220, 56]), txt("0", 40, bold=True, outline=True, align="MIDDLE_LEFT")], pos=[60, -30])]),
        button("ButtonUpgradeRank", "ui/button_blue", [420, 150], [230, -300], "OnUpgradeRank", children=[
            node("Icon", [rt([70, 70]), img("icons/icon_rank_up", aspect=True)], pos=[-140, 6]),
            label("Label", "RANK UP", 46, pos=[40, 6], box=[300, 70], bold=True, outline=True)]),
        button("ButtonSkill", "ui/button_orange", [420, 140], [0, -500], "OnOpenSkill", children=[
            node("Icon", [rt([70, 70]), img("icons/icon_skills", aspect=True)], pos=[-130, 6]),
            label("Label", "SKILLS", 48, pos=[40, 6], box=[280, 70], bold=True, outline=True)]),
        close_button([460, 700])])])
write("PopupUpgradeBigGun", tree)

# ---- skills ----
write("UISkill", node("UISkill", [rt([200, 230]), img("ui/slot_frame"),
    {"type": "Button", "m_OnClickTarget": {"ref": ""}, "m_OnClickMethod": "OnClick"},
    {"type": "UISkill", "m_ImageSkill": {"ref": "Icon"}, "m_TextLevel": {"ref": "Level"}, "m_ButtonClick": {"ref": ""}}], [
    node("Icon", [rt([140, 140]), img("icons/ico-skill-1", aspect=True, raycast=False)], pos=[0, 25]),
    node("Level", [rt([180, 50]), txt("0/10", 36, color="#3c465e", bold=True)], pos=[0, -80])]))
S = "Frame/Detail/"
tree = popup_root("PopupUpgradeSkill", {"type": "PopupUpgradeSkill", "m_ID": "POPUP_UPGRADE_SKILL",
    "m_UIPanelSkillDetail": {"ref": "Frame/Detail"}, "m_UISkillParent": {"ref": "Frame/Skills"}, "m_UISkillTemplate": {"asset": "UI/UISkill"}}, [
    frame([1000, 1400], [0, 0], "SKILLS", [
        node("Detail", [rt([900, 360]), img("ui/panel_inset"),
            {"type": "UIPanelSkillDetail", "m_UICurrentSkill": {"ref": S + "Current"}, "m_UISkillProgressBar": {"ref": S + "Bar"},
             "m_TextDes": {"ref": S + "Description"}}], [
            node("Current", [rt([200, 230]), img("ui/slot_frame_selected"),
                {"type": "UISkill", "m_ImageSkill": {"ref": S + "Current/Icon"}, "m_TextLevel": {"ref": S + "Current/Level"}}], [
                node("Icon", [rt([140, 140]), img("icons/ico-skill-1", aspect=True)], pos=[0, 25]),
                node("Level", [rt([180, 50]), txt("0/10", 36, color="#3c465e", bold=True)], pos=[0, -80])], pos=[-300, 0]),
            label("Caption", "Skill level", 42, pos=[130, 110], box=[520, 60], color="#3c465e", bold=True, align="MIDDLE_LEFT"),
            bar("Bar", [520, 48], [130, 40], fill="ui/progress_fill_orange", path=S + "Bar"),
            node("Description", [rt([540, 110]), txt("Skills grow with skill points\nearned by the big gun.", 32, color="#5b6780", align="UPPER_LEFT")], pos=[140, -85])],
             pos=[0, 380]),
        node("Skills", [rt([860, 480]), {"type": "GridLayout", "m_CellSize": [200, 230], "m_Spacing": [20, 20], "m_Columns": 4}], pos=[0, -200]),
        close_button([460, 650])])])
write("PopupUpgradeSkill", tree)

# ---- the celebration ----
RANKUP = {"entry": "RankUp", "clips": [
    {"name": "RankUp", "next": "Shrink", "tracks": [{"property": "scale", "from": [1, 1], "to": [1.2, 1.2], "duration": 0.5, "ease": "OutQuad"}]},
    {"name": "Shrink", "next": "Pop", "tracks": [{"property": "scale", "from": [1.2, 1.2], "to": [0.1, 0.1], "duration": 0.25, "ease": "InQuad"}],
     "events": [{"time": 0.25, "method": "OnChange"}]},
    {"name": "Pop", "next": "Idle", "tracks": [{"property": "scale", "from": [0.1, 0.1], "to": [1, 1], "duration": 0.4, "ease": "OutBack"}]},
    {"name": "Idle", "tracks": [{"property": "scale", "to": [1, 1]}]}]}
U = ""
stars = []
for i in range(5):
    x = (i - 2) * 110
    stars.append(node("Slot%d" % i, [rt([96, 96]), img("icons/icon_star_empty", aspect=True)], pos=[x, 0]))
    stars.append(node("Glow%d" % i, [rt([190, 190]), img("ui/star_glow", aspect=True)], pos=[x, 0], active=False))
    stars.append(node("Star%d" % i, [rt([96, 96]), img("icons/icon_star", aspect=True)], pos=[x, 0], active=False))
tree = popup_root("PopupUpGun", {"type": "PopupUpGun", "m_ID": "POPUP_UP_GUN",
    "m_UIRankUpGunAnim": {"ref": "Gun"}, "m_TextGunRank": {"ref": "RankTitle/Rank"}, "m_TextHighStars": {"ref": "HighStars/Count"},
    "m_ImageGunRank": {"ref": "Gun"}, "m_AnimatorGun": {"ref": "Gun"}, "m_PanelHighStars": {"ref": "HighStars"},
    "m_PanelLowStars": {"ref": "LowStars"}, "m_PanelRankTitle": {"ref": "RankTitle"}, "m_PanelStarTitle": {"ref": "StarTitle"},
    "m_StarGlows": [{"ref": "LowStars/Glow%d" % i} for i in range(5)], "m_LowStars": [{"ref": "LowStars/Star%d" % i} for i in range(5)]}, [
    node("Glow", [rt([720, 720]), img("ui/star_glow", aspect=True, raycast=False)], pos=[0, 150]),
    node("RankTitle", [rt([760, 260])], [
        node("Ribbon", [rt([760, 150]), img("ui/banner")], [label("Title", "RANK UP!", 70, pos=[0, 8], bold=True, outline=True)], pos=[0, 60]),
        label("Caption", "Rank", 50, pos=[-75, -70], box=[200, 70], bold=True, outline=True, align="MIDDLE_RIGHT"),
        node("Rank", [rt([200, 80]), txt("2", 64, color="#ffd23f", bold=True, outline=True, align="MIDDLE_LEFT")], pos=[135, -70])], pos=[0, 600]),
    node("StarTitle", [rt([760, 150]), img("ui/banner")], [label("Title", "PRESTIGE!", 70, pos=[0, 8], bold=True, outline=True)], pos=[0, 660], active=False),
    node("Gun", [rt([460, 460]), img("guns/gun_1_1", aspect=True),
        {"type": "Animator", "m_Controller": RANKUP}, {"type": "UIRankupGunAnim", "m_Image": {"ref": "Gun"}}], pos=[0, 150]),
    node("LowStars", [rt([560, 110])], stars, pos=[0, -220], active=False),
    node("HighStars", [rt([300, 120])], [
        node("Star", [rt([110, 110]), img("icons/icon_star", aspect=True)], pos=[-70, 0]),
        node("Count", [rt([160, 110]), txt("6", 80, color="#ffd23f", bold=True, outline=True, align="MIDDLE_LEFT")], pos=[80, 0])], pos=[0, -220], active=False),
    button("ButtonOk", "ui/button_green", [380, 140], [0, -520], "OnClose", caption="GREAT!", capsize=56),
])
write("PopupUpGun", tree)
