"""The sea chart popup and its place pin: a full-screen chart that pans and zooms, the
legend, the home-port caption and play button of a new game, and the close button of
a voyage."""

import os

from ui import *  # noqa: F401,F403

ICON_ARROW = "\uf124"  # location arrow, drawn turned to point north
ICON_FLAG = "\uf024"

PORT_PIN = "gen:circle?radius=64&border=0"
DESTINATION_PIN = "gen:circle?radius=64&border=22"
RIG_PIN = "gen:rounded?radius=4&border=0"
DESTINATION_RIG_PIN = "gen:rounded?radius=4&border=8"
TAG = "gen:rounded?radius=20&border=0"
DESTINATION_TAG = "gen:rounded?radius=21&border=0"
SEA = "#1D4E7CFF"
TAG_FILL = "#0B1E33D9"

MAP_WIDTH, MAP_HEIGHT = 4150, 2048


def pin_mark(sprite, fill, size=30):
    """A pin's shape with its navy centre, the same look the chart's pins have."""
    return [
        node("Shadow", rect(size=(size + 12, size + 12)), [image("gen:circle?radius=64&border=0", "#00000059")],
             position=(0, -3)),
        node("Pin", rect(size=(size, size)), [image(sprite, fill, "Sliced")], [
            node("Dot", rect(size=(size * 0.38, size * 0.38)), [image("gen:circle?radius=32&border=0", NAVY)])]),
    ]


def tag(name, pivot, position):
    return node(name, rect(pivot=pivot, size=(180, 42)), [image(TAG, TAG_FILL, "Sliced")], [
        node("Text", stretch(), [text("", 24, "Bold", WHITE, best_fit=False)]),
    ], position=position, active=False)


def map_pin():
    sides = [("Left", "TagLeft"), ("Right", "TagRight"), ("Up", "TagUp")]
    component = {"type": "PortNameTag", "pinImage": "@/Pin",
                 "tagAlignament": [{"position": side, "tagImage": name, "portNameText": f"{name}/Text"}
                                   for side, name in sides]}
    # On the home-port chooser the pin is a button too, larger than the pin for a finger.
    pin_button = node("PinButton", rect(size=(76, 76)), [image(None, CLEAR, raycast=True),
                                                          {"type": "MyButton", "transition": "None"}], active=False)
    return finish(node("PinPort", rect(size=(0, 0)), [component], [
        *pin_mark(PORT_PIN, GOLD),
        pin_button,
        tag("TagLeft", (1, 0.5), (-24, 0)),
        tag("TagRight", (0, 0.5), (24, 0)),
        tag("TagUp", (0.5, 0), (0, 22)),
    ]))


def turned(n, degrees):
    n["rotation"] = [0, 0, degrees]
    return n


def ship_marker():
    return node("PlayerBoat", rect(size=(80, 80)), [], [
        node("Halo", stretch(), [image("gen:circle?radius=64&border=0", "#FFFFFF40")]),
        node("Disc", rect(size=(54, 54)), [image("gen:circle?radius=64&border=0", NAVY)]),
        node("Ring", rect(size=(54, 54)), [image("gen:circle?radius=64&border=5", GOLD)]),
        # The glyph points north-east; a quarter turn left makes it point up the chart.
        turned(node("Arrow", rect(size=(54, 54)), [text(ICON_ARROW, 30, "Icons", GOLD, best_fit=False)],
                    position=(0, -3)), 45),
    ], active=False)


def chart():
    return node("ZoomMap", rect(size=(0, 0)), [], [
        node("ScrollRectMap", rect(size=(MAP_WIDTH, MAP_HEIGHT)), [], [
            # Where the whole sea is smaller than the screen the chart lies on the table.
            node("Shadow", stretch(-24), [image("gen:shadow?radius=24&blur=20", "#000000A0", "Sliced")]),
            node("Chart", stretch(), [image("WorldMap/chart", WHITE)]),
            node("Frame", stretch(), [image(outline(6, 3), "#F2B13499")]),
            node("Route", rect(size=(100, 6)), [image(rounded(3), "#E8553DE6", "Sliced")], active=False),
            node("Pins", stretch()),
            ship_marker(),
        ]),
    ])


LEGEND = [("Player", None), ("DestinationPort", (DESTINATION_PIN, CORAL)), ("OtherPorts", (PORT_PIN, GOLD)),
          ("DestinationOilRig", (DESTINATION_RIG_PIN, CORAL)), ("OtherOilRigs", (RIG_PIN, GOLD))]


def legend_symbol(look):
    if look is None:
        return [node("Disc", rect(size=(34, 34)), [image("gen:circle?radius=64&border=0", NAVY)]),
                node("Ring", rect(size=(34, 34)), [image("gen:circle?radius=64&border=4", GOLD)]),
                turned(node("Arrow", rect(size=(34, 34)), [text(ICON_ARROW, 18, "Icons", GOLD, best_fit=False)],
                            position=(0, -2)), 45)]
    return pin_mark(look[0], look[1], 26)


def legend_rows():
    return [node(symbol, rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 46)), [], [
        node("Symbol", rect((0, 0.5), size=(46, 46)), [], legend_symbol(look), position=(23, 0)),
        node("Text", rect((0, 0), (1, 1), size=(-60, 0)), [text("", 26, "Regular", WHITE, "MiddleLeft", False)],
             position=(30, 0)),
    ], position=(0, -84 - 48 * i)) for i, (symbol, look) in enumerate(LEGEND)]


