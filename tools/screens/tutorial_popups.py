"""Writes the first voyage's lesson cards under Popups/Tutorials: the control choice,
the welcome, throttle, radar, fast passage, berthing, thrusters, anchor, speed boost and
licence, and the tutorial's pause card. A card that points at a control sits in the
upper middle of the screen, clear of the panel, with a hand and a ring on the control."""

import os

from ui import *  # noqa: F401,F403

ICON_HAND_DOWN = "\uf0a7"
ICON_HAND_UP = "\uf0a6"
ICON_HAND_LEFT = "\uf0a5"
ICON_HAND_RIGHT = "\uf0a4"
ICON_ARROWS = "\uf07e"
ICON_MOBILE = "\uf10b"
ICON_WHEEL = "\uf1cd"
ICON_RADAR = "\uf140"
ICON_FORWARD = "\uf050"
ICON_LICENCE = "\uf19d"
ICON_PAUSE = "\uf04c"
ICON_HOME = "\uf015"
ICON_ROCKET = "\uf135"
ICON_SLIDERS = "\uf1de"
GREEN = "#2FA86BFF"
GREEN_DARK = "#1F7A4CFF"
GLOW = "#F2B134FF"

HEADER_HEIGHT = 120
# The free band above the driving panel, for cards that point at it.
POINTING_CARD = (820, 440)
POINTING_AT = (-10, -150)

SIDE_ICON = {"Above": ICON_HAND_DOWN, "Below": ICON_HAND_UP, "Left": ICON_HAND_RIGHT, "Right": ICON_HAND_LEFT}
# The finger bobs toward its control.
SIDE_NUDGE = {"Above": (0, -18), "Below": (0, 18), "Left": (18, 0), "Right": (-18, 0)}


def line(path, text_id, upper=False):
    return {"text": path, "textId": text_id, "upperCase": upper}


def hand_animator(side):
    dx, dy = SIDE_NUDGE[side]

    def bob(name, seconds, scale):
        return {"name": name, "duration": seconds, "loop": True, "curves": [
            {"path": "Icon", "property": "localPosition.x", "keys": [[0, 0], [seconds / 2, dx], [seconds, 0]]},
            {"path": "Icon", "property": "localPosition.y", "keys": [[0, 0], [seconds / 2, dy], [seconds, 0]]},
            {"path": "Icon", "property": "localScale.x", "keys": [[0, 1], [seconds / 2, scale], [seconds, 1]]},
            {"path": "Icon", "property": "localScale.y", "keys": [[0, 1], [seconds / 2, scale], [seconds, 1]]}]}
    return {"type": "Animator", "defaultState": "Point", "states": [bob("Point", 1.0, 1.0), bob("Green", 0.8, 1.1)],
            "transitions": [{"trigger": "Green", "to": "Green"}]}


def hand(name, target, side, green):
    """A ring round the control and a finger beside it; placed by the game when the
    card has opened."""
    color = GREEN if green else GLOW
    finger = node("Finger", rect(size=(120, 120)), [hand_animator(side)], [
        node("Icon", stretch(), [], [
            node("Shadow", stretch(), [text(SIDE_ICON[side], 96, "Icons", "#00000080", best_fit=False)],
                 position=(4, -4)),
            node("Glyph", stretch(), [text(SIDE_ICON[side], 96, "Icons", color, best_fit=False)]),
        ]),
    ])
    frame = node("Frame", rect(size=(100, 100)), [], [
        node("Glow", stretch(-10), [image(outline(40, 10), color[:7] + "55")]),
        node("Ring", stretch(), [image(outline(34, 6), color)]),
    ])
    return node(name, stretch(), [{"type": "TutorialHand", "target": target, "side": side, "green": green,
                                   "finger": "@/Finger", "frame": "@/Frame"}], [frame, finger])


def card(size, title_id, icon, body, anchor=(0.5, 0.5), position=(0, 0), header=TEAL):
    pivot = (0.5, 1) if anchor[1] == 1 else (0.5, 0.5)
    return node("Card", rect(anchor, anchor, pivot=pivot, size=size), [], [
        node("Shadow", rect(size=(size[0] + 60, size[1] + 60)),
             [image("gen:shadow?radius=40&blur=24", "#00000080", "Sliced")], position=(0, -10)),
        node("Paper", stretch(), [image(rounded(40), SAND)]),
        node("Header", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, HEADER_HEIGHT)),
             [image(rounded(40), header)], [
            node("HeaderSquare", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 40)), [image(None, header)]),
            node("Icon", rect((0, 0.5), size=(90, 90)), [text(icon, 54, "Icons", WHITE, best_fit=False)],
                 position=(70, 0)),
            label("Title", title_id, 52, WHITE, margin=(120, 10)),
        ]),
        *body,
    ], position=position)


