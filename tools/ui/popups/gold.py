# Writes the gold popup templates of assets/UI: python3 tools/ui/popups/gold.py
from lib import *
def gold_popup(name, comp_type, uiid_fields, title, message, multiplier, claim):
    kids = [
        label("Message", message, 44, pos=[0, 210], box=[720, 80], color="#3c465e"),
        node("Coin", [rt([170, 170]), img("icons/icon_gold", aspect=True)], pos=[0, 90]),
        label("TextGold", "0", 84, pos=[0, -40], box=[760, 110], color="#f6b828", bold=True, outline=True),
    ]
    watch_x = 190 if claim else 0
    if claim:
        kids.append(button("ButtonClaim", "ui/button_green", [330, 138], [-190, -195], "OnClaim", caption="CLAIM", capsize=50))
    kids.append(button("ButtonWatch", "ui/button_purple", [330, 138], [watch_x, -195], "OnWatch",
        children=[node("Video", [rt([84, 84]), img("icons/icon_video", aspect=True)], pos=[-85, 6]),
                  label("Label", ("x%d" % multiplier) if multiplier > 1 else "GET", 56, pos=[45, 6], box=[170, 100], bold=True, outline=True)]))
    kids.append(close_button([400, 300]))
    comp = {"type": comp_type}
    comp.update(uiid_fields)
    write(name, popup_root(name, comp, [frame([860, 700], [0, 40], title, kids)]))

gold_popup("PopupBonus", "PopupBonus", {"m_TextIncome": {"ref": "Frame/TextGold"}, "m_ButtonWatch": {"ref": "Frame/ButtonWatch"}},
           "BONUS", "A gift of gold for you!", 5, True)
gold_popup("PopupLevelUp", "PopupLevelUp", {"m_TextBonusGold": {"ref": "Frame/TextGold"}, "m_ButtonWatch": {"ref": "Frame/ButtonWatch"}},
           "LEVEL UP!", "New record level reached!", 3, True)
gold_popup("PopupLosingBonus", "PopupLosingBonus", {"m_TextIncome": {"ref": "Frame/TextGold"}, "m_ButtonWatch": {"ref": "Frame/ButtonWatch"}},
           "TRY AGAIN", "Watch a video for gold", 1, False)