def legend():
    return node("Legend", rect((0, 0), pivot=(0, 0), size=(430, 84 + 48 * len(LEGEND) + 18)),
                [image(rounded(28), NAVY_GLASS)], [
        node("Border", stretch(), [image(outline(28, 3), "#FFFFFF33")]),
        node("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-48, 60)),
             [text("LEGEND", 32, "Bold", GOLD, "MiddleLeft", False)], position=(0, -12)),
        node("Rule", rect((0, 1), pivot=(0, 1), size=(120, 4)), [image(rounded(2), GOLD)], position=(24, -72)),
        node("Rows", rect((0, 0), (1, 1), size=(-40, 0)), [], legend_rows()),
    ], position=(36, 36))


def home_port_caption():
    return node("SelectStartPort", rect((0.5, 1), pivot=(0.5, 1), size=(860, 104)), [image(rounded(52), NAVY_GLASS)], [
        node("Border", stretch(), [image(outline(52, 3), "#FFFFFF40")]),
        node("Icon", rect((0, 0.5), size=(104, 104)), [text(ICON_ANCHOR, 46, "Icons", GOLD, best_fit=False)],
             position=(62, 0)),
        node("Text", rect((0, 0), (1, 1), size=(-200, -20)), [text("CHOOSE YOUR HOME PORT", 44, "Bold", WHITE)],
             position=(30, 0)),
    ], position=(0, -30), active=False)


def chart_animator():
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "StartAnimation", "duration": 0.35, "next": "Idle", "curves": [
            {"path": "", "property": "localPosition.y", "from": -40, "to": 0, "ease": "easeOutCubic"},
            {"path": "", "property": "alpha", "from": 0, "to": 1, "ease": "easeOutQuad"},
            {"path": "", "property": "localScale.x", "from": 1.04, "to": 1, "ease": "easeOutCubic"},
            {"path": "", "property": "localScale.y", "from": 1.04, "to": 1, "ease": "easeOutCubic"}]},
        {"name": "EndAnimation", "duration": 0.2, "curves": [
            {"path": "", "property": "alpha", "from": 1, "to": 0, "ease": "easeInQuad"}]}],
        "transitions": [{"trigger": "StartAnimation", "to": "StartAnimation"},
                        {"trigger": "EndAnimation", "to": "EndAnimation"}]}


def map_popup():
    rows = [{"symbol": s, "textDescription": f"Legend/Rows/{s}/Text"} for s, _ in LEGEND]
    component = {
        "type": "MapPopup", "pinPortObject": "Popups/MapPin", "pinsHolder": "ZoomMap/ScrollRectMap/Pins",
        "playerBoat": "ZoomMap/ScrollRectMap/PlayerBoat", "scrollRectMap": "ZoomMap/ScrollRectMap",
        "zoomMap": "ZoomMap", "closeButton": "CloseButton", "playButton": "PlayButton",
        "selectStartPort": "SelectStartPort", "playText": "PlayButton/Label",
        "selectStartPortText": "SelectStartPort/Text",
        "normalTagSprite": TAG, "destinationTagSprite": DESTINATION_TAG, "normalPinSprite": PORT_PIN,
        "destinationPinSprite": DESTINATION_PIN, "normalOilRigSprite": RIG_PIN,
        "destinationOilRigSprite": DESTINATION_RIG_PIN, "destinationTextColor": "#FF7A5CFF",
        "normalTextColor": WHITE, "normalTagColor": TAG_FILL, "chosenPinSprite": DESTINATION_PIN,
        "chosenTagColor": GOLD, "chosenTextColor": INK, "legendText": "Legend/Title", "legendRows": rows, "legendPanel": "Legend",
        "lineRenderer": "ZoomMap/ScrollRectMap/Route", "lineWidth": 6, "pinScale": 1,
        "mapWidth": MAP_WIDTH, "mapHeight": MAP_HEIGHT, "gridWorldSize": [40000, 20000],
        "maxZoomOut": 1, "maxZoomIn": 2, "scale": 0.6}
    gesture_area = node("MoveCameraButton", stretch(), [image(None, CLEAR, raycast=True), {
        "type": "MyButton", "transition": "None"}])
    return finish(node("MapPopup", stretch(), [canvas_group(), chart_animator(), component], [
        node("Sea", stretch(), [image(None, SEA)]),
        gesture_area,
        chart(),
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 220)),
             [image("gen:gradient?from=#071526A0&to=#07152600&dir=vertical&size=256", WHITE, "Simple")]),
        node("BottomShade", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 200)),
             [image("gen:gradient?from=#07152600&to=#07152680&dir=vertical&size=256", WHITE, "Simple")]),
        legend(),
        home_port_caption(),
        icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=104, anchor=(1, 1), position=(-76, -76),
                    border="#FFFFFF55"),
        button("PlayButton", (400, 124), GOLD, "PLAY", "Label", 52, INK, ICON_PLAY, INK, anchor=(1, 0),
               position=(-236, 98), active=False),
    ]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "MapPopup.json"), map_popup())
    write(os.path.join(assets, "Popups", "MapPin.json"), map_pin())