def body(text_id_name="Main", height=None, y=40, size=40):
    return node(text_id_name, rect((0, 0.5), (1, 0.5), size=(-96, height or 170)),
                [text("", size, "Regular", INK)], position=(0, y))


def got_it(y=-150, anchor_y=0.5):
    return button("CloseButton", (460, 104), GOLD, "OK", "Label", 40, INK, ICON_CHECK, INK,
                  anchor=(0.5, anchor_y), position=(0, y))


def tutorial(name, component, card_node, pointers=()):
    root = node(name, stretch(), [canvas_group(), popup_animator(), component], [
        card_node, node("Pointers", stretch(), [], list(pointers))])
    return finish(root)


def lesson(name, title_id, main_id, icon, hands=(), after="Nothing", extra_lines=(), card_body=None,
           header=TEAL):
    pointing = bool(hands)
    size = POINTING_CARD if pointing else (1040, 560)
    anchor, position = ((0.5, 1), POINTING_AT) if pointing else ((0.5, 0.5), (0, 0))
    contents = card_body or [body(y=10 if pointing else 30), got_it(-140 if pointing else -175)]
    component = {"type": "TutorialPopup", "afterClose": after,
                 "lines": [line("Card/Header/Title", title_id, True), line("Card/Main", main_id), *extra_lines],
                 "hands": [f"Pointers/{h['name']}" for h in hands]}
    return tutorial(name, component, card(size, title_id, icon, contents, anchor, position, header), hands)


def control_select():
    def choice(name, icon, caption_id, x):
        b = button(name, (260, 250), NAVY, None, radius=36, position=(x, -60))
        b["children"].append(node("Icon", rect((0.5, 1), size=(120, 120)),
                                  [text(icon, 84, "Icons", GOLD, best_fit=False)], position=(0, -80)))
        b["children"].append(node("Label", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-24, 70)),
                                  [text(caption_id, 36, "Bold", WHITE)], position=(0, 30)))
        return b
    buttons = [choice("ArrowsButton", ICON_ARROWS, "ControlArrows", -300),
               choice("TiltButton", ICON_MOBILE, "ControlTilt", 0),
               choice("JoystickButton", ICON_WHEEL, "ControlWheel", 300)]
    component = {"type": "TutorialControlSelect", "lines": [
        line("Card/Header/Title", "ChooseControl", True),
        line("Card/ArrowsButton/Label", "ControlArrows", True),
        line("Card/TiltButton/Label", "ControlTilt", True),
        line("Card/JoystickButton/Label", "ControlWheel", True)]}
    return tutorial("TutorialControlSelect", component, card((1040, 520), "ChooseControl", ICON_SLIDERS, buttons))


def radar_lesson():
    """The radar's marks named in a key under the text, the radar itself ringed."""
    def key(name, mark, color, x):
        return node(name, rect(size=(190, 110)), [], [
            node("Mark", rect((0.5, 1), size=(60, 60)), [text(mark, 40, "Icons", color, best_fit=False)],
                 position=(0, -30)),
            node("Label", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 44)), [text("", 26, "Bold", INK)]),
        ], position=(x, -75))
    keys = [key("Direction", "\uf124", TEAL, -285), key("Path", "\uf141", "#2F8FD8FF", -95),
            key("Destination", "\uf041", CORAL, 95), key("CurrentPosition", "\uf192", NAVY, 285)]
    contents = [body(height=150, y=70, size=34), *keys, got_it(-195)]
    extra = [line(f"Card/{k}/Label", k, True) for k in ("Direction", "Path", "Destination", "CurrentPosition")]
    ring = hand("RadarHand", "Hud/Radar/RadarFrame", "Left", False)
    ring["children"] = ring["children"][:1]  # the ring alone: the card says where to look
    del ring["components"][1]["finger"]
    component = {"type": "TutorialPopup", "afterClose": "Nothing",
                 "lines": [line("Card/Header/Title", "Navigation", True), line("Card/Main", "TutorialRadar"), *extra],
                 "hands": ["Pointers/RadarHand"]}
    # Taller than the other pointing cards for its key; as narrow, between the gauges
    # and the radar.
    return tutorial("TutorialRadar", component,
                    card((POINTING_CARD[0], 540), "Navigation", ICON_RADAR, contents, (0.5, 1), POINTING_AT), [ring])


