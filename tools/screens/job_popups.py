"""The two job popups of a voyage: the job board (a scrolling row of job cards, one
template per card) and the mission-complete popup with its stars and payments."""

import json
import os

from ui import *  # noqa: F401,F403

ICON_TINT = "\uf043"
ICON_CUBES = "\uf1b3"
ICON_USERS = "\uf0c0"
ICON_MONEY = "\uf0d6"
ICON_DIAMOND = "\uf219"
ICON_TROPHY = "\uf091"
ICON_BOLT = "\uf0e7"
ICON_EXCHANGE = "\uf0ec"
ICON_VIDEO = "\uf03d"
ICON_SHARE = "\uf1e0"
ICON_STAR_EMPTY = "\uf006"
ICON_WARNING = "\uf071"

CARD = "#10263DF2"
CARD_LIGHT = "#17324FFF"
MUTED = "#C9D6E3FF"
PORT_PIN = "gen:circle?radius=64&border=0"
RIG_PIN = "gen:rounded?radius=4&border=0"
CARD_W, CARD_H, CARD_SPACING, ROW_INSET = 300, 520, 24, 32

# Ship category -> band colour and cargo glyph: the card tells which ship it needs.
CATEGORY_LOOKS = [("Tanker", "#0E7C86FF", ICON_TINT), ("Container", "#D9822BFF", ICON_CUBES),
                  ("Cruise", "#3D6FB6FF", ICON_USERS)]


def glyph(name, value, size, color, rect_component, position=(0, 0)):
    return node(name, rect_component, [text(value, size, "Icons", color, best_fit=False)], position=position)


def card_band():
    return node("Band", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-28, 156)), [image(rounded(24), TEAL)], [
        node("CargoBadge", rect((0.5, 1), size=(84, 84)), [image("gen:circle?radius=64&border=0", "#FFFFFF2E")], [
            glyph("CargoIcon", ICON_TINT, 40, WHITE, stretch()),
        ], position=(0, -56)),
        node("Cargo", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-24, 44)),
             [text("152,300 DWT", 28, "Bold", WHITE)], position=(0, 10)),
    ], position=(0, -14))


def change_ship_badge():
    return node("ChangeShip", rect((0.5, 1), size=(236, 46)), [image(rounded(23), CORAL)], [
        glyph("Icon", ICON_EXCHANGE, 22, WHITE, rect((0, 0.5), size=(46, 46)), position=(30, 0)),
        node("Text", rect((0, 0), (1, 1), size=(-64, -8)), [text("CHANGE SHIP", 22, "Bold", WHITE)],
             position=(18, 0)),
    ], position=(0, 4), active=False)


