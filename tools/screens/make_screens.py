#!/usr/bin/env python3
"""Writes the title screen, its popups, the loading screens and the scene files that
hold the interface layers. Run from anywhere: python3 tools/screens/make_screens.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui import *  # noqa: F401,F403

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def layers():
    """The two interface layers every scene with screens carries."""
    return [
        node("InterfaceCanvas", stretch(), [{"type": "Canvas", "sortOrder": 0}]),
        node("PopupCanvas", stretch(), [{"type": "Canvas", "sortOrder": 10}]),
    ]


def emblem(size=170):
    return node("Emblem", rect(size=(size, size)), [], [
        node("Disc", stretch(), [image("gen:circle?radius=128&border=0", NAVY_GLASS)]),
        node("Ring", stretch(), [image("gen:circle?radius=128&border=10", GOLD)]),
        node("Anchor", stretch(), [text(ICON_ANCHOR, int(size * 0.5), "Icons", GOLD, best_fit=False)]),
    ])


def title_block():
    return node("Logo", rect((0.5, 0.72), size=(1400, 420)), [], [
        node("EmblemSpot", rect((0.5, 1), pivot=(0.5, 1), size=(170, 170)), [], [emblem()], position=(0, -10)),
        node("TitleShadow", rect((0.5, 0.35), size=(1400, 170)),
             [text("MARE NOSTRUM", 150, "Bold", "#00000059", best_fit=False)], position=(5, -6)),
        node("Title", rect((0.5, 0.35), size=(1400, 170)), [text("MARE NOSTRUM", 150, "Bold", WHITE, best_fit=False)]),
        node("Rule", rect((0.5, 0.08), size=(520, 6)), [image(rounded(3), GOLD)]),
    ])


def title_screen():
    primary = node("Primary", rect((0.5, 0.2), size=(640, 300)), [], [
        button("NewGameButton", (640, 148), GOLD, "NEW GAME", "NewGameUpText", 56, INK, ICON_PLAY, INK),
        button("ContinueButton", (640, 148), GOLD, "CONTINUE", "ContinueText", 56, INK, ICON_PLAY, INK,
               position=(0, 40), active=False),
    ])
    secondary = node("Secondary", rect((0.5, 0.2), size=(640, 104)), [], [
        button("NewGameButton", (640, 104), NAVY_GLASS, "NEW GAME", "NewGameDownText", 38, WHITE, ICON_SHIP,
               GOLD, border="#FFFFFF66", active=False),
    ], position=(0, -112))
    tools = node("Tools", rect((1, 1), pivot=(1, 1), size=(420, 140)), [], [
        icon_button("AboutButton", ICON_INFO, anchor=(1, 0.5), position=(-70, 0)),
        icon_button("CloudSaveButton", ICON_CLOUD, anchor=(1, 0.5), position=(-205, 0)),
        icon_button("SettingsButton", ICON_GEAR, anchor=(1, 0.5), position=(-340, 0)),
    ], position=(-24, -28))
    exit_button = icon_button("ExitButton", ICON_POWER, fill="#E8553DE6", anchor=(0, 1), position=(94, -98),
                              border="#FFFFFF55")
    root = node("TitleScreenInterface", stretch(), [canvas_group(), screen_animator(), {
        "type": "TitleScreenInterface",
        "continueText": "Primary/ContinueButton/ContinueText",
        "newGameUpText": "Primary/NewGameButton/NewGameUpText",
        "newGameDownText": "Secondary/NewGameButton/NewGameDownText",
        "newGameUpButton": "Primary/NewGameButton",
        "newGameDownButton": "Secondary/NewGameButton",
        "continueButton": "Primary/ContinueButton"}], [
        # Only as deep as the buttons they darken: the interface's picture is laid over every
        # frame wherever it holds anything, and these are most of its area.
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 210)),
             [image("gen:gradient?from=#071526B0&to=#07152600&dir=vertical&size=256", WHITE, "Simple")]),
        node("BottomShade", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 380)),
             [image("gen:gradient?from=#07152600&to=#071526D0&dir=vertical&size=256", WHITE, "Simple")]),
        title_block(), primary, secondary, tools, exit_button,
    ])
    return finish(root)


def body_text(name, value, size=44, anchor_y=0.55, height=200, color=INK, font="Regular"):
    return node(name, rect((0, anchor_y), (1, anchor_y), size=(-120, height)), [text(value, size, font, color)])


def yes_no(yes_caption="YES", no_caption="NO", yes_name="YesButton", no_name="NoButton",
           yes_text="YesText", no_text="NoText", y=-210, yes_icon=ICON_CHECK, no_icon=ICON_CLOSE):
    return [
        button(no_name, (340, 110), SLATE, no_caption, no_text, 44, WHITE, no_icon, WHITE, position=(-200, y),
               text_id="No"),
        button(yes_name, (340, 110), GOLD, yes_caption, yes_text, 44, INK, yes_icon, INK, position=(200, y),
               text_id="Yes"),
    ]


def new_game_popup():
    return finish(popup_panel("NewGamePopup", {
        "type": "NewGamePopup", "newGameText": "Header/Title", "mainText": "Message",
        "yesText": "YesButton/YesText", "noText": "NoButton/NoText"}, (1100, 620), "NEW GAME", [
        node("Warning", rect((0.5, 0.62), size=(110, 110)), [text("\uf071", 84, "Icons", CORAL, best_fit=False)]),
        body_text("Message", "YOUR PROGRESS WILL BE LOST", 46, 0.4, 140, font="Bold"),
        *yes_no(y=-220),
    ]))


HEADER = 132  # the height of a popup card's header band


def popup_body(rows):
    """The card below its header; the popup spreads the rows it shows over it."""
    return node("Body", rect((0, 0), (1, 1), size=(0, -HEADER)), [], rows, position=(0, -HEADER / 2))


def exit_popup():
    return finish(popup_panel("ExitPopup", {
        "type": "ExitPopup", "titleText": "Header/Title", "takeALookText": "Body/MoreGamesButton/Label",
        "yesText": "Body/Answers/YesButton/YesText", "noText": "Body/Answers/NoButton/NoText",
        "moreGamesButton": "Body/MoreGamesButton", "body": "Body"}, (1100, 660), "DO YOU WANT TO QUIT?", [
        popup_body([
            node("Icon", rect(size=(120, 110)), [text(ICON_POWER, 84, "Icons", CORAL, best_fit=False)]),
            button("MoreGamesButton", (800, 110), TEAL, "TAKE A LOOK AT MORE GAMES FROM TARVIK", "Label", 36, WHITE,
                   ICON_STORE, WHITE),
            node("Answers", rect(size=(740, 110)), [], yes_no(yes_icon=ICON_POWER, y=0)),
        ]),
    ], header=CORAL))


def about_popup():
    link = lambda name, icon, fill: icon_button(name, icon, fill=fill, size=120, anchor=(0.5, 0.5), border=None)
    youtube = link("YoutubeButton", ICON_YOUTUBE, "#E52D27FF")
    # The caption's white half needs a dark plate under it to be read on the cream card.
    youtube["children"].append(node("YoutubeCaption", rect(size=(200, 52)), [image(rounded(26), NAVY)], [
        node("Text", stretch(), [text("YOUTUBE", 30, "Bold", WHITE, best_fit=False)])], position=(0, -96)))
    social = node("Social", rect(size=(660, 190)), [{
        "type": "HorizontalLayoutGroup", "childAlignment": "UpperCenter", "spacing": 90, "childControlWidth": False,
        "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        link("FacebookButton", ICON_FACEBOOK, "#3B5998FF"),
        link("InstagramButton", ICON_INSTAGRAM, "#C13584FF"),
        youtube,
    ])
    maker = button("TarvikButton", (520, 120), NAVY, "TARVIK", "Label", 64, WHITE)
    # Without a web address the maker's name is a plate, not a greyed-out button.
    maker["components"][1]["colors"]["disabledColor"] = WHITE
    return finish(popup_panel("AboutPopup", {
        "type": "AboutPopup", "titleText": "Header/Title", "privacyPolicyText": "Body/PrivacyPolicyButton/Label",
        "tarvikTextText": "Body/TarvikButton/Label", "youtubeText": "Body/Social/YoutubeButton/YoutubeCaption/Text",
        "tarvikButton": "Body/TarvikButton", "facebookButton": "Body/Social/FacebookButton",
        "instagramButton": "Body/Social/InstagramButton", "youtubeButton": "Body/Social/YoutubeButton",
        "privacyPolicyButton": "Body/PrivacyPolicyButton", "socialRow": "Body/Social", "body": "Body"},
        (1180, 700), "ABOUT", body_children=[
        icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-66, -66), border=None),
        popup_body([
            maker,
            social,
            button("PrivacyPolicyButton", (560, 96), SLATE, "PRIVACY POLICY", "Label", 36, WHITE, ICON_LOCK, WHITE),
        ]),
    ]))


def rate_popup():
    return finish(popup_panel("RatePopup", {
        "type": "RatePopup", "rateText": "Header/Title", "awesomeText": "Great/Label",
        "needsWorkText": "SoAndSo/Label"}, (1100, 600), "RATE OUR GAME !", [
        node("Stars", rect((0.5, 0.6), size=(600, 110)), [text(ICON_STAR * 5, 88, "Icons", GOLD, best_fit=False)]),
        button("SoAndSo", (400, 110), SLATE, "NEEDS WORK", "Label", 40, WHITE, ICON_THUMBS_DOWN, WHITE,
               position=(-225, -190)),
        button("Great", (400, 110), GOLD, "IT'S GREAT", "Label", 40, INK, ICON_THUMBS_UP, INK, position=(225, -190)),
    ]))


def loading_screen():
    spinner_animator = {"type": "Animator", "defaultState": "Spin", "states": [
        {"name": "Spin", "duration": 1.0, "loop": True, "curves": [
            {"path": "", "property": "localEulerAngles.z", "from": 0, "to": -360, "ease": "linear"}]}]}
    # Its own canvas keeps it drawn on top while it is carried over a scene change.
    return finish(node("LoadingPrefab", stretch(), [{"type": "Canvas", "sortOrder": 100}, canvas_group(),
                                                    image(None, DEEP, raycast=True)], [
        node("Glow", rect(size=(900, 900)), [image("gen:circle?radius=128&border=0", "#0E7C8626")]),
        node("Spinner", rect(size=(240, 240)), [image("gen:spinner?radius=96&thickness=12&sweep=270", GOLD),
                                                 spinner_animator]),
        emblem(150),
    ]))


def popup_background():
    return finish(node("PopupBg", stretch(), [canvas_group(0), image(None, "#020A14FF", raycast=True)]))


def splash():
    return node("Splash", stretch(), [image(None, DEEP)], [emblem(200)])


def main_scene():
    return {"objects": [
        {"name": "GameManager", "components": [
            {"type": "GameManager", "showTitleScreen": True, "runGameFromStart": True, "typeToLoad": "Scene",
             "whatToLoad": ""}],
         "children": [{"name": "AudioListener"}]},
        node("PopupCanvas", stretch(), [{"type": "Canvas", "sortOrder": 10}], [splash()]),
    ]}


def main():
    write(os.path.join(ASSETS, "Interfaces", "TitleScreenInterface.json"), title_screen())
    for name, make in [("NewGamePopup", new_game_popup), ("ExitPopup", exit_popup), ("AboutPopup", about_popup),
                       ("RatePopup", rate_popup)]:
        write(os.path.join(ASSETS, "Popups", name + ".json"), make())
    write(os.path.join(ASSETS, "Loading", "LoadingPrefab.json"), loading_screen())
    write(os.path.join(ASSETS, "Loading", "PopupBg.json"), popup_background())
    write(os.path.join(ASSETS, "Scenes", "MainScene.json"), main_scene())
    __import__("harbor_scene").write_all(ASSETS, layers())
    __import__("map_popup").write_all(ASSETS)
    __import__("in_game_interface").write_in_game_interface(ASSETS)
    __import__("harbor_interface").write_harbor_interface(ASSETS)
    __import__("service_popups").write_all(ASSETS)
    __import__("job_popups").write_all(ASSETS)
    __import__("cloud_popups").write_all(ASSETS)
    __import__("tutorial_popups").write_all(ASSETS)
    __import__("reward_popups").write_all(ASSETS)


if __name__ == "__main__":
    main()
