"""The driving interface of a voyage: engine console, helm widgets, speed dashboard,
gauges, the radar, message box and the keyboard help card."""

import os

from ui import (CLEAR, CORAL, DEEP, GOLD, ICON_ANCHOR, ICON_CLOSE, INK, NAVY, NAVY_GLASS, SAND, SLATE, TEAL,
                WHITE, button, canvas_group, finish, icon_button, image, label, node, rect, rounded, stretch, text,
                write)

ICON_PAUSE = "\uf04c"
ICON_CAMERA = "\uf030"
ICON_BULLHORN = "\uf0a1"
ICON_RADIO = "\uf130"
ICON_LIGHT = "\uf0eb"
ICON_HELP = "\uf128"
ICON_ROCKET = "\uf135"
ICON_LIFE_RING = "\uf1cd"
ICON_MAP = "\uf279"
ICON_ZOOM_IN = "\uf00e"
ICON_ZOOM_OUT = "\uf010"
ICON_FUEL = "\uf043"
ICON_HULL = "\uf21a"
ICON_LEFT = "\uf0d9"
ICON_RIGHT = "\uf0da"
ICON_MOBILE = "\uf10b"
ICON_KEYBOARD = "\uf11c"
ICON_TINT_SINK = "\uf0ab"
ICON_CARET_DOWN = "\uf0d7"

GLASS_EDGE = "#FFFFFF33"
LED_MOVE = "gen:gradient?from=#C8FFD6FF&to=#17B34AFF&dir=vertical&size=32"
LED_STOP = "gen:gradient?from=#FFB3A6FF&to=#C0392BFF&dir=vertical&size=32"
FACE_UP = "gen:circle?radius=64&border=4"
FACE_DOWN = "gen:circle?radius=64&border=16"
BOOST_TO_BUY = "gen:circle?radius=64&border=0"
BOOST_INACTIVE = "gen:circle?radius=64&border=5"
BOOST_ACTIVE = "gen:circle?radius=64&border=20"


def rotated(n, degrees):
    n["rotation"] = [0, 0, degrees]
    return n


def glass(name, size, anchor=(0.5, 0.5), pivot=None, position=(0, 0), radius=28, children=(), fill=NAVY_GLASS,
          components=()):
    """A navy glass panel with a soft shadow and a faint edge."""
    return node(name, rect(anchor, pivot=pivot or anchor, size=size), list(components), [
        node("Shadow", rect((0.5, 0.5), size=(size[0] + 36, size[1] + 36)),
             [image(f"gen:shadow?radius={radius}&blur=16", "#00000055", "Sliced")], position=(0, -6)),
        node("Glass", stretch(), [image(rounded(radius), fill)]),
        node("Edge", stretch(), [image(f"gen:rounded?radius={radius}&border=3", GLASS_EDGE)]),
        *children,
    ], position)


def hud_button(name, icon, size=112, anchor=(0.5, 0.5), position=(0, 0), ring=GOLD, icon_color=WHITE, active=True,
               base=NAVY_GLASS, icon_scale=0.44):
    """A round HUD button: a dark glass disc, a gold ring the game swaps for its pressed
    look (the button's face), and a Font Awesome icon."""
    btn = {"type": "MyButton", "targetGraphic": "@/Face",
           "colors": {"normalColor": WHITE, "highlightedColor": "#FFFFFFFF", "pressedColor": "#FFE3A6FF",
                      "disabledColor": "#9AA4AE80", "fadeDuration": 0.08}}
    return node(name, rect(anchor, anchor, size=(size, size)), [btn], [
        node("Shadow", rect(size=(size + 26, size + 26)), [image("gen:shadow?radius=64&blur=14", "#00000066")],
             position=(0, -5)),
        node("Base", stretch(), [image("gen:circle?radius=64&border=0", base, raycast=True)]),
        node("Face", stretch(), [image(FACE_UP, ring)]),
        node("Icon", stretch(), [text(icon, int(size * icon_scale), "Icons", icon_color, best_fit=False)]),
    ], position, active)


def with_lit_look(b, size):
    """Adds the look of a button that is on (lights on, radio or horn sounding): a gold
    glow round it and a gold wash under its icon, shown by the game."""
    b["children"].insert(2, node("Lit", stretch(), [], [
        node("Glow", rect(size=(size + 44, size + 44)), [image("gen:shadow?radius=64&blur=16", "#F2B134CC")]),
        node("Wash", stretch(), [image("gen:circle?radius=64&border=0", "#F2B134D9")]),
    ], active=False))
    return b


def shade(top, bottom):
    """A screen-wide shade behind the widgets, shaded by its corner colours (no picture to sample)."""
    return {"type": "GradientFill", "topColor": top, "bottomColor": bottom, "raycastTarget": False}


def pulse_animator():
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle", "curves": [
            {"path": "", "property": "localScale.x", "from": 1, "to": 1, "ease": "linear"},
            {"path": "", "property": "localScale.y", "from": 1, "to": 1, "ease": "linear"}]},
        {"name": "Pulse", "duration": 0.9, "loop": True, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.45, 1.12], [0.9, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.45, 1.12], [0.9, 1]]}]}]}


