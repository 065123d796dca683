"""Writes the harbor menu the voyage's pause button opens: the purse, back to sea,
the chart and the way home."""

import os

from ui import *  # noqa: F401,F403

ICON_COINS = "\uf0d6"
ICON_CREDITS = "\uf219"
ICON_XP = "\uf091"
ICON_MAP = "\uf0ac"
ICON_HOME = "\uf015"
ICON_BACK = "\uf060"


def purse_chip(name, icon, icon_color, x):
    return node(name, rect((0, 1), (0, 1), pivot=(0, 1), size=(330, 92)), [], [
        node("Face", stretch(), [image(rounded(46), NAVY_GLASS)]),
        node("Border", stretch(), [image(outline(46, 3), "#FFFFFF33")]),
        node("Icon", rect((0, 0.5), (0, 0.5), size=(92, 92)), [text(icon, 40, "Icons", icon_color, best_fit=False)],
             position=(52, 0)),
        node("Value", rect((0, 0), (1, 1), size=(-120, -12)), [text("0", 40, "Bold", WHITE, "MiddleLeft")],
             position=(50, 0)),
    ], position=(x, -32))


def harbor_interface():
    menu = node("Menu", rect(size=(760, 740)), [], [
        node("Shadow", rect(size=(820, 800)), [image("gen:shadow?radius=44&blur=24", "#00000080", "Sliced")],
             position=(0, -10)),
        node("Card", stretch(), [image(rounded(44), NAVY_GLASS)]),
        node("Border", stretch(), [image(outline(44, 3), "#F2B13466")]),
        node("Anchor", rect((0.5, 1), pivot=(0.5, 1), size=(120, 120)),
             [text(ICON_ANCHOR, 72, "Icons", GOLD, best_fit=False)], position=(0, -30)),
        node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 90)),
             [text("HARBOR", 64, "Bold", WHITE)], position=(0, -150)),
        node("Rule", rect((0.5, 1), size=(220, 6)), [image(rounded(3), GOLD)], position=(0, -250)),
        button("ReturnButton", (560, 120), GOLD, "BACK TO SEA", "Label", 46, INK, ICON_SHIP, INK, position=(0, -10)),
        button("MapButton", (560, 110), TEAL, "CHART", "Label", 42, WHITE, ICON_MAP, WHITE, position=(0, -145)),
        button("MainMenuButton", (560, 100), SLATE, "MAIN MENU", "Label", 38, WHITE, ICON_HOME, WHITE,
               position=(0, -265)),
    ])
    root = node("HarborInterface", stretch(), [canvas_group(), screen_animator(), {
        "type": "HarborInterface",
        "coinsValueText": "Purse/Coins/Value",
        "creditsValueText": "Purse/Credits/Value",
        "xpValueText": "Purse/XP/Value"}], [
        node("Dim", stretch(), [image(None, "#07152699", raycast=True)]),
        node("Purse", stretch(), [], [
            purse_chip("Coins", ICON_COINS, GOLD, 170),
            purse_chip("Credits", ICON_CREDITS, "#7FDBFFFF", 530),
            purse_chip("XP", ICON_XP, "#F2B134FF", 890),
        ]),
        icon_button("BackButton", ICON_BACK, anchor=(0, 1), position=(94, -78)),
        menu,
    ])
    return finish(root)


def write_harbor_interface(assets):
    write(os.path.join(assets, "Interfaces", "HarborInterface.json"), harbor_interface())


if __name__ == "__main__":
    write_harbor_interface(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