def mission_card():
    looks = [{"boatCategory": c, "missionBg": rounded(24), "missionColor": color,
              "cargoSprite": "gen:circle?radius=64&border=0", "cargoIcon": icon} for c, color, icon in CATEGORY_LOOKS]
    component = {
        "type": "MissionProperties", "destinationText": "Destination", "distanceText": "DistanceRow/Text",
        "prizeText": "PrizeRow/Text", "cargoText": "Band/Cargo", "selectText": "Select/Label",
        "missionSprite": looks, "missionBgImage": "Band", "cargoImage": "Band/CargoBadge",
        "distanceImage": "DistanceRow/Pin", "portSprite": PORT_PIN, "rigOilSprite": RIG_PIN,
        "cargoIconText": "Band/CargoBadge/CargoIcon", "changeShipText": "ChangeShip/Text",
        "changeShipBadge": "ChangeShip"}
    btn = {"type": "MyButton", "targetGraphic": "@/Face",
           "colors": {"normalColor": WHITE, "highlightedColor": "#F4F4F4FF", "pressedColor": "#C4CCD6FF",
                      "disabledColor": "#C8C8C8A0", "fadeDuration": 0.08}}
    return finish(node("MissionElement", rect(size=(CARD_W, CARD_H)), [btn, component], [
        node("Shadow", rect(size=(CARD_W + 40, CARD_H + 40)),
             [image("gen:shadow?radius=32&blur=18", "#00000080", "Sliced")], position=(0, -8)),
        node("Face", stretch(), [image(rounded(32), CARD, raycast=True)]),
        node("Border", stretch(), [image(outline(32, 3), "#FFFFFF2A")]),
        card_band(),
        node("Destination", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-36, 64)),
             [text("Tel Aviv", 40, "Bold", WHITE)], position=(0, -184)),
        node("Rule", rect((0.5, 1), size=(64, 4)), [image(rounded(2), GOLD)], position=(0, -256)),
        node("DistanceRow", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-36, 48)), [], [
            node("Pin", rect((0.5, 0.5), size=(22, 22)), [image(PORT_PIN, GOLD, "Sliced")], position=(-84, 0)),
            node("Text", rect((0, 0), (1, 1), size=(-60, 0)), [text("1,234 KM", 32, "Regular", MUTED)],
                 position=(22, 0)),
        ], position=(0, -276)),
        node("PrizeRow", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-36, 72)), [], [
            glyph("Icon", ICON_MONEY, 36, GOLD, rect((0, 0.5), size=(56, 56)), position=(30, 0)),
            node("Text", rect((0, 0), (1, 1), size=(-60, 0)), [text("98,400", 54, "Bold", GOLD)],
                 position=(24, 0)),
        ], position=(0, -334)),
        node("Select", rect((0.5, 0), size=(236, 80)), [image(rounded(40), GOLD)], [
            label("Label", "Select", 36, INK, margin=(20, 6)),
        ], position=(0, 66)),
        change_ship_badge(),
    ]))


def board_title():
    return node("Title", rect((0.5, 1), pivot=(0.5, 1), size=(900, 190)), [], [
        node("Jobs", rect((0.5, 1), pivot=(0.5, 1), size=(900, 96)), [text("JOBS", 76, "Bold", WHITE, best_fit=False)]),
        node("Rule", rect((0.5, 1), size=(140, 5)), [image(rounded(2), GOLD)], position=(0, -106)),
        node("Port", rect((0.5, 1), pivot=(0.5, 1), size=(380, 60)), [image(rounded(30), NAVY_GLASS)], [
            node("Border", stretch(), [image(outline(30, 2), "#F2B13466")]),
            glyph("Icon", ICON_ANCHOR, 28, GOLD, rect((0, 0.5), size=(60, 60)), position=(36, 0)),
            node("Text", rect((0, 0), (1, 1), size=(-120, -8)), [text("Bari", 32, "Bold", WHITE)]),
        ], position=(0, -126)),
    ], position=(0, -40))


def notice():
    return node("Notice", rect((0.5, 0), size=(980, 92)), [image(rounded(46), "#7A2A1EE6")], [
        node("Border", stretch(), [image(outline(46, 3), "#FFFFFF40")]),
        glyph("Icon", ICON_WARNING, 36, GOLD, rect((0, 0.5), size=(92, 92)), position=(58, 0)),
        node("Text", rect((0, 0), (1, 1), size=(-150, -16)), [text("", 34, "Bold", WHITE)], position=(34, 0)),
    ], position=(0, 96), active=False)


def marker_key():
    """What the cards' place markers mean, under the row of cards."""
    def entry(name, pin, x):
        return node(name, rect((0.5, 0.5), size=(360, 50)), [], [
            node("Pin", rect((0, 0.5), size=(26, 26)), [image(pin, GOLD)], position=(30, 0)),
            node("Text", rect((0, 0), (1, 1), size=(-64, 0)), [text("", 30, "Bold", MUTED, "MiddleLeft")],
                 position=(32, 0)),
        ], position=(x, 0))
    return node("MarkerKey", rect((0.5, 0), size=(640, 64)), [image(rounded(32), NAVY_GLASS)], [
        node("Border", stretch(), [image(outline(32, 2), "#F2B13466")]),
        entry("Port", PORT_PIN, -120), entry("Rig", RIG_PIN, 160)], position=(0, 180))