def caption(name, value, size, anchor_y, height, color=WHITE, font="Bold", width=0):
    return node(name, rect((0, anchor_y), (1, anchor_y), size=(width, height)),
                [text(value, size, font, color, best_fit=False)])


# ---- engine console ----

def lever(name, label_text, height, x):
    """One engine lever in its tray: caption, LED, the slot with ticks, the handle, RPM.
    The handle travels between the LED and the RPM figure, clear of both at either end."""
    tray_w, slot_h = 150, height - 235
    ticks = []
    for i in range(-4, 5):
        major = i % 2 == 0
        ticks.append(node(f"Tick{i + 4}", rect((0.5, 0.5), size=(86 if major else 56, 4 if i else 6)),
                          [image(None, GOLD if i == 0 else "#FFFFFF59")], position=(0, i * slot_h / 9.4)))
    handle = node("Handle", rect((0.5, 0.5), size=(118, 58)), [], [
        node("Shadow", rect(size=(140, 80)), [image("gen:shadow?radius=14&blur=12", "#00000088", "Sliced")],
             position=(0, -6)),
        node("Grip", stretch(), [image(rounded(14), GOLD)]),
        node("Shine", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-12, 22)), [image(rounded(10), "#FFFFFF40")],
             position=(0, -5)),
        node("Line", rect((0.5, 0.5), size=(84, 5)), [image(None, "#0B1E33CC")]),
    ])
    slot = node("Track", rect((0.5, 0.5), size=(26, slot_h)), [], [
        node("Groove", stretch(), [image(rounded(13), "#02080FCC")]),
    ])
    slider = {"type": "Slider", "minValue": -1, "maxValue": 1, "value": 0, "direction": "BottomToTop",
              "handleRect": "@/Slot/Track/Handle", "transition": "None"}
    slot_node = node("Slot", rect((0.5, 0.5), size=(tray_w, slot_h)), [image(None, CLEAR, raycast=True)],
                     [*ticks, slot], position=(0, 5))
    slot_node["children"][-1]["children"].append(handle)
    tray = glass(name, (tray_w, height), anchor=(0, 0), pivot=(0, 0), position=(x, 0), radius=30, components=[
        slider, {"type": "AccelerationScript"}, image(None, CLEAR, raycast=True)], children=[
        caption("Caption", label_text, 30, 1, 44),
        node("LED", rect((0.5, 1), size=(70, 14)), [image(LED_STOP, WHITE)], [
            node("Bezel", rect(size=(78, 22)), [image("gen:rounded?radius=8&border=4", "#0B1E33FF")])],
             position=(0, -66)),
        slot_node,
        caption("Rpm", "0", 38, 0, 44, GOLD),
        caption("RpmUnit", "RPM", 18, 0, 24, "#FFFFFFAA", "Regular"),
    ])
    tray["children"][3]["position"] = [0, -32, 0]
    tray["children"][-2]["position"] = [0, 64, 0]
    tray["children"][-1]["position"] = [0, 32, 0]
    return tray


CONSOLE_WIDTH = 150 * 3 + 14 * 2


def console():
    gap = 14
    return node("Console", rect((1, 0), pivot=(1, 0), size=(CONSOLE_WIDTH, 520)), [], [
        lever("FrontEngine", "FRONT", 430, 0),
        lever("MainEngine", "MAIN", 520, 150 + gap),
        lever("BackEngine", "BACK", 430, 2 * (150 + gap)),
    ], position=(-28, 24))


def engine_properties(lever_name):
    base = f"Hud/Console/{lever_name}"
    return {"accScript": base, "name": f"{base}/Caption", "rpm": f"{base}/Rpm", "leverLED": f"{base}/LED",
            "moveLEDSprite": LED_MOVE, "stopLEDSprite": LED_STOP}


# ---- dashboard: anchor, speed, boost ----

def dashboard():
    speed = node("Speed", rect((0.5, 0), pivot=(0.5, 0), size=(250, 250)), [], [
        node("Shadow", rect(size=(286, 286)), [image("gen:shadow?radius=125&blur=18", "#00000066")],
             position=(0, -6)),
        node("Disc", stretch(), [image("gen:circle?radius=128&border=0", NAVY_GLASS)]),
        node("Ring", stretch(), [image("gen:circle?radius=128&border=8", GOLD)]),
        node("Inner", rect(size=(206, 206)), [image("gen:circle?radius=128&border=2", "#FFFFFF40")]),
        node("SpeedText", rect(size=(200, 150)), [
            {**text("0\nKMH", 64, "Bold", WHITE, best_fit=False), "lineSpacing": 0.82}], position=(0, 6)),
    ])
    anchor = hud_button("AncoraButton", ICON_ANCHOR, 150, anchor=(0.5, 0), position=(-225, 88), icon_scale=0.46)
    anchor["components"].append(pulse_animator())
    anchor["components"][1]["interactable"] = False
    boost = hud_button("SpeedBoostButton", ICON_ROCKET, 150, anchor=(0.5, 0), position=(225, 88), icon_scale=0.42)
    boost["components"].append(pulse_animator())
    boost["children"][2]["components"][1]["sprite"] = BOOST_TO_BUY
    boost["children"][3]["components"][1]["color"] = INK
    return node("Dashboard", rect((0.5, 0), pivot=(0.5, 0), size=(620, 260)), [], [
        anchor, boost, rudder_indicator(), speed, fast_passage_badge(),
    ], position=(0, 18))


