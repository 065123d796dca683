"""Writes the harbor menu the voyage's pause button opens: the purse over the ship on
show, the ship yard, livery, chart, statistics, rescue, photo and video buttons round
the edges, and back to sea. The middle stays clear for the ship; dragging there turns
the showcase camera. Shared parts (purse, notice) serve the other harbor screens too."""

import os

from ui import *  # noqa: F401,F403

ICON_COINS = "\uf0d6"
ICON_CREDITS = "\uf219"
ICON_XP = "\uf091"
ICON_MAP = "\uf0ac"
ICON_HOME = "\uf015"
ICON_BACK = "\uf060"
ICON_PLUS = "\uf067"
ICON_BRUSH = "\uf1fc"
ICON_CHART = "\uf080"
ICON_CAMERA = "\uf030"
ICON_LIFE_RING = "\uf1cd"
ICON_VIDEO = "\uf03d"
ICON_THUMBS_UP = "\uf164"
ICON_BELL = "\uf0f3"


def purse_chip(name, icon, icon_color, x, width, shop_button=None):
    children = [
        node("Face", stretch(), [image(rounded(46), NAVY_GLASS)]),
        node("Border", stretch(), [image(outline(46, 3), "#FFFFFF33")]),
        node("Icon", rect((0, 0.5), (0, 0.5), size=(92, 92)), [text(icon, 40, "Icons", icon_color, best_fit=False)],
             position=(52, 0)),
        node("Value", rect((0, 0), (1, 1), size=(-190 if shop_button else -120, -12)),
             [text("0", 36, "Bold", WHITE, "MiddleLeft")], position=(50 if not shop_button else 15, 0)),
    ]
    if shop_button:
        children.append(button(shop_button, (72, 72), GOLD, icon=ICON_PLUS, icon_color=INK, anchor=(1, 0.5),
                               position=(-48, 0)))
    return node(name, rect((0, 1), (0, 1), pivot=(0, 1), size=(width, 92)), [], children, position=(x, -32))


def purse():
    """Coins and credits with their shop buttons, and the experience."""
    return node("Purse", stretch(), [], [
        purse_chip("Coins", ICON_COINS, GOLD, 170, 400, "CoinsButton"),
        purse_chip("Credits", ICON_CREDITS, "#7FDBFFFF", 585, 300, "CreditsButton"),
        purse_chip("XP", ICON_XP, "#F2B134FF", 900, 240),
    ])


def notice():
    """A line over the bottom bar saying why a button did nothing."""
    return node("Notice", rect((0.5, 0), size=(1100, 96)), [], [
        node("Face", stretch(), [image(rounded(30), "#0B1E33E6")]),
        node("Border", stretch(), [image(outline(30, 3), CORAL)]),
        label("Label", "", 38, WHITE),
    ], position=(0, 330), active=False)


def move_camera():
    return node("MoveCameraButton", stretch(), [image(None, CLEAR, raycast=True), {"type": "MyButton",
                                                                                    "transition": "None"}])


def side_button(name, icon, caption, caption_name, position, fill=NAVY_GLASS, icon_color=GOLD, anchor=(0, 1),
                extra=()):
    b = button(name, (420, 104), fill, caption, caption_name, 36, WHITE, icon, icon_color, anchor=anchor,
               position=position, border="#FFFFFF40")
    b["children"].extend(extra)
    return b


def new_marker(name="NewBoatSymbol"):
    return node(name, rect((1, 1), size=(44, 44)), [image("gen:circle?radius=64&border=0", CORAL)],
                [label("Label", "!", 30, WHITE, margin=(0, 0))], position=(-10, -10), active=False)


def harbor_interface():
    left_x, right_x = 250, -250
    left = [
        side_button("ChangeBoatButton", ICON_SHIP, "CHANGE SHIP", "ChangeBoatText", (left_x, -250),
                    extra=[new_marker()]),
        side_button("CustomizeButton", ICON_BRUSH, "CUSTOMIZE", "CustomizeText", (left_x, -370)),
        side_button("MapButton", ICON_MAP, "CHART", "MapText", (left_x, -490)),
        side_button("ProgressButton", ICON_CHART, "STATISTICS", "ProgressText", (left_x, -610)),
    ]
    right = [
        side_button("WatchVideoButton", ICON_VIDEO, "WATCH VIDEO", "WatchText", (right_x, -250), anchor=(1, 1)),
        side_button("PhotoButton", ICON_CAMERA, "PHOTO", "PhotoText", (right_x, -370), anchor=(1, 1)),
        side_button("SosButton", ICON_LIFE_RING, "RESCUE", "SosText", (right_x, -490), anchor=(1, 1),
                    icon_color=CORAL),
        side_button("SubscribeButton", ICON_BELL, "SUBSCRIBE", "SubscribeText", (right_x, -610), anchor=(1, 1)),
    ]
    tools = node("Tools", rect((1, 1), pivot=(1, 1), size=(300, 140)), [], [
        icon_button("MainMenuButton", ICON_HOME, anchor=(1, 0.5), position=(-70, 0)),
        icon_button("FacebookButton", ICON_FACEBOOK, anchor=(1, 0.5), position=(-205, 0)),
    ], position=(-24, -12))
    ret = button("ReturnButton", (620, 124), GOLD, "BACK TO SEA", "ReturnText", 46, INK, ICON_SHIP, INK,
                 anchor=(0.5, 0), position=(0, 110))
    root = node("HarborInterface", stretch(), [canvas_group(), screen_animator(), {
        "type": "HarborInterface",
        "coinsValueText": "Purse/Coins/Value",
        "creditsValueText": "Purse/Credits/Value",
        "xpValueText": "Purse/XP/Value",
        "changeBoatText": "Side/ChangeBoatButton/ChangeBoatText",
        "customizeText": "Side/CustomizeButton/CustomizeText",
        "mapText": "Side/MapButton/MapText",
        "progressText": "Side/ProgressButton/ProgressText",
        "watchText": "Side/WatchVideoButton/WatchText",
        "photoText": "Side/PhotoButton/PhotoText",
        "sosText": "Side/SosButton/SosText",
        "subscribeText": "Side/SubscribeButton/SubscribeText",
        "returnText": "ReturnButton/ReturnText",
        "newBoatSymbol": "Side/ChangeBoatButton/NewBoatSymbol",
        "noticeText": "Notice/Label"}], [
        move_camera(),
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 200)), [image(None, "#0715264D")]),
        purse(),
        icon_button("BackButton", ICON_BACK, anchor=(0, 1), position=(94, -78)),
        tools,
        node("Side", stretch(), [], left + right),
        ret,
        notice(),
    ])
    return finish(root)


def write_harbor_interface(assets):
    write(os.path.join(assets, "Interfaces", "HarborInterface.json"), harbor_interface())
    __import__("buy_boat_interface").write_buy_boat_interface(assets)
    __import__("customize_interfaces").write_all(assets)
    __import__("settings_popup").write_all(assets)
    __import__("change_boat_popup").write_all(assets)
    __import__("progress_popups").write_all(assets)
    __import__("speed_boost_popup").write_all(assets)
    __import__("screenshot_panels").write_all(assets)


if __name__ == "__main__":
    write_harbor_interface(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
