"""Building blocks for the game's interface templates: the palette, the shapes of
panels, buttons and labels, and the standard screen and popup animations.

Templates are trees of plain dicts; `finish` turns "@/Child" references (relative to
the node that holds them) into paths from the template root, as the loader expects."""

import json
import os
import re

NAVY = "#0B1E33FF"
NAVY_GLASS = "#0B1E33B8"
DEEP = "#071526FF"
TEAL = "#0E7C86FF"
TEAL_DARK = "#0A5C66FF"
GOLD = "#F2B134FF"
SAND = "#F7F4ECFF"
CORAL = "#E8553DFF"
SLATE = "#5B6B7CFF"
WHITE = "#FFFFFFFF"
INK = "#0B1E33FF"
CLEAR = "#00000000"

ICON_GEAR = "\uf013"
ICON_CLOUD = "\uf0ee"
ICON_INFO = "\uf129"
ICON_POWER = "\uf011"
ICON_CLOSE = "\uf00d"
ICON_ANCHOR = "\uf13d"
ICON_SHIP = "\uf21a"
ICON_PLAY = "\uf04b"
ICON_GLOBE = "\uf0ac"
ICON_FACEBOOK = "\uf09a"
ICON_INSTAGRAM = "\uf16d"
ICON_YOUTUBE = "\uf16a"
ICON_LOCK = "\uf023"
ICON_STAR = "\uf005"
ICON_THUMBS_UP = "\uf164"
ICON_THUMBS_DOWN = "\uf165"
ICON_CHECK = "\uf00c"
ICON_STORE = "\uf07a"


def rounded(radius):
    return f"gen:rounded?radius={radius}&border=0"


def outline(radius, width):
    return f"gen:rounded?radius={radius}&border={width}"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot), "sizeDelta": list(size)}


def stretch(margin=0):
    return rect((0, 0), (1, 1), size=(-2 * margin, -2 * margin))


def node(name, rect_component, components=(), children=(), position=(0, 0), active=True):
    n = {"name": name, "position": [position[0], position[1], 0],
         "components": [rect_component, *components], "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color=WHITE, kind=None, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if kind is None and sprite.startswith("gen:rounded"):
            kind = "Sliced"
    if kind:
        c["imageType"] = kind
    return c


def text(value, size=44, font="Bold", color=WHITE, align="MiddleCenter", best_fit=True):
    c = {"type": "Text", "text": value, "font": font, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if best_fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2), "resizeTextMaxSize": size})
    return c


def canvas_group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def label(name, value, size, color=WHITE, font="Bold", align="MiddleCenter", margin=(24, 8), anchor=None):
    r = rect((0, 0), (1, 1), size=(-2 * margin[0], -2 * margin[1])) if anchor is None else anchor
    return node(name, r, [text(value, size, font, color, align)])


def localized(text_id):
    """Fills the label on its object from the text table when it is created."""
    return {"type": "LanguageComponent", "textId": text_id}


def button(name, size, fill, caption=None, caption_name="Label", caption_size=48, caption_color=WHITE,
           icon=None, icon_color=None, anchor=(0.5, 0.5), position=(0, 0), radius=None, active=True,
           border=None, text_id=None):
    """A rounded (or round) push button: a soft shadow, the coloured face the button tints,
    an optional outline, and an icon and/or a caption."""
    radius = radius if radius is not None else size[1] // 2
    children = [
        node("Shadow", rect(size=(size[0] + 28, size[1] + 28)),
             [image(f"gen:shadow?radius={radius}&blur=14", "#00000066", "Sliced")], position=(0, -6)),
        node("Face", stretch(), [image(rounded(radius), fill, raycast=True)]),
    ]
    if border:
        children.append(node("Border", stretch(), [image(outline(radius, 4), border)]))
    icon_size = int(size[1] * 0.44)
    if icon and caption:
        children.append(node("Icon", rect((0, 0.5), (0, 0.5), size=(size[1], size[1])),
                             [text(icon, icon_size, "Icons", icon_color or caption_color, best_fit=False)],
                             position=(size[1] * 0.62, 0)))
        children.append(node(caption_name, rect((0, 0), (1, 1), size=(-size[1] * 1.4, -16)),
                             [text(caption, caption_size, "Bold", caption_color)], position=(size[1] * 0.42, 0)))
        if text_id:
            children[-1]["components"].append(localized(text_id))
    elif icon:
        children.append(node("Icon", stretch(), [text(icon, icon_size, "Icons", icon_color or WHITE,
                                                      best_fit=False)]))
    elif caption:
        children.append(label(caption_name, caption, caption_size, caption_color))
    btn = {"type": "MyButton", "targetGraphic": "@/Face",
           "colors": {"normalColor": WHITE, "highlightedColor": "#F2F2F2FF", "pressedColor": "#BDBDBDFF",
                      "disabledColor": "#C8C8C8A0", "fadeDuration": 0.08}}
    return node(name, rect(anchor, anchor, size=size), [btn], children, position, active)


