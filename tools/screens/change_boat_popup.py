"""Writes the popup the job board opens for a job of another ship category: go to the
harbor for a ship of that category, or back to the board."""

import os

from ui import *  # noqa: F401,F403

CATEGORY_ICONS = {"Tanker": "\uf043", "Container": "\uf1b2", "Cruise": "\uf0c0"}


def change_boat_popup():
    icons = [node(f"{c}Icon", rect(size=(150, 150)), [text(icon, 96, "Icons", TEAL, best_fit=False)],
                  position=(0, 190), active=False) for c, icon in CATEGORY_ICONS.items()]
    fields = {"type": "ChangeBoatPopup", "changeBoatText": "Header/Title", "infoText": "Info",
              "secondInfoText": "SecondInfo", "yesText": "YesButton/YesText", "noText": "NoButton/NoText",
              "categorySprite": [{"category": c, "sprite": f"{c}Icon"} for c in CATEGORY_ICONS]}
    no_button = button("NoButton", (340, 110), SLATE, "NO", "NoText", 44, WHITE, ICON_CLOSE, WHITE,
                       anchor=(0.5, 0), position=(-200, 90))
    yes_button = button("YesButton", (340, 110), GOLD, "YES", "YesText", 44, INK, ICON_CHECK, INK,
                        anchor=(0.5, 0), position=(200, 90))
    return finish(popup_panel("ChangeBoatPopup", fields, (1100, 720), "CHANGE SHIP", [
        *icons,
        node("Info", rect(size=(960, 110)), [text("", 38, "Bold", INK)], position=(0, 40)),
        node("SecondInfo", rect(size=(960, 90)), [text("", 30, "Regular", SLATE)], position=(0, -70)),
        no_button, yes_button,
    ]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "ChangeBoatPopup.json"), change_boat_popup())