def fast_passage_badge():
    """A gold ribbon across the foot of the speed dial while the world slides faster than
    the ship sails; the game writes "FAST PASSAGE ×N" into it. It stays within the dial's
    width, so it has room beside the anchor and boost buttons on every landscape screen."""
    size = (270, 46)
    return node("FastPassage", rect((0.5, 0), size=size), [], [
        node("Shadow", rect(size=(size[0] + 24, size[1] + 24)),
             [image("gen:shadow?radius=23&blur=12", "#00000066", "Sliced")], position=(0, -4)),
        node("Tag", stretch(), [image(rounded(23), GOLD)]),
        node("Label", stretch(10), [{**text("FAST PASSAGE", 26, "Bold", INK), "resizeTextMinSize": 14}]),
    ], position=(0, 24), active=False)


RUDDER_DIAL = 350
RUDDER_SCALE = 1.5  # degrees on the dial per degree of rudder
RUDDER_MAX = 35     # the widest rudder of any ship


def rudder_indicator():
    """The rudder angle round the top of the speed dial, in every control scheme: a port
    (red) and a starboard (green) arc with a tick every 10 degrees of rudder, the needle
    where the rudder lies and a gold mark where the helm orders it."""
    span = RUDDER_MAX * RUDDER_SCALE

    def arc(name, color, clockwise, degrees=span, size=RUDDER_DIAL, border=12):
        return node(name, rect(size=(size, size)), [{
            **image(f"gen:circle?radius=128&border={border}", color), "imageType": "Filled",
            "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": clockwise, "fillAmount": degrees / 360}])

    # A dark band under the arcs keeps them seen over bright water.
    backing = rotated(arc("Backing", "#0B1E33A6", True, 2 * span + 8, RUDDER_DIAL + 24, 34), span + 4)

    radius = RUDDER_DIAL / 2
    ticks = [rotated(node(f"Tick{d + 30}", rect(size=(0, 0)), [], [
        node("Line", rect(size=(5 if d == 0 else 4, 24 if d % 20 == 0 else 16)), [image(None, "#FFFFFFCC")],
             position=(0, radius + 8))]), -d * RUDDER_SCALE) for d in range(-30, 31, 10)]
    needle = node("Rudder", rect(size=(0, 0)), [], [
        node("Needle", rect(pivot=(0.5, 0), size=(10, 54)), [image(rounded(5), WHITE)], [
            node("Core", rect(size=(4, 44)), [image(None, INK)])], position=(0, radius - 40))])
    helm_mark = node("Helm", rect(size=(0, 0)), [], [
        node("Mark", rect(size=(36, 30)), [text(ICON_CARET_DOWN, 34, "Icons", GOLD, best_fit=False)],
             position=(0, radius + 30))])
    component = {"type": "RudderIndicator", "needle": "@/Rudder", "helmMark": "@/Helm",
                 "dialDegreesPerRudderDegree": RUDDER_SCALE, "maxRudderDegrees": RUDDER_MAX}
    return node("RudderIndicator", rect((0.5, 0), size=(0, 0)), [component], [
        backing, arc("Port", "#E8553DFF", False), arc("Starboard", "#2FC26BFF", True), *ticks, helm_mark, needle,
    ], position=(0, 125))


def key_hints():
    """The keys beside the widgets they work, shown with the keyboard scheme."""
    def hint(name, value, anchor, position):
        return node(name, rect(anchor, size=(160, 30)), [text(value, 20, "Bold", "#FFFFFFA6", best_fit=False)],
                    position=position)
    console_left = -28 - CONSOLE_WIDTH
    return node("KeyHints", stretch(), [], [
        hint("AnchorKey", "SPACE", (0.5, 0), (-225, 16)),
        hint("BoostKey", "B", (0.5, 0), (225, 16)),
        hint("TurnLeftKey", "A  \u2190", (0, 0), (130, 24)),
        hint("TurnRightKey", "D  \u2192", (0, 0), (360, 24)),
        hint("BowKeys", "Q  \u00b7  E", (1, 0), (console_left + 75, 24 + 430 + 22)),
        hint("MainKeys", "W  \u00b7  S", (1, 0), (console_left + 150 + 14 + 75, 24 + 520 + 22)),
        hint("SternKeys", "Z  \u00b7  C", (1, 0), (console_left + 2 * (150 + 14) + 75, 24 + 430 + 22)),
    ])


# ---- helm widgets ----

