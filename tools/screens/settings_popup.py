"""Writes the settings popup (units, language, controls, graphics and resolution with
arrows; volume and tilt sensitivity with sliders) and the tilt calibration popup."""

import os

from ui import *  # noqa: F401,F403

ICON_LEFT = "\uf053"
ICON_RIGHT = "\uf054"
ROW_W = 1180


def arrow_row(key, title, y):
    return node(key, rect((0.5, 1), size=(ROW_W, 92)), [], [
        node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(440, 80)), [text(title, 36, "Bold", INK, "MiddleLeft")],
             position=(30, 0)),
        button(f"LeftArrow{key}Button", (84, 84), TEAL, icon=ICON_LEFT, icon_color=WHITE, anchor=(1, 0.5),
               position=(-620, 0)),
        node("Value", rect((1, 0.5), size=(420, 80)), [text("", 36, "Bold", INK)], position=(-360, 0)),
        button(f"RightArrow{key}Button", (84, 84), TEAL, icon=ICON_RIGHT, icon_color=WHITE, anchor=(1, 0.5),
               position=(-100, 0)),
    ], position=(0, y))


def slider_row(key, title, y, low, high):
    slider = {"type": "Slider", "minValue": low, "maxValue": high, "value": high, "direction": "LeftToRight",
              "fillRect": "@/Track/Fill", "handleRect": "@/Track/Handle", "targetGraphic": "@/Track/Handle"}
    return node(key, rect((0.5, 1), size=(ROW_W, 92)), [], [
        node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(540, 80)),
             [text(title, 32, "Bold", INK, "MiddleLeft", best_fit=False)], position=(30, 0)),
        node(f"{key}Slider", rect((1, 0.5), size=(520, 60)), [slider, image(None, CLEAR, raycast=True)], [
            node("Track", rect((0, 0.5), (1, 0.5), size=(0, 20)), [image(rounded(10), "#0B1E3333")], [
                node("Fill", stretch(), [image(rounded(10), TEAL)]),
                node("Handle", rect(size=(56, 56)), [image("gen:circle?radius=64&border=0", GOLD, raycast=True)]),
            ]),
        ], position=(-330, 0)),
    ], position=(0, y))


def settings_popup():
    rows = [arrow_row("Units", "UNITS", -190), arrow_row("Language", "LANGUAGE", -290),
            arrow_row("Steering", "CONTROLS", -390), arrow_row("Graphics", "GRAPHICS", -490),
            arrow_row("Resolution", "RESOLUTION", -590), slider_row("Volume", "VOLUME", -690, 0, 1),
            slider_row("Tilt", "TILT SENSITIVITY", -790, 0.5, 2)]
    fields = {"type": "SettingsPopup", "titleText": "Header/Title"}
    for key in ("Units", "Language", "Steering", "Graphics", "Resolution"):
        fields[key[0].lower() + key[1:] + "Structure"] = {"title": f"{key}/Title", "value": f"{key}/Value"}
    fields["volumeStructure"] = {"title": "Volume/Title", "slider": "Volume/VolumeSlider"}
    fields["tiltSensivityStructure"] = {"title": "Tilt/Title", "slider": "Tilt/TiltSlider"}
    close = icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-70, -66),
                        border=None)
    return finish(popup_panel("SettingsPopup", fields, (1260, 900), "SETTINGS", [*rows, close]))


def calibrate_tilt_popup():
    return finish(popup_panel("CalibrateTiltPopup", {
        "type": "CalibrateTiltPopup", "mainText": "Main", "secondText": "Second"}, (1100, 620), "TILT", [
        node("Main", rect((0.5, 1), size=(960, 140)), [text("", 40, "Bold", INK)], position=(0, -230)),
        node("Second", rect((0.5, 1), size=(960, 110)), [text("", 32, "Regular", SLATE)], position=(0, -360)),
        button("OkButton", (420, 110), GOLD, "OK", "Label", 44, INK, ICON_CHECK, INK, anchor=(0.5, 0),
               position=(0, 90)),
    ]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "SettingsPopup.json"), settings_popup())
    write(os.path.join(assets, "Popups", "CalibrateTiltPopup.json"), calibrate_tilt_popup())