def icon_button(name, icon, fill=NAVY_GLASS, size=112, anchor=(1, 1), position=(0, 0), icon_color=WHITE,
                border="#FFFFFF40"):
    return button(name, (size, size), fill, icon=icon, icon_color=icon_color, anchor=anchor,
                  position=position, border=border)


def screen_animator(show=0.35, hide=0.25):
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "ShowInterfaceAnimation", "duration": show, "next": "Idle", "curves": [
            {"path": "", "property": "localPosition.y", "from": -90, "to": 0, "ease": "easeOutCubic"},
            {"path": "", "property": "alpha", "from": 0, "to": 1, "ease": "easeOutQuad"}]},
        {"name": "HideInterfaceAnimation", "duration": hide, "curves": [
            {"path": "", "property": "alpha", "from": 1, "to": 0, "ease": "easeInQuad"},
            {"path": "", "property": "localPosition.y", "from": 0, "to": 60, "ease": "easeInCubic"}]}],
        "transitions": [{"trigger": "Show", "to": "ShowInterfaceAnimation"},
                        {"trigger": "Hide", "to": "HideInterfaceAnimation"}]}


def popup_animator(open_time=0.32, close_time=0.2):
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "StartAnimation", "duration": open_time, "next": "Idle", "curves": [
            {"path": "", "property": "localPosition.y", "from": -160, "to": 0, "ease": "easeOutBack"},
            {"path": "", "property": "localScale.x", "from": 0.86, "to": 1, "ease": "easeOutBack"},
            {"path": "", "property": "localScale.y", "from": 0.86, "to": 1, "ease": "easeOutBack"},
            {"path": "", "property": "alpha", "from": 0, "to": 1, "ease": "easeOutQuad"}]},
        {"name": "EndAnimation", "duration": close_time, "curves": [
            {"path": "", "property": "localScale.x", "from": 1, "to": 0.9, "ease": "easeInQuad"},
            {"path": "", "property": "localScale.y", "from": 1, "to": 0.9, "ease": "easeInQuad"},
            {"path": "", "property": "alpha", "from": 1, "to": 0, "ease": "easeInQuad"}]}],
        "transitions": [{"trigger": "StartAnimation", "to": "StartAnimation"},
                        {"trigger": "EndAnimation", "to": "EndAnimation"}]}


def popup_panel(name, component, size, title, body_children, title_name="Title", header=TEAL, title_id=None):
    """A centred card with a coloured header band and a title; `body_children` go below it."""
    header_height = 132
    children = [
        node("Shadow", rect(size=(size[0] + 60, size[1] + 60)),
             [image("gen:shadow?radius=40&blur=24", "#00000080", "Sliced")], position=(0, -10)),
        node("Card", stretch(), [image(rounded(40), SAND)]),
        node("Header", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, header_height)),
             [image("gen:rounded?radius=40&border=0", header, "Sliced")],
             [node("HeaderSquare", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 40)), [image(None, header)]),
              label(title_name, title, 58, WHITE, margin=(110, 10))]),
        *body_children,
    ]
    if title_id:
        children[2]["children"][1]["components"].append(localized(title_id))
    return node(name, rect(size=size), [canvas_group(), popup_animator(), component], children)


def finish(tree):
    """Resolves "@" references to paths from the template root."""
    def walk(n, path):
        for c in n.get("components", []):
            for k, v in list(c.items()):
                if isinstance(v, str) and v.startswith("@"):
                    rest = v[1:].lstrip("/")
                    c[k] = "/".join(p for p in (path, rest) if p)
        for child in n.get("children", []):
            walk(child, f"{path}/{child['name']}" if path else child["name"])
    walk(tree, "")
    return tree


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    textual = json.dumps(data, ensure_ascii=False, indent=1)
    # Short lists of numbers (vectors, colours, keys) read best on one line.
    textual = re.sub(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]",
                     lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", textual)
    with open(path, "w", encoding="utf-8") as f:
        f.write(textual + "\n")
