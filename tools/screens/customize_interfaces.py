"""Writes the livery screens: the hub, and the hull paint, hull word and flag editors.
Each editor is a panel on the right over the ship on show, with slot arrows, its
control (colour picker, text entry or flag picture), the price and apply button."""

import os

from ui import *  # noqa: F401,F403
from harbor_interface import ICON_BACK, ICON_BRUSH, ICON_CHART, ICON_HOME, move_camera, notice, purse

ICON_LEFT = "\uf053"
ICON_RIGHT = "\uf054"
ICON_FONT = "\uf031"
ICON_FLAG = "\uf024"
ICON_CREDITS = "\uf219"
ICON_UNDO = "\uf0e2"

PANEL_W = 600


def top(root_name, component, children):
    tools = node("Tools", rect((1, 1), pivot=(1, 1), size=(300, 140)), [], [
        icon_button("MainMenuButton", ICON_HOME, anchor=(1, 0.5), position=(-70, 0)),
        icon_button("ProgressButton", ICON_CHART, anchor=(1, 0.5), position=(-205, 0)),
    ], position=(-24, -12))
    return finish(node(root_name, stretch(), [canvas_group(), screen_animator(), component], [
        move_camera(),
        node("TopShade", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 200)), [image(None, "#0715264D")]),
        purse(),
        icon_button("BackButton", ICON_BACK, anchor=(0, 1), position=(94, -78)),
        tools, *children, notice(),
    ]))


def panel(children, height=760):
    # On the left: the word and flag framings show their part right of the middle.
    return node("Panel", rect((0, 0.5), pivot=(0, 0.5), size=(PANEL_W, height)), [], [
        node("Face", stretch(), [image(rounded(36), NAVY_GLASS)]),
        node("Border", stretch(), [image(outline(36, 3), "#FFFFFF33")]),
        *children,
    ], position=(40, -60))


def slot_row(y):
    return node("Slots", rect((0.5, 1), size=(PANEL_W - 40, 90)), [], [
        icon_button("LeftArrow", ICON_LEFT, size=84, anchor=(0, 0.5), position=(50, 0)),
        label("SlotText", "SLOT 1", 36, WHITE, margin=(0, 0), anchor=rect(size=(340, 80))),
        icon_button("RightArrow", ICON_RIGHT, size=84, anchor=(1, 0.5), position=(-50, 0)),
    ], position=(0, y))


def apply_button(name, caption_name, price_name, y, caption="APPLY"):
    """Apply for credits: caption left, the price with the credit symbol right."""
    b = button(name, (PANEL_W - 80, 100), GOLD, caption, caption_name, 36, INK, anchor=(0.5, 0), position=(0, y))
    b["children"][-1]["components"][0] = rect((0, 0), (0.55, 1), size=(-20, -10))
    b["children"][-1]["position"] = [10, 0, 0]
    b["children"].extend([
        node("CoinsSymbol", rect((0.62, 0.5), size=(56, 56)),
             [text(ICON_CREDITS, 30, "Icons", INK, best_fit=False)]),
        node(price_name, rect((0.68, 0), (1, 1), size=(-20, -10)), [text("0", 36, "Bold", INK, "MiddleLeft")],
             position=(10, 0)),
    ])
    return b


def picker(y, height=330):
    return node("ColorPicker", rect((0.5, 1), pivot=(0.5, 1), size=(PANEL_W - 80, height)),
                [{"type": "ColorPicker", "hueBarWidth": 56, "spacing": 24}], position=(0, y))


def hub():
    def entry(name, icon, caption_name, caption, y):
        return button(name, (560, 130), NAVY_GLASS, caption, caption_name, 44, WHITE, icon, GOLD,
                      anchor=(1, 0.5), position=(-330, y), border="#FFFFFF40")
    return top("CustomizeInterface", {
        "type": "CustomizeInterface",
        "coinsValueText": "Purse/Coins/Value", "creditsValueText": "Purse/Credits/Value",
        "xpValueText": "Purse/XP/Value",
        "paintText": "CustomizePaintButton/PaintText", "textText": "CustomizeTextButton/TextText",
        "flagsText": "CustomizeFlagsButton/FlagsText", "noticeText": "Notice/Label"}, [
        entry("CustomizePaintButton", ICON_BRUSH, "PaintText", "PAINT", 170),
        entry("CustomizeTextButton", ICON_FONT, "TextText", "TEXT", 0),
        entry("CustomizeFlagsButton", ICON_FLAG, "FlagsText", "FLAGS", -170),
    ])


def editor_fields(kind):
    return {"type": kind, "coinsValueText": "Purse/Coins/Value", "creditsValueText": "Purse/Credits/Value",
            "xpValueText": "Purse/XP/Value", "noticeText": "Notice/Label", "slotText": "Panel/Slots/SlotText",
            "arrowLeft": "Panel/Slots/LeftArrow", "arrowRight": "Panel/Slots/RightArrow"}


