# Helpers that write the popup templates of assets/UI (1080 x 1920 reference layout).
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'UI')
def rt(size=None, pos=None, stretch=False, anchor=None, pivot=None, stack=False):
    c = {"type": "RectTransform"}
    if stretch:
        c.update({"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]})
    else:
        c["m_SizeDelta"] = size
    if anchor: c["m_AnchorMin"] = anchor; c["m_AnchorMax"] = anchor
    if pivot: c["m_Pivot"] = pivot
    if stack: c["m_StackOnShow"] = True
    return c
def node(name, comps, children=None, pos=None, active=None, id=None, scale=None):
    n = {"name": name}
    if id: n["id"] = id
    if active is not None: n["active"] = active
    t = {}
    if pos: t["position"] = pos
    if scale is not None: t["scale"] = scale
    if t: n["transform"] = t
    n["components"] = comps
    if children: n["children"] = children
    return n
def img(sprite=None, color=None, aspect=False, raycast=None):
    c = {"type": "Image"}
    if sprite: c["m_Sprite"] = sprite
    if color: c["m_Color"] = color
    if aspect: c["m_PreserveAspect"] = True
    if raycast is not None: c["m_RaycastTarget"] = raycast
    return c
def txt(text, size=44, color=None, bold=False, outline=False, align=None):
    c = {"type": "Text", "m_Text": text, "m_FontSize": size}
    if color: c["m_Color"] = color
    if bold: c["m_Bold"] = True
    if outline: c["m_Outline"] = True
    if align: c["m_Alignment"] = align
    return c
def label(name, text, size, pos=None, box=None, **kw):
    if box is None:
        return node(name, [rt(stretch=True), txt(text, size, **kw)], pos=pos)
    return node(name, [rt(box), txt(text, size, **kw)], pos=pos)
def button(name, sprite, size, pos, method, target="", caption=None, capsize=50, extra=None, children=None, interactable=None):
    b = {"type": "Button", "m_OnClickTarget": {"ref": target}, "m_OnClickMethod": method}
    if interactable is not None: b["m_Interactable"] = interactable
    kids = []
    if caption is not None:
        kids.append(node("Label", [rt(stretch=True), txt(caption, capsize, bold=True, outline=True)], pos=[0, 6]))
    kids += children or []
    return node(name, [rt(size), img(sprite), b] + (extra or []), kids or None, pos=pos)
def close_button(pos, target=""):
    return button("ButtonClose", "ui/button_close", [104, 104], pos, "OnClose", target)
def bar(name, size, pos, fill="ui/progress_fill_blue", text="0/10", textsize=30, path=None):
    path = path or name
    return node(name, [rt(size), img("ui/progress_back"),
        {"type": "UIProgressBar", "m_FullProgressBar": {"ref": path}, "m_ProgressBar": {"ref": path + "/Fill"}, "m_TextProgress": {"ref": path + "/Label"}}],
        [node("Fill", [{"type": "RectTransform", "m_AnchorMin": [0, 0.5], "m_AnchorMax": [0, 0.5], "m_Pivot": [0, 0.5], "m_SizeDelta": [0, size[1]]}, img(fill)]),
         node("Label", [rt(stretch=True), txt(text, textsize, bold=True, outline=True)])], pos=pos)
def popup_root(name, comp, children):
    return {"name": name, "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0], "m_StackOnShow": True},
        {"type": "CanvasGroup"},
        {"type": "Animator", "m_ControllerPath": "Animations/Popup"},
        dict({"m_Animator": {"ref": ""}}, **comp)], "children": [
        node("Dim", [rt(stretch=True), img(color="#10121cB0")])] + children}
def frame(size, pos, title, children, title_size=58):
    return node("Frame", [rt(size), img("ui/popup_frame")],
        [node("Header", [rt([700, 132]), img("ui/popup_header")],
              [label("Title", title, title_size, bold=True, outline=True)], pos=[0, size[1] / 2 - 10])] + children, pos=pos)
def write(name, tree):
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump(tree, f, indent=1)
        f.write('\n')