def select_mission_popup():
    component = {"type": "SelectMissionPopup", "missionHolder": "Viewport/MissionHolder", "viewport": "Viewport",
                 "missionElement": "Popups/MissionCard", "cardWidth": CARD_W, "spacing": CARD_SPACING,
                 "leftInset": ROW_INSET, "jobsText": "Title/Jobs", "portText": "Title/Port/Text",
                 "closeButton": "CloseButton", "notice": "Notice", "noticeText": "Notice/Text",
                 "portKeyText": "MarkerKey/Port/Text", "rigKeyText": "MarkerKey/Rig/Text",
                 "percentToChangeMission": 20}
    holder = node("MissionHolder", rect((0, 0.5), pivot=(0, 0.5), size=(0, CARD_H + 40)), [{
        "type": "HorizontalLayoutGroup", "padding": {"left": ROW_INSET, "right": ROW_INSET, "top": 0, "bottom": 0},
        "childAlignment": "MiddleCenter", "spacing": CARD_SPACING, "childControlWidth": False,
        "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}])
    viewport = node("Viewport", rect((0, 0.5), (1, 0.5), size=(0, CARD_H + 60)), [
        image(None, CLEAR, raycast=True), {"type": "Mask", "showMaskGraphic": False},
        {"type": "ScrollRect", "content": "Viewport/MissionHolder", "viewport": "Viewport", "horizontal": True,
         "vertical": False, "movementType": "Elastic"}], [holder], position=(0, -30))
    return finish(node("SelectMissionPopup", stretch(), [canvas_group(), popup_animator(), component], [
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 360)),
             [image("gen:gradient?from=#071526C0&to=#07152600&dir=vertical&size=256", WHITE, "Simple")]),
        board_title(),
        viewport,
        marker_key(),
        notice(),
        icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=104, anchor=(1, 1), position=(-76, -76),
                    border="#FFFFFF55"),
    ]))


def stat_tile(name, icon, caption_text, x, value="0"):
    return node(name, rect(size=(300, 190)), [image(rounded(28), CARD_LIGHT)], [
        node("Border", stretch(), [image(outline(28, 2), "#FFFFFF22")]),
        glyph("Icon", icon, 40, GOLD, rect((0.5, 1), size=(60, 60)), position=(0, -44)),
        node("Value", rect((0, 0.5), (1, 0.5), size=(-24, 70)), [text(value, 56, "Bold", WHITE)], position=(0, -8)),
        node("Caption", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-24, 40)), [text(caption_text, 26, "Regular", MUTED)],
             position=(0, 14)),
    ], position=(x, 0))


def stars():
    return node("Stars", rect(size=(560, 110)), [], [
        node(f"Star{i + 1}", rect(size=(104, 104)), [text(ICON_STAR, 86, "Icons", GOLD, best_fit=False)],
             position=(-224 + 112 * i, 0)) for i in range(5)])


def bonus_badge():
    return node("BonusParking", rect((1, 1), size=(96, 52)), [image(rounded(26), CORAL)], [
        node("Text", stretch(), [text("+2", 30, "Bold", WHITE, best_fit=False)]),
    ], position=(-26, -4), active=False)


