"""The cloud-save popups of the title screen: the choice of saving or loading, and the
progress of the chosen operation."""

import os

from ui import *  # noqa: F401,F403

ICON_UPLOAD = "\uf0ee"
ICON_DOWNLOAD = "\uf0ed"
ICON_USER = "\uf007"
ICON_CLOUD_SOLID = "\uf0c2"
NOTICE = "#C9402CFF"
MUTED = "#5B6B7CFF"


def close_button():
    return icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-66, -66), border=None)


def cloud_mark(y):
    return node("Cloud", rect(size=(200, 130)), [text(ICON_CLOUD_SOLID, 118, "Icons", "#0E7C8633", best_fit=False)],
                position=(0, y))


def cloud_popup():
    return finish(popup_panel("CloudPopup", {
        "type": "CloudPopup", "titleText": "Header/Title", "saveGameText": "SaveGameButton/Label",
        "loadGameText": "LoadGameButton/Label", "loginText": "LoginButton/Label", "notSetUpText": "NotSetUp",
        "saveGameButton": "SaveGameButton", "loadGameButton": "LoadGameButton"}, (1100, 680), "CLOUD SAVE GAME", [
        close_button(),
        cloud_mark(130),
        button("SaveGameButton", (460, 120), GOLD, "SAVE GAME", "Label", 40, INK, ICON_UPLOAD, INK,
               position=(-245, -5)),
        button("LoadGameButton", (460, 120), TEAL, "LOAD GAME", "Label", 40, WHITE, ICON_DOWNLOAD, WHITE,
               position=(245, -5)),
        button("LoginButton", (460, 92), SLATE, "LOG IN/SIGN UP", "Label", 32, WHITE, ICON_USER, WHITE,
               position=(0, -140)),
        node("NotSetUp", rect(size=(960, 60)), [text("", 32, "Bold", NOTICE)], position=(0, -240)),
    ]))


def save_load_cloud_popup():
    return finish(popup_panel("SaveLoadCloudPopup", {
        "type": "SaveLoadCloudPopup", "titlePopup": "Header/Title", "stateText": "State",
        "reasonText": "Reason", "closeButton": "CloseButton"}, (1000, 560), "SAVE GAME", [
        close_button(),
        cloud_mark(70),
        node("State", rect(size=(860, 100)), [text("WAITING...", 64, "Bold", INK)], position=(0, -50)),
        node("Reason", rect(size=(860, 110)), [text("", 32, "Regular", MUTED)], position=(0, -175)),
    ]))


def write_all(assets):
    for name, make in [("CloudPopup", cloud_popup), ("SaveLoadCloudPopup", save_load_cloud_popup)]:
        write(os.path.join(assets, "Popups", name + ".json"), make())


if __name__ == "__main__":
    write_all(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