def paint():
    fields = editor_fields("CustomizePaintInterface")
    fields.update({"colorPicker": "Panel/ColorPicker", "applyText": "Panel/ApplyTextColorButton/ApplyText",
                   "applyColorPriceText": "Panel/ApplyTextColorButton/PriceText",
                   "buyColorTextButton": "Panel/ApplyTextColorButton",
                   "coinsSymbolImage": "Panel/ApplyTextColorButton/CoinsSymbol"})
    return top("CustomizePaintInterface", fields, [panel([
        slot_row(-70), picker(-140, 440),
        apply_button("ApplyTextColorButton", "ApplyText", "PriceText", 40),
    ])])


def word():
    fields = editor_fields("CustomizeTextInterface")
    fields.update({
        "colorPicker": "Panel/ColorPicker", "inputField": "Panel/Word",
        "hintText": "Panel/Hint",
        "applyColorTextText": "Panel/ApplyTextColorButton/ApplyText",
        "applyColorPriceText": "Panel/ApplyTextColorButton/PriceText",
        "buyColorTextButton": "Panel/ApplyTextColorButton",
        "coinsSymbolImage": "Panel/ApplyTextColorButton/CoinsSymbol",
        "applyText": "Panel/ApplyTextButton/ApplyText", "changeTextPriceText": "Panel/ApplyTextButton/PriceText",
        "buyTextButton": "Panel/ApplyTextButton",
        "discardText": "Panel/DiscardTextButton/DiscardText", "discardTextButton": "Panel/DiscardTextButton"})
    entry = node("Word", rect((0.5, 1), pivot=(0.5, 1), size=(PANEL_W - 80, 96)), [
        image(rounded(20), SAND, raycast=True),
        {"type": "InputField", "textComponent": "@/Text", "placeholder": "@/Placeholder", "characterLimit": 12,
         "caretColor": [0.04, 0.12, 0.2, 1]}], [
        node("Text", rect((0, 0), (1, 1), size=(-40, -10)), [text("", 44, "Bold", INK, "MiddleLeft", False)]),
        node("Placeholder", rect((0, 0), (1, 1), size=(-40, -10)),
             [text("TARVIK", 44, "Bold", "#0B1E3366", "MiddleLeft", False)]),
    ], position=(0, -140))
    hint = node("Hint", rect((0.5, 1), pivot=(0.5, 1), size=(PANEL_W - 60, 44)),
                [text("", 28, "Bold", CORAL)], position=(0, -240))
    word_buttons = [
        button("DiscardTextButton", (180, 90), SLATE, "DISCARD", "DiscardText", 28, WHITE, anchor=(0, 1),
               position=(110, -338), active=False),
        apply_button("ApplyTextButton", "ApplyText", "PriceText", 0),
    ]
    word_buttons[1]["components"][0] = rect((1, 1), size=(370, 90))
    word_buttons[1]["position"] = [-205, -338, 0]
    word_buttons[1]["active"] = False
    return top("CustomizeTextInterface", fields, [panel([
        slot_row(-60), entry, hint, *word_buttons, picker(-400, 250),
        apply_button("ApplyTextColorButton", "ApplyText", "PriceText", 34, "COLOUR"),
    ], height=820)])


def flags():
    fields = editor_fields("CustomizeFlagsInterface")
    fields.update({"flagImage": "Panel/Flag", "flagName": "Panel/FlagName",
                   "applyText": "Panel/ApplyFlagButton/ApplyText", "flagPriceText": "Panel/ApplyFlagButton/PriceText",
                   "applyFlagButton": "Panel/ApplyFlagButton", "discardText": "Panel/DiscardFlagButton/DiscardText",
                   "discardFlagButton": "Panel/DiscardFlagButton"})
    return top("CustomizeFlagsInterface", fields, [panel([
        slot_row(-70),
        node("Flag", rect((0.5, 1), pivot=(0.5, 1), size=(400, 250)), [image("FlagsSprites/Tarvik", WHITE)],
             position=(0, -140)),
        node("FlagName", rect((0.5, 1), pivot=(0.5, 1), size=(PANEL_W - 60, 56)), [text("", 34, "Bold", WHITE)],
             position=(0, -400)),
        button("DiscardFlagButton", (PANEL_W - 80, 90), SLATE, "DISCARD", "DiscardText", 32, WHITE,
               anchor=(0.5, 0), position=(0, 160), active=False),
        apply_button("ApplyFlagButton", "ApplyText", "PriceText", 40),
    ], height=700)])


def write_all(assets):
    for name, make in [("CustomizeInterface", hub), ("CustomizePaintInterface", paint),
                       ("CustomizeTextInterface", word), ("CustomizeFlagsInterface", flags)]:
        write(os.path.join(assets, "Interfaces", name + ".json"), make())