def level_complete_popup():
    size = (1180, 900)
    component = {
        "type": "LevelCompletePopup", "missionCompleteText": "Title", "statisticsText": "Statistics/Text",
        "creditsText": "Tiles/Credits/Caption", "coinsText": "Tiles/Coins/Caption", "xpPointsText": "Tiles/XP/Caption",
        "parkingQualityText": "ParkingQuality", "continueText": "ContinueButton/Label",
        "creditsValueText": "Tiles/Credits/Value", "coinsValueText": "Tiles/Coins/Value",
        "xpPointsValueText": "Tiles/XP/Value", "videoRewardButton": "RewardVideoButton",
        "videoRewardImage": "RewardVideoButton/Face", "videoRewardText": "RewardVideoButton/Label",
        "starHolder": "Stars", "starFullSprite": ICON_STAR, "starEmptySprite": ICON_STAR_EMPTY,
        "starFullColor": GOLD, "starEmptyColor": "#FFFFFF59", "bonusParkingObject": "Tiles/Credits/BonusParking",
        "creditsBonusValueText": "Tiles/Credits/BonusParking/Text", "creditsBonusForParking": 2}
    credits = stat_tile("Credits", ICON_DIAMOND, "CREDITS", 0)
    credits["children"].append(bonus_badge())
    return finish(node("LevelCompletePopup", rect(size=size), [canvas_group(), popup_animator(), component], [
        node("Shadow", rect(size=(size[0] + 70, size[1] + 70)),
             [image("gen:shadow?radius=44&blur=26", "#000000A0", "Sliced")], position=(0, -12)),
        node("Card", stretch(), [image(rounded(44), "#0B1E33F5")]),
        node("Glow", rect((0.5, 1), pivot=(0.5, 1), size=(0, 0)), [], [
            node("Disc", rect(size=(620, 300)), [image("gen:circle?radius=128&border=0", "#F2B13414")],
                 position=(0, -200))]),
        node("Border", stretch(), [image(outline(44, 3), "#F2B13466")]),
        node("Emblem", rect((0.5, 1), size=(150, 150)), [], [
            node("Disc", stretch(), [image("gen:circle?radius=128&border=0", NAVY)]),
            node("Ring", stretch(), [image("gen:circle?radius=128&border=10", GOLD)]),
            glyph("Icon", ICON_TROPHY, 64, GOLD, stretch()),
        ]),
        node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-160, 84)),
             [text("MISSION COMPLETE!", 64, "Bold", WHITE)], position=(0, -96)),
        node("Stars", rect((0.5, 1), size=(560, 110)), [], stars()["children"], position=(0, -262)),
        node("ParkingQuality", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-160, 44)),
             [text("DOCKING QUALITY", 30, "Regular", MUTED)], position=(0, -322)),
        node("Statistics", rect((0.5, 1), size=(700, 50)), [], [
            node("LineLeft", rect((0, 0.5), size=(150, 3)), [image(rounded(1), "#F2B13480")], position=(75, 0)),
            node("Text", rect(size=(380, 50)), [text("STATISTICS", 32, "Bold", GOLD)]),
            node("LineRight", rect((1, 0.5), size=(150, 3)), [image(rounded(1), "#F2B13480")], position=(-75, 0)),
        ], position=(0, -420)),
        node("Tiles", rect((0.5, 1), size=(960, 190)), [], [
            stat_tile("Coins", ICON_MONEY, "COINS", -330), credits, stat_tile("XP", ICON_BOLT, "XP POINTS", 330),
        ], position=(0, -560)),
        icon_button("GooglePlusButton", ICON_SHARE, fill=SLATE, size=100, anchor=(0, 0), position=(110, 110),
                    border="#FFFFFF40"),
        button("RewardVideoButton", (330, 112), TEAL, "x2", "Label", 44, WHITE, ICON_VIDEO, WHITE, anchor=(0.5, 0),
               position=(-150, 110)),
        button("ContinueButton", (420, 112), GOLD, "CONTINUE", "Label", 44, INK, ICON_PLAY, INK, anchor=(0.5, 0),
               position=(250, 110)),
    ]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "SelectMissionPopup.json"), select_mission_popup())
    write(os.path.join(assets, "Popups", "MissionCard.json"), mission_card())
    write(os.path.join(assets, "Popups", "LevelCompletePopup.json"), level_complete_popup())
    write(os.path.join(assets, "Scenes", "JobBoardDemo.json"), demo_scene(assets, "SelectMissionPopup"))
    write(os.path.join(assets, "Scenes", "JobCompleteDemo.json"), demo_scene(assets, "LevelCompletePopup"))


def demo_scene(assets, popup, stars=5):
    """The voyage scene with the job popups' showcase in it (--scene JobBoardDemo)."""
    with open(os.path.join(assets, "Scenes", "Game.json"), encoding="utf-8") as f:
        scene = json.load(f)
    for obj in scene["objects"]:
        if obj["name"] == "LevelManager":
            obj["components"].append({"type": "XPManager"})
    scene["objects"].append({"name": "JobsDemo", "components": [
        {"type": "JobsDemo", "popup": popup, "delay": 1.5, "stars": stars, "destination": "Split",
         "distance": 264.3, "tutorial": False}]})
    return scene
