"""Writes the ship yard: category tabs over the ship on show, arrows to browse, the six
figures as circular gauges along the bottom, the buy, select and share buttons, and the
fuel and hull bars of an owned ship."""

import os

from ui import *  # noqa: F401,F403
from harbor_interface import ICON_BACK, ICON_CHART, ICON_HOME, move_camera, new_marker, notice, purse

ICON_LEFT = "\uf053"
ICON_RIGHT = "\uf054"
ICON_OIL = "\uf043"
ICON_BOX = "\uf1b2"
ICON_USERS = "\uf0c0"
ICON_SHARE = "\uf1e0"
ICON_COINS = "\uf0d6"
ICON_CREDITS = "\uf219"

TAB_ON = "gen:rounded?radius=40&border=0"
TAB_OFF = "gen:rounded?radius=40&border=4"
GAUGE = 150


def category_tab(name, icon, caption, x):
    return node(name, rect((0.5, 1), size=(330, 84)), [{"type": "MyButton", "targetGraphic": "@/Face"}], [
        node("Face", stretch(), [image(TAB_OFF, GOLD, raycast=True)]),
        node("Icon", rect((0, 0.5), size=(84, 84)), [text(icon, 34, "Icons", WHITE, best_fit=False)],
             position=(50, 0)),
        node("Label", rect((0, 0), (1, 1), size=(-96, -10)), [text(caption, 26, "Bold", WHITE, best_fit=False)], position=(36, 0)),
        new_marker(),
    ], position=(x, -180))


def gauge(name, title, x):
    """A ring with its fill, the value and unit inside, the title under it."""
    ring = "gen:circle?radius=128&border=14"
    return node(name, rect((0, 0.5), size=(210, 240)), [], [
        node("Ring", rect((0.5, 1), pivot=(0.5, 1), size=(GAUGE, GAUGE)), [image(ring, "#FFFFFF33")],
             position=(0, -8)),
        node("Circle", rect((0.5, 1), pivot=(0.5, 1), size=(GAUGE, GAUGE)), [{
            **image(ring, GOLD), "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
            "fillClockwise": True, "fillAmount": 0.5}], position=(0, -8)),
        node("Value", rect((0.5, 1), pivot=(0.5, 1), size=(130, 56)), [text("0", 36, "Bold", WHITE)],
             position=(0, -50)),
        node("Unit", rect((0.5, 1), pivot=(0.5, 1), size=(120, 34)), [text("", 24, "Regular", "#FFFFFFB3")],
             position=(0, -100)),
        node("Title", rect((0.5, 0), pivot=(0.5, 0), size=(206, 50)), [text(title, 26, "Bold", SAND)],
             position=(0, 14)),
    ], position=(x, 0))


def stats_holder():
    names = [("TopSpeed", "TOP SPEED"), ("Range", "RANGE"), ("Cargo", "CARGO"), ("Length", "LENGTH"),
             ("Weight", "WEIGHT"), ("Earnings", "EARNINGS")]
    gauges = [gauge(n, t, 125 + i * 220) for i, (n, t) in enumerate(names)]
    return node("StatsHolder", rect((0.5, 0), pivot=(0.5, 0), size=(1340, 260)), [], [
        node("Face", stretch(), [image(rounded(36), NAVY_GLASS)]),
        node("Border", stretch(), [image(outline(36, 3), "#FFFFFF33")]),
        *gauges,
    ], position=(0, 24))