def steering_wheel(size=400):
    spokes = [rotated(node(f"Spoke{i}", rect(size=(size * 0.86, 20)), [image(rounded(10), "#C98B3AFF")]), i * 45)
              for i in range(4)]
    knobs = []
    import math
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        r = size * 0.47
        knobs.append(node(f"Knob{i}", rect(size=(46, 46)), [image("gen:circle?radius=32&border=0", "#A86B26FF")],
                          position=(math.cos(a) * r, math.sin(a) * r)))
    btn = {"type": "MyButton", "targetGraphic": "@/Rim", "transition": "None"}
    return node("SteeringWheel", rect((0, 0), size=(size, size)), [btn], [
        node("Shadow", rect(size=(size + 40, size + 40)), [image("gen:shadow?radius=128&blur=20", "#00000066")],
             position=(0, -8)),
        *knobs,
        node("Hit", stretch(), [image("gen:circle?radius=128&border=0", CLEAR, raycast=True)]),
        *spokes,
        node("Rim", rect(size=(size * 0.86, size * 0.86)), [image("gen:circle?radius=128&border=26", "#8E5A22FF")]),
        node("RimShine", rect(size=(size * 0.8, size * 0.8)), [image("gen:circle?radius=128&border=5", "#E8B26A99")]),
        node("Hub", rect(size=(120, 120)), [image("gen:circle?radius=64&border=0", NAVY)], [
            node("HubRing", stretch(), [image("gen:circle?radius=64&border=7", GOLD)]),
            node("Emblem", stretch(), [text(ICON_ANCHOR, 52, "Icons", GOLD, best_fit=False)])]),
        node("TopMark", rect(size=(26, 26)), [image("gen:circle?radius=32&border=0", GOLD)],
             position=(0, size * 0.43)),
    ], position=(size / 2 + 40, size / 2 + 30))


def arrow(name, icon, x):
    b = hud_button(name, icon, 190, anchor=(0, 0), position=(x, 140), icon_scale=0.5)
    return b


def tilt_indicator():
    return node("TiltIndicator", rect((0, 0), size=(220, 220)), [], [
        node("Disc", stretch(), [image("gen:circle?radius=128&border=0", NAVY_GLASS)]),
        node("Ring", stretch(), [image("gen:circle?radius=128&border=4", "#FFFFFF55")]),
        node("Phone", rect(size=(150, 150)), [], [
            rotated(node("Device", stretch(), [text(ICON_MOBILE, 120, "Icons", GOLD, best_fit=False)]), 90)]),
        node("Caption", rect((0.5, 0), size=(220, 34)), [text("TILT TO STEER", 22, "Bold", WHITE, best_fit=False)],
             position=(0, -28)),
    ], position=(170, 170))


def helm():
    return node("Helm", rect((0, 0), pivot=(0, 0), size=(560, 480)), [], [
        steering_wheel(),
        arrow("TurnLeft", ICON_LEFT, 130),
        arrow("TurnRight", ICON_RIGHT, 360),
        tilt_indicator(),
    ], position=(0, 0))


# ---- top bar, gauges, radar ----

def gauge(name, icon, caption_text, y, fill):
    slider = {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "direction": "LeftToRight",
              "fillRect": "@/Bar/Fill", "interactable": False, "transition": "None"}
    return node(name, rect((0, 1), pivot=(0, 1), size=(360, 64)), [slider], [
        node("Plate", stretch(), [image(rounded(32), NAVY_GLASS)]),
        node("Icon", rect((0, 0.5), size=(64, 64)), [text(icon, 30, "Icons", fill, best_fit=False)],
             position=(38, 0)),
        node("Caption", rect((0, 0.5), pivot=(0, 0.5), size=(120, 40)),
             [text(caption_text, 22, "Bold", WHITE, "MiddleLeft", best_fit=False)], position=(70, 0)),
        node("Bar", rect((1, 0.5), pivot=(1, 0.5), size=(150, 20)), [image(rounded(10), "#02080FB0")], [
            node("Fill", stretch(), [image(rounded(10), fill)])], position=(-24, 0)),
    ], position=(0, y))


def top_left():
    names = [("PauseButton", ICON_PAUSE), ("CameraButton", ICON_CAMERA), ("HornButton", ICON_BULLHORN),
             ("RadioButton", ICON_RADIO), ("LightsButton", ICON_LIGHT), ("HelpButton", ICON_HELP)]
    buttons = []
    for i, (name, icon) in enumerate(names):
        b = hud_button(name, icon, 100, anchor=(0, 1), position=(50 + i * 116, -50))
        if name == "PauseButton":
            b["children"][1]["components"][1]["color"] = "#B83A2AE6"
        if name in ("HornButton", "RadioButton", "LightsButton"):
            with_lit_look(b, 100)
        buttons.append(b)
    badge = node("CameraNumber", rect((1, 1), size=(40, 40)), [image("gen:circle?radius=32&border=0", GOLD)], [
        node("CameraNumberText", stretch(), [text("1", 24, "Bold", INK, best_fit=False)])], position=(-10, -10))
    buttons[1]["children"].append(badge)
    sink = hud_button("SinkButton", ICON_TINT_SINK, 84, anchor=(0, 1), position=(50 + 6 * 116 - 8, -50),
                      base="#5B6B7CE6", active=False)
    return node("TopLeft", rect((0, 1), pivot=(0, 1), size=(760, 280)), [], [
        *buttons, sink,
        gauge("FuelGauge", ICON_FUEL, "FUEL", -122, GOLD),
        gauge("DamageGauge", ICON_HULL, "DAMAGE", -196, "#4FD1A5FF"),
    ], position=(24, -20))