def anchor_lesson():
    """The hand over a lit copy of the anchor button, which the player taps."""
    copy = button("AncoraButton", (150, 150), "#F13333FF", icon=ICON_ANCHOR, icon_color=WHITE, radius=75)
    copy["components"].append({"type": "Animator", "defaultState": "Pulse", "states": [
        {"name": "Idle"},
        {"name": "Pulse", "duration": 0.9, "loop": True, "curves": [
            {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.45, 1.12], [0.9, 1]]},
            {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.45, 1.12], [0.9, 1]]}]}]})
    copy["active"] = False
    tree = lesson("TutorialAnchor", "Park", "TutorialAnchor", ICON_ANCHOR,
                  [hand("AnchorHand", "Hud/Dashboard/AncoraButton", "Above", True)], "DropTheAnchor",
                  card_body=[body(height=240, y=-50)])
    tree["children"][1]["children"].insert(0, copy)
    tree["components"][3]["anchorCopy"] = "Pointers/AncoraButton"
    return finish(tree)


def pause_popup():
    contents = [
        body(height=120, y=70, size=40),
        node("Note", rect((0, 0.5), (1, 0.5), size=(-120, 90)), [text("", 30, "Regular", SLATE)], position=(0, -40)),
        button("MainMenuButton", (380, 104), SLATE, "MAIN MENU", "Label", 40, WHITE, ICON_HOME, WHITE,
               position=(-210, -175)),
        button("ResumeButton", (380, 104), GOLD, "RESUME", "Label", 40, INK, ICON_PLAY, INK, position=(210, -175)),
    ]
    component = {"type": "TutorialPausePopup", "lines": [
        line("Card/Header/Title", "Tutorial", True), line("Card/Main", "TutorialPause"),
        line("Card/Note", "TutorialReset"), line("Card/MainMenuButton/Label", "MainMenu", True),
        line("Card/ResumeButton/Label", "Resume", True)]}
    return tutorial("TutorialPausePopup", component, card((1040, 580), "Tutorial", ICON_PAUSE, contents, header=NAVY))


def with_ok_caption(tree):
    """The card's OK button reads "Continue" in the player's language."""
    comp = tree["components"][3]
    if any(b["name"] == "CloseButton" for b in tree["children"][0]["children"]):
        comp["lines"].append(line("Card/CloseButton/Label", "Continue", True))
    return tree


def all_popups():
    engines = [hand("LeftHand", "Hud/Console/FrontEngine", "Left", True),
               hand("RightHand", "Hud/Console/BackEngine", "Above", True)]
    return {
        "TutorialControlSelect": control_select(),
        "TutorialSelectMission": lesson("TutorialSelectMission", "Welcome", "GetLicence", ICON_SHIP),
        "TutorialAcceleration": lesson("TutorialAcceleration", "Throttle", "SetAcceleration", ICON_SLIDERS,
                                       [hand("MainHand", "Hud/Console/MainEngine", "Above", True)]),
        "TutorialRadar": radar_lesson(),
        "TutorialSkipTime": lesson("TutorialSkipTime", "FastForward", "TutorialSkipTime", ICON_FORWARD,
                                   after="SkipToDestination"),
        "TutorialParking": lesson("TutorialParking", "Park", "TutorialParking", ICON_ANCHOR),
        "TutorialSideEngines": lesson("TutorialSideEngines", "Park", "TutorialSideEngines", ICON_SLIDERS, engines),
        "TutorialAnchor": anchor_lesson(),
        "TutorialBuySpeedboost": lesson("TutorialBuySpeedboost", "SpeedBoost", "TutorialBuySpeedboost", ICON_ROCKET,
                                        [hand("BoostHand", "Hud/Dashboard/SpeedBoostButton", "Above", False)],
                                        "OpenSpeedBoost"),
        "TutorialLicense": lesson("TutorialLicense", "LicenseAquired", "TutorialLicense", ICON_LICENCE,
                                  after="CompleteJob", header=GREEN_DARK),
        "TutorialPausePopup": pause_popup(),
    }



def write_all(assets):
    for name, tree in all_popups().items():
        write(os.path.join(assets, "Popups", "Tutorials", name + ".json"), with_ok_caption(tree))


if __name__ == "__main__":
    write_all(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