def bar(name, icon, color, y):
    return node(name, rect((0, 0), pivot=(0, 0), size=(460, 56)), [], [
        node("Icon", rect((0, 0.5), size=(56, 56)), [text(icon, 30, "Icons", color, best_fit=False)],
             position=(28, 0)),
        node("Name", rect((0, 1), pivot=(0, 0), size=(300, 36)), [text("", 26, "Bold", WHITE, "MiddleLeft")],
             position=(64, -4)),
        node("Track", rect((0, 0.5), pivot=(0, 0.5), size=(380, 20)), [image(rounded(10), "#FFFFFF33")],
             position=(64, -8)),
        node("Fill", rect((0, 0.5), pivot=(0, 0.5), size=(380, 20)), [{
            **image(rounded(10), color), "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}],
             position=(64, -8)),
    ], position=(60, y))


def action_buttons():
    at = (-300, 370)
    return [
        button("BuyCoinsBoatButton", (500, 120), GOLD, "0", "PriceCoinsText", 46, INK, ICON_COINS, INK,
               anchor=(1, 0), position=at, active=False),
        button("BuyCreditsBoatButton", (500, 120), "#7FDBFFFF", "0", "PriceCreditsText", 46, INK, ICON_CREDITS,
               INK, anchor=(1, 0), position=at, active=False),
        button("SelectBoatButton", (500, 120), TEAL, "SELECT", "SelectText", 46, WHITE, ICON_CHECK, WHITE,
               anchor=(1, 0), position=at),
        button("ShareButton", (500, 100), SLATE, "SHARE", "ShareText", 38, WHITE, ICON_SHARE, WHITE,
               anchor=(1, 0), position=(at[0], at[1] + 130), active=False),
    ]


def buy_boat_interface():
    fields = {
        "type": "BuyBoatInterface",
        "coinsValueText": "Purse/Coins/Value", "creditsValueText": "Purse/Credits/Value",
        "xpValueText": "Purse/XP/Value",
        "priceCoinsText": "BuyCoinsBoatButton/PriceCoinsText",
        "priceCreditsText": "BuyCreditsBoatButton/PriceCreditsText",
        "selectText": "SelectBoatButton/SelectText", "shareText": "ShareButton/ShareText",
        "buyCoinsBoatButton": "BuyCoinsBoatButton", "buyCreditsBoatButton": "BuyCreditsBoatButton",
        "selectBoatButton": "SelectBoatButton", "shareButton": "ShareButton",
        "statsHolder": "StatsHolder", "newBoatSymbol": "BoatName/NewBoatSymbol",
        "boatNameText": "BoatName/Label", "noticeText": "Notice/Label",
        "fuelBar": {"fill": "Bars/Fuel/Fill", "name": "Bars/Fuel/Name"},
        "damageBar": {"fill": "Bars/Damage/Fill", "name": "Bars/Damage/Name"},
        "categoryButton": [
            {"category": c, "categoryImage": f"Tabs/{c}Button/Face", "selectSprite": TAB_ON, "unselectSprite": TAB_OFF,
             "newBoatSymbol": f"Tabs/{c}Button/NewBoatSymbol", "label": f"Tabs/{c}Button/Label"}
            for c in ("Tanker", "Container", "Cruise")],
    }
    for key in ("TopSpeed", "Range", "Cargo", "Length", "Weight", "Earnings"):
        field = key[0].lower() + key[1:] + "Char"
        fields[field] = {part: f"StatsHolder/{key}/{child}" for part, child in
                         (("titleText", "Title"), ("valueText", "Value"), ("valueUnitText", "Unit"),
                          ("circleImage", "Circle"))}
    tabs = node("Tabs", stretch(), [], [
        category_tab("TankerButton", ICON_OIL, "TANKER", -345),
        category_tab("ContainerButton", ICON_BOX, "CONTAINER", 0),
        category_tab("CruiseButton", ICON_USERS, "CRUISE", 345),
    ])
    name_plate = node("BoatName", rect((0.5, 1), size=(700, 64)), [], [
        label("Label", "", 40, WHITE, margin=(0, 0)),
        new_marker(),
    ], position=(0, -270))
    tools = node("Tools", rect((1, 1), pivot=(1, 1), size=(300, 140)), [], [
        icon_button("MainMenuButton", ICON_HOME, anchor=(1, 0.5), position=(-70, 0)),
        icon_button("ProgressButton", ICON_CHART, anchor=(1, 0.5), position=(-205, 0)),
    ], position=(-24, -12))
    bars = node("Bars", stretch(), [], [bar("Fuel", "\uf043", "#F2B134FF", 450), bar("Damage", ICON_SHIP, TEAL, 370)])
    root = node("BuyBoatInterface", stretch(), [canvas_group(), screen_animator(), fields], [
        move_camera(),
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 200)), [image(None, "#0715264D")]),
        purse(),
        icon_button("BackButton", ICON_BACK, anchor=(0, 1), position=(94, -78)),
        tools, tabs, name_plate,
        icon_button("LeftArrowButton", ICON_LEFT, size=120, anchor=(0, 0.5), position=(100, 40)),
        icon_button("RightArrowButton", ICON_RIGHT, size=120, anchor=(1, 0.5), position=(-100, 40)),
        stats_holder(), bars, *action_buttons(), notice(),
    ])
    return finish(root)


def write_buy_boat_interface(assets):
    write(os.path.join(assets, "Interfaces", "BuyBoatInterface.json"), buy_boat_interface())