RADAR_SIZE = 380
# The chart is clipped to the square inside the frame's disc; a bezel ring over it hides the corners.
RADAR_SCREEN = 264
RADAR_RADIUS = 132
RADAR_GREEN = "#7FE3D4FF"
ICON_CARET_UP = "\uf0d8"
ICON_LOCATION = "\uf124"
PIN_PORT = "gen:circle?radius=32&border=0"
PIN_PORT_DESTINATION = "gen:circle?radius=32&border=10"
PIN_RIG = "gen:rounded?radius=4&border=0"
PIN_RIG_DESTINATION = "gen:rounded?radius=6&border=5"


def radar_pin():
    """A place on the radar: a small dot (a square for a rig) and its name above it."""
    tag = node("TagUp", rect(pivot=(0.5, 0), size=(110, 26)), [image(rounded(9), "#041A2AB8")], [
        node("Text", stretch(), [text("", 18, "Bold", WHITE, best_fit=False)])], position=(0, 11), active=False)
    return node("RadarPin", rect(size=(0, 0)), [{
        "type": "PortNameTag", "pinImage": "Pin", "labelPadding": 9,
        "tagAlignament": [{"position": "Up", "tagImage": "TagUp", "portNameText": "TagUp/Text"}]}], [
        node("Halo", rect(size=(22, 22)), [image("gen:circle?radius=32&border=0", "#02080F8C")]),
        node("Pin", rect(size=(14, 14)), [image(PIN_PORT, WHITE)]),
        tag,
    ])


def compass_card(size):
    """Bearing ticks and the four letters, turned with the chart by the radar."""
    ticks = [rotated(node(f"Tick{i}", rect(size=(3 if i % 3 else 4, size - 12)), [], [
        node("Top", rect((0.5, 1), pivot=(0.5, 1), size=(3 if i % 3 else 4, 16 if i % 3 else 22)),
             [image(None, "#FFFFFF8C" if i % 3 else GOLD)])]), i * 30)
        for i in range(12) if i % 3]
    marks = [node(f"Mark{m}", rect(size=(44, 44)), [text(m, 28, "Bold", GOLD if m == "N" else WHITE, best_fit=False)],
                  position=(x * (size / 2 - 27), y * (size / 2 - 27)))
             for m, x, y in [("N", 0, 1), ("E", 1, 0), ("S", 0, -1), ("W", -1, 0)]]
    return node("CompassCard", stretch(), [], [*ticks, *marks])


def radar_screen():
    """The disc the chart turns in: chart and range rings, the sweep, the heading line;
    the radar adds its pins on top."""
    rings = [node(f"RangeRing{i}", rect(size=(2 * RADAR_RADIUS * f, 2 * RADAR_RADIUS * f)),
                  [image("gen:circle?radius=128&border=2", "#7FE3D459")]) for i, f in ((1, 1 / 3), (2, 2 / 3))]
    chart = node("ZoomMap", rect(size=(0, 0)), [], [
        # The chart's own scale sets the range at zoom 1 (about 212 km); the radar zooms it 0.5 to 128 times.
        {**node("Range", rect(size=(0, 0)), [], [
            node("ScrollRectMap", rect(size=(0, 0)), [], [
                # Tinted as if under a dark glass (30% of #03121E), which is not drawn over it.
                node("Chart", rect(size=(4150, 2048)), [image("WorldMap/chart", "#778D95FF", "Simple")]),
                # The nearest harbour's quays and breakwaters, drawn by the radar at close range.
                node("Harbour", rect(size=(0, 0))),
                node("Pins", rect(size=(0, 0))),
            ])]), "scale": [0.6, 0.6, 1]},
    ])
    # Drawn as a wedge a little wider than its afterglow: the rest of the disc would be clear fill.
    trail = 80
    sweep_image = {**image(None, RADAR_GREEN), "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                   "fillClockwise": False, "fillAmount": (trail + 2) / 360}
    sweep = node("Scan", stretch(), [sweep_image, {"type": "RadarSweepArt", "trailDegrees": trail,
                                                   "peakAlpha": 0.62}], [
        node("Beam", rect(pivot=(0.5, 0), size=(3, RADAR_RADIUS)), [image(None, "#C9FFF5D9")]),
    ])
    # The destination berth: a bright ring the radar keeps on it, findable from a harbour's mouth.
    berth = node("BerthPin", rect(size=(30, 30)), [], [
        node("Halo", rect(size=(30, 30)), [image("gen:circle?radius=32&border=0", "#02080F8C")]),
        node("Ring", rect(size=(26, 26)), [image("gen:circle?radius=32&border=6", "#FFE27AFF")]),
        node("Dot", rect(size=(8, 8)), [image("gen:circle?radius=32&border=0", "#FFE27AFF")]),
    ], active=False)
    return node("RadarScreen", rect(size=(RADAR_SCREEN, RADAR_SCREEN)),
                [image("gen:circle?radius=128&border=0", "#041826FF"), {"type": "Mask", "showMaskGraphic": True}], [
        chart,
        *rings,
        berth,
        node("CrossH", rect(size=(RADAR_SCREEN, 2)), [image(None, "#7FE3D433")]),
        node("CrossV", rect(size=(2, RADAR_SCREEN)), [image(None, "#7FE3D433")]),
        node("HeadingLine", rect(pivot=(0.5, 0), size=(2, RADAR_RADIUS)), [image(None, "#FFFFFF73")]),
        sweep,
    ])


def radar():
    size = RADAR_SIZE
    arrow = node("Destination", rect(size=(0, 0)), [], [
        node("Tip", rect(size=(44, 44)), [], [
            node("Glow", rect(size=(46, 46)), [image("gen:circle?radius=32&border=0", "#02080FB3")]),
            node("Ring", rect(size=(46, 46)), [image("gen:circle?radius=32&border=4", GOLD)]),
            node("Arrow", stretch(), [text(ICON_CARET_UP, 44, "Icons", GOLD, best_fit=False)], position=(0, 4)),
        ], position=(0, RADAR_RADIUS - 28)),
    ], active=False)
    ship = node("PlayerOnRadar", rect(size=(34, 34)), [], [
        node("Shadow", rect(size=(30, 30)), [image("gen:circle?radius=32&border=0", "#02080FB3")]),
        rotated(node("Mark", stretch(), [text(ICON_LOCATION, 24, "Icons", WHITE, best_fit=False)]), 45),
    ])
    frame = node("RadarFrame", rect((1, 1), pivot=(1, 1), size=(size, size)), [], [
        # The opaque bezel hides the shadow's middle, and the screen hides the bezel's: neither is drawn.
        node("Shadow", rect(size=(size + 44, size + 44)),
             [{**image("gen:shadow?radius=128&blur=20", "#00000077"), "hollow": (size / 2 - 12) / (size / 2 + 22)}],
             position=(0, -8)),
        node("Bezel", stretch(), [image("gen:circle?radius=128&border=44", NAVY)]),
        radar_screen(),
        node("BezelCover", stretch(), [image("gen:circle?radius=128&border=38", NAVY)]),
        node("InnerRing", rect(size=(2 * RADAR_RADIUS + 6, 2 * RADAR_RADIUS + 6)),
             [image("gen:circle?radius=128&border=3", "#FFFFFF59")]),
        compass_card(size),
        node("CompassRing", stretch(), [image("gen:circle?radius=128&border=5", GOLD)]),
        arrow, ship,
    ])
    plate = glass("DistancePlate", (330, 78), anchor=(1, 1), pivot=(0.5, 1), position=(-size / 2, -size - 12),
                  radius=26, children=[
                      node("DistanceText", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-32, 40)),
                           [text("-", 26, "Bold", WHITE, best_fit=True)], position=(0, -6)),
                      node("RangeText", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-32, 26)),
                           [text("", 18, "Regular", "#BFF5ECFF", best_fit=False)], position=(0, 8))])
    manager = {
        "type": "RadarManager", "pinTemplate": "Interfaces/RadarPin",
        "pinsHolder": "@/RadarFrame/RadarScreen/ZoomMap/Range/ScrollRectMap/Pins",
        "radarScan": "@/RadarFrame/RadarScreen/Scan",
        "radarDestination": "@/RadarFrame/Destination",
        "playerOnRadar": "@/RadarFrame/PlayerOnRadar",
        "scrollRectMap": "@/RadarFrame/RadarScreen/ZoomMap/Range/ScrollRectMap",
        "zoomMap": "@/RadarFrame/RadarScreen/ZoomMap",
        "compassCard": "@/RadarFrame/CompassCard",
        "berthPin": "@/RadarFrame/RadarScreen/BerthPin",
        "harbourHolder": "@/RadarFrame/RadarScreen/ZoomMap/Range/ScrollRectMap/Harbour",
        "harbourColor": "#D9CCA8FF",
        "distanceToDetinationText": "@/DistancePlate/DistanceText",
        "rangeText": "@/DistancePlate/RangeText",
        "normalPinSprite": PIN_PORT, "destinationPinSprite": PIN_PORT_DESTINATION,
        "normalOilRigSprite": PIN_RIG, "destinationOilRigSprite": PIN_RIG_DESTINATION,
        "tagSprite": rounded(9), "normalPinColor": "#F4F1E6FF", "oilRigPinColor": RADAR_GREEN,
        "destinationPinColor": GOLD, "screenRadius": RADAR_RADIUS,
    }
    # The chart and zoom buttons stand in a row by the disc's upper left, above where the
    # message box slides in on every screen shape.
    return node("Radar", rect((1, 1), pivot=(1, 1), size=(size + 290, size + 90)), [manager], [
        frame, plate,
        hud_button("RadarButton", ICON_MAP, 78, anchor=(0, 1), position=(90, -48)),
        hud_button("ZoomOutButton", ICON_ZOOM_OUT, 78, anchor=(0, 1), position=(184, -48)),
        hud_button("ZoomInButton", ICON_ZOOM_IN, 78, anchor=(0, 1), position=(278, -48)),
    ], position=(-24, -24))


def message_box():
    """The box slides between local heights 800 (hidden above the screen) and 300 inside
    a holder hung from the top edge, so it shows 230 below the top on every screen shape."""
    box = glass("MessageBox", (880, 150), anchor=(0.5, 0.5), position=(0, 800), radius=36, children=[
        node("Accent", rect((0, 0.5), pivot=(0, 0.5), size=(12, 110)), [image(rounded(6), GOLD)], position=(22, 0)),
        node("MessageText", rect((0, 0), (1, 1), size=(-220, -30)), [text("", 40, "Bold", WHITE)],
             position=(-40, 0)),
        button("SosButton", (150, 96), CORAL, "SOS", "Label", 38, WHITE, ICON_LIFE_RING, WHITE, anchor=(1, 0.5),
               position=(-100, 0), active=False),
    ])
    return node("MessageArea", rect((0.5, 1), size=(0, 0)), [], [box], position=(0, -530))


def help_panel():
    rows = [
        ("HELM", "A / D  or  \u2190 / \u2192", "LEFT STICK"),
        ("MAIN ENGINE", "W / S  or  \u2191 / \u2193", "TRIGGERS \u00b7 D-PAD \u2195"),
        ("BOW THRUSTER", "Q / E", "SHOULDERS"),
        ("STERN THRUSTER", "Z / C", "RIGHT STICK \u2194 \u00b7 D-PAD \u2194"),
        ("ANCHOR", "SPACE", "A"),
        ("CAMERA", "TAB", "X"),
        ("HORN", "H", "B"),
        ("LIGHTS", "L", "Y"),
        ("CHART", "M", "R-STICK CLICK"),
        ("RADIO \u00b7 BOOST", "R \u00b7 B", "\u2014 \u00b7 L-STICK CLICK"),
        ("RADAR ZOOM", "I / O", "\u2014"),
        ("HARBOR / PAUSE", "ESC  or  P", "START"),
        ("THIS HELP", "F1", "BACK"),
    ]
    top, step = 172, 52
    children = [
        node("Header", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 110)), [image(rounded(36), TEAL, "Sliced")], [
            node("Square", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 36)), [image(None, TEAL)]),
            node("Icon", rect((0, 0.5), size=(90, 90)), [text(ICON_KEYBOARD, 52, "Icons", WHITE, best_fit=False)],
                 position=(70, 0)),
            label("Title", "CONTROLS", 50, WHITE, margin=(120, 10))]),
        node("ColKeys", rect((0, 1), pivot=(0, 1), size=(420, 40)),
             [text("KEYBOARD", 24, "Bold", TEAL, "MiddleLeft", best_fit=False)], position=(420, -126)),
        node("ColPad", rect((0, 1), pivot=(0, 1), size=(380, 40)),
             [text("CONTROLLER", 24, "Bold", TEAL, "MiddleLeft", best_fit=False)], position=(860, -126)),
        icon_button("HelpCloseButton", ICON_CLOSE, fill=CORAL, size=84, anchor=(1, 1), position=(-60, -55),
                    border=None),
    ]
    for i, (action, keys, pad) in enumerate(rows):
        y = -top - 22 - i * step
        if i % 2 == 0:
            children.append(node(f"Stripe{i}", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-60, step)),
                                 [image(rounded(12), "#0B1E330F")], position=(0, y + step / 2 - 4)))
        children.append(node(f"Action{i}", rect((0, 1), pivot=(0, 0.5), size=(360, step)),
                             [text(action, 26, "Bold", INK, "MiddleLeft", best_fit=False)], position=(60, y - 4)))
        children.append(node(f"Keys{i}", rect((0, 1), pivot=(0, 0.5), size=(420, step)),
                             [text(keys, 26, "Regular", INK, "MiddleLeft", best_fit=False)], position=(420, y - 4)))
        children.append(node(f"Pad{i}", rect((0, 1), pivot=(0, 0.5), size=(380, step)),
                             [text(pad, 26, "Regular", SLATE, "MiddleLeft", best_fit=False)], position=(860, y - 4)))
    note_y = -top - 22 - len(rows) * step - 6
    children.append(node("Note", rect((0, 1), (1, 1), pivot=(0.5, 0.5), size=(-120, 40)),
                         [text("Thrusters stop when their keys are let go. The arrows on screen steer with the mouse.",
                               22, "Regular", SLATE, best_fit=False)], position=(0, note_y)))
    height = top + 110 + len(rows) * step
    card = node("Card", rect(size=(1280, height)), [], [
        node("Shadow", rect(size=(1340, height + 60)), [image("gen:shadow?radius=40&blur=24", "#00000080", "Sliced")],
             position=(0, -10)),
        node("Paper", stretch(), [image(rounded(36), SAND)]),
        *children,
    ])
    return node("HelpPanel", stretch(), [image(None, "#020A14B0", raycast=True)], [card], active=False)


def interface_animator():
    hud = "Hud"
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "ShowInterfaceAnimation", "duration": 0.35, "next": "Idle", "curves": [
            {"path": hud, "property": "alpha", "from": 0, "to": 1, "ease": "easeOutQuad"}]},
        {"name": "HideInterfaceAnimation", "duration": 0.35, "curves": [
            {"path": hud, "property": "alpha", "from": 1, "to": 0, "ease": "easeInQuad"}]}],
        "transitions": [{"trigger": "Show", "to": "ShowInterfaceAnimation"},
                        {"trigger": "Hide", "to": "HideInterfaceAnimation"}]}


def in_game_interface():
    listed = ["PauseButton", "CameraButton", "HornButton", "RadioButton", "LightsButton", "HelpButton"]
    buttons_list = [{"button": f"Hud/TopLeft/{n}", "downSprite": FACE_DOWN, "upSprite": FACE_UP} for n in listed]
    buttons_list += [{"button": f"Hud/Radar/{n}", "downSprite": FACE_DOWN, "upSprite": FACE_UP}
                     for n in ("ZoomInButton", "ZoomOutButton", "RadarButton")]
    buttons_list += [{"button": "Hud/Dashboard/AncoraButton", "downSprite": FACE_DOWN, "upSprite": FACE_UP},
                     {"button": "Hud/Helm/TurnLeft", "downSprite": FACE_DOWN, "upSprite": FACE_UP},
                     {"button": "Hud/Helm/TurnRight", "downSprite": FACE_DOWN, "upSprite": FACE_UP}]
    component = {
        "type": "InGameInterface",
        "cameraNumberText": "Hud/TopLeft/CameraButton/CameraNumber/CameraNumberText",
        "mainEngine": engine_properties("MainEngine"),
        "frontEngine": engine_properties("FrontEngine"),
        "backEngine": engine_properties("BackEngine"),
        "speedText": "Hud/Dashboard/Speed/SpeedText",
        "damageProperties": {"slider": "Hud/TopLeft/DamageGauge", "name": "Hud/TopLeft/DamageGauge/Caption"},
        "fuelProperties": {"slider": "Hud/TopLeft/FuelGauge", "name": "Hud/TopLeft/FuelGauge/Caption"},
        "buttonsList": buttons_list,
        "arrowLeftButton": "Hud/Helm/TurnLeft",
        "arrowRightButton": "Hud/Helm/TurnRight",
        "steeringWheelButton": "Hud/Helm/SteeringWheel",
        "tiltIndicator": "Hud/Helm/TiltIndicator",
        "keyHints": "Hud/KeyHints",
        "ancoraButton": "Hud/Dashboard/AncoraButton",
        "radioButton": "Hud/TopLeft/RadioButton",
        "sinkButton": "Hud/TopLeft/SinkButton",
        "sosSinkButton": "SosSinkButton",
        "speedBoostButton": "Hud/Dashboard/SpeedBoostButton",
        "speedBoostToBuySprite": BOOST_TO_BUY,
        "speedBoostInactiveSprite": BOOST_INACTIVE,
        "speedBoostActiveSprite": BOOST_ACTIVE,
        "speedBoostButtonImage": "Hud/Dashboard/SpeedBoostButton/Face",
        "messageBox": "Hud/MessageArea/MessageBox",
        "messageText": "Hud/MessageArea/MessageBox/MessageText",
        "sosButton": "Hud/MessageArea/MessageBox/SosButton",
        "helpPanel": "HelpPanel",
        "fastPassageBadge": "Hud/Dashboard/FastPassage",
        "fastPassageText": "Hud/Dashboard/FastPassage/Label",
        "radarManager": "Hud/Radar",
    }
    move_camera = node("MoveCameraButton", stretch(), [image(None, CLEAR, raycast=True),
                                                       {"type": "MyButton", "transition": "None"}])
    hud = node("Hud", stretch(), [canvas_group()], [
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 220)), [shade("#07152680", "#07152600")]),
        node("BottomShade", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 300)), [shade("#07152600", "#0715268C")]),
        top_left(), radar(), helm(), dashboard(), console(), key_hints(), message_box(),
    ])
    sos_sink = button("SosSinkButton", (520, 140), CORAL, "RESCUE", "Label", 54, WHITE, ICON_LIFE_RING, WHITE,
                      active=False)
    root = node("InGameInterface", stretch(), [canvas_group(), interface_animator(), component],
                [move_camera, hud, sos_sink, help_panel()])
    return finish(root)


def write_in_game_interface(assets):
    write(os.path.join(assets, "Interfaces", "InGameInterface.json"), in_game_interface())
    write(os.path.join(assets, "Interfaces", "RadarPin.json"), finish(radar_pin()))
