"""The four popups of the voyage's service points and emergencies: refuel, repair,
rescue and the choice of docking mode."""

import os

from ui import *  # noqa: F401,F403

ICON_FUEL = "\uf043"
ICON_WRENCH = "\uf0ad"
ICON_LIFE_RING = "\uf1cd"
ICON_COINS = "\uf1c0"
ICON_CREDITS = "\uf219"
ICON_VIDEO = "\uf03d"
ICON_CAPTAIN = "\uf007"
ICON_AUTO = "\uf085"
ICON_WARNING = "\uf071"

PANEL = (1180, 720)
MUTED = "#5B6B7CFF"
TRACK = "#D9D3C4FF"
GREEN = "#2FA86BFF"
NOTICE = "#C9402CFF"


def close_button():
    return icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=92, anchor=(1, 1), position=(-64, -66), border=None)


def medallion(icon, fill, y=0, x=0, size=200):
    return node("Medallion", rect(size=(size, size)), [], [
        node("Halo", rect(size=(size + 36, size + 36)), [image("gen:circle?radius=128&border=0", fill[:7] + "33")]),
        node("Disc", stretch(), [image("gen:circle?radius=128&border=0", fill)]),
        node("Ring", stretch(), [image("gen:circle?radius=128&border=8", "#FFFFFFCC")]),
        node("Icon", stretch(), [text(icon, int(size * 0.46), "Icons", WHITE, best_fit=False)]),
    ], position=(x, y))


def bar(name, caption_name, caption, fill, y):
    """A caption over a wide gauge, 0 to 1."""
    slider = {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "direction": "LeftToRight",
              "fillRect": "@/Track/Fill", "interactable": False, "transition": "None"}
    return node(name, rect(size=(640, 110)), [slider], [
        node(caption_name, rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 46)),
             [text(caption, 34, "Bold", INK, "MiddleLeft", best_fit=False)]),
        node("Track", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 44)), [image(rounded(22), TRACK)], [
            node("Fill", stretch(), [image(rounded(22), fill)]),
            node("Gloss", rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-16, 14)), [image(rounded(7), "#FFFFFF40")],
                 position=(0, -5))]),
    ], position=(140, y))


def money_row(name, caption_name, caption, value_name, value, icon, y, x=140, width=640, icon_color=GOLD):
    return node(name, rect(size=(width, 64)), [], [
        node(caption_name, rect((0, 0), (0.6, 1)), [text(caption, 32, "Bold", MUTED, "MiddleLeft", best_fit=False)]),
        node("Icon", rect((1, 0.5), size=(56, 56)), [text(icon, 34, "Icons", icon_color, best_fit=False)],
             position=(-28, 0)),
        node(value_name, rect((0.45, 0), (1, 1), size=(-64, 0)), [text(value, 40, "Bold", INK, "MiddleRight")],
             position=(-32, 0)),
    ], position=(x, y))


def notice(y, width=900):
    """Why a purchase cannot go through; shown by the popup when it applies."""
    return node("Notice", rect(size=(width, 54)), [text("NOT ENOUGH COINS", 32, "Bold", NOTICE)],
                position=(0, y), active=False)


def service_popup(name, component, title, header, icon, bar_caption, bar_name, bar_caption_name, button_name,
                  button_caption, button_caption_name, price_name, fill, title_id):
    return finish(popup_panel(name, component, PANEL, title, [
        close_button(),
        medallion(icon, header, y=70, x=-380),
        bar(bar_name, bar_caption_name, bar_caption, fill, 120),
        node("Rule", rect(size=(640, 3)), [image(None, "#0B1E3314")], position=(140, 20)),
        money_row("Balance", "YourCoins", "YOUR COINS", "Value", "0", ICON_COINS, -36),
        notice(-120),
        node("Offer", rect(size=(980, 130)), [], [
            node("PricePlate", rect((0, 0.5), size=(380, 110)), [image(rounded(55), "#0B1E330F")], [
                node("Icon", rect((0, 0.5), size=(90, 90)), [text(ICON_COINS, 44, "Icons", GOLD, best_fit=False)],
                     position=(62, 0)),
                node(price_name, rect((0, 0), (1, 1), size=(-130, 0)), [text("0", 52, "Bold", INK, "MiddleLeft")],
                     position=(52, 0)),
            ], position=(190, 0)),
            button(button_name, (520, 120), GOLD, button_caption, button_caption_name, 48, INK, icon, INK,
                   anchor=(1, 0.5), position=(-260, 0)),
        ], position=(0, -238)),
    ], header=header, title_id=None))


def refuel_popup():
    return service_popup("RefuelPopup", {
        "type": "RefuelPopup", "serviceText": "Header/Title", "fuelText": "FuelGauge/Caption",
        "refillText": "Offer/RefuelButton/Label", "yourCoinsText": "Balance/YourCoins",
        "priceToRefuelText": "Offer/PricePlate/Price", "totalMoneyText": "Balance/Value",
        "noticeText": "Notice", "refuelButton": "Offer/RefuelButton", "fuelBar": "FuelGauge",
        "pricePerFuel": 80, "animateSliderTime": 1}, "FUEL", TEAL, ICON_FUEL, "FUEL", "FuelGauge", "Caption",
        "RefuelButton", "REFILL", "Label", "Price", "#F2B134FF", "Fuel")


def repair_popup():
    return service_popup("RepairPopup", {
        "type": "RepairPopup", "serviceText": "Header/Title", "damageText": "HullGauge/Caption",
        "repairText": "Offer/RepairButton/Label", "yourCoinsText": "Balance/YourCoins",
        "priceToRepairText": "Offer/PricePlate/Price", "totalMoneyText": "Balance/Value",
        "noticeText": "Notice", "repairButton": "Offer/RepairButton", "damageBar": "HullGauge",
        "pricePerDamage": 5000, "animateSliderTime": 1}, "REPAIR", "#2F5D8CFF", ICON_WRENCH, "DAMAGE", "HullGauge",
        "Caption", "RepairButton", "REPAIR", "Label", "Price", GREEN, "Repair")


def sos_popup():
    coins = node("CoinsRescue", rect(size=(470, 340)), [], [
        node("Plate", stretch(), [image(rounded(36), "#0B1E330D")]),
        node("Icon", rect((0.5, 1), size=(80, 80)), [text(ICON_COINS, 54, "Icons", GOLD, best_fit=False)],
             position=(0, -62)),
        node("Price", rect((0, 1), (1, 1), size=(-40, 70)), [text("50,000", 54, "Bold", INK)], position=(0, -145)),
        button("SOSButton", (400, 104), CORAL, "RESCUE", "Label", 44, WHITE, ICON_LIFE_RING, WHITE,
               anchor=(0.5, 0), position=(0, 72)),
    ], position=(-255, -200))
    video = node("VideoRescue", rect(size=(470, 340)), [], [
        node("Plate", stretch(), [image(rounded(36), "#0B1E330D")]),
        node("Icon", rect((0.5, 1), size=(80, 80)), [text(ICON_VIDEO, 50, "Icons", TEAL, best_fit=False)],
             position=(0, -62)),
        node("Watch", rect((0, 1), (1, 1), size=(-40, 70)), [text("WATCH", 48, "Bold", INK)], position=(0, -145)),
        button("VideoRewardButton", (400, 104), TEAL, "RESCUE", "Label", 44, WHITE, ICON_VIDEO, WHITE,
               anchor=(0.5, 0), position=(0, 72)),
    ], position=(255, -200))
    return finish(popup_panel("SOSPopup", {
        "type": "SOSPopup", "sosText": "Header/Title", "infoText": "Info",
        "rescueText": "CoinsRescue/SOSButton/Label", "yourCoinsText": "Balance/YourCoins",
        "priceToRescueText": "CoinsRescue/Price", "totalMoneyText": "Balance/Value",
        "videoRewardText": "VideoRescue/Watch", "videoRewardRescueText": "VideoRescue/VideoRewardButton/Label",
        "noticeText": "Notice", "videoRewardButton": "VideoRescue/VideoRewardButton",
        "videoRewardImage": "VideoRescue/VideoRewardButton/Face", "sosPrice": 50000}, (1180, 820), "SOS", [
        close_button(),
        node("Beacon", rect(size=(120, 120)), [text(ICON_LIFE_RING, 96, "Icons", CORAL, best_fit=False)],
             position=(-440, 185)),
        node("Info", rect(size=(820, 130)), [text("A TUG WILL TOW YOUR SHIP TO THE NEAREST PORT.", 38, "Bold", INK,
                                                  "MiddleLeft")], position=(70, 185)),
        money_row("Balance", "YourCoins", "YOUR COINS", "Value", "0", ICON_COINS, 80, x=0, width=980),
        notice(10),
        coins, video,
    ], header=CORAL))


def mode_card(name, x, fill, icon, title_name, title, button_name, caption_name, extra):
    return node(name, rect(size=(470, 470)), [], [
        node("Plate", stretch(), [image(rounded(40), WHITE)]),
        node("Border", stretch(), [image(outline(40, 4), fill[:7] + "55")]),
        medallion(icon, fill, y=130, size=150),
        node(title_name, rect((0, 0.5), (1, 0.5), size=(-40, 70)), [text(title, 50, "Bold", INK)], position=(0, 10)),
        *extra,
        button(button_name, (400, 104), fill, "DOCK", caption_name, 46, WHITE, ICON_ANCHOR, WHITE,
               anchor=(0.5, 0), position=(0, 72)),
    ], position=(x, -50))


def docking_mode_popup():
    captain_extra = [node("Bonus", rect(size=(260, 60)), [image(rounded(30), "#2FA86B26")], [
        node("Value", stretch(), [text("+500 XP", 36, "Bold", "#1F7A4CFF")])], position=(0, -62))]
    auto_extra = [node("Cost", rect(size=(260, 60)), [image(rounded(30), "#0E7C8626")], [
        node("Icon", rect((0, 0.5), size=(60, 60)), [text(ICON_CREDITS, 30, "Icons", TEAL_DARK, best_fit=False)],
             position=(44, 0)),
        node("Value", rect((0, 0), (1, 1), size=(-80, 0)), [text("3", 36, "Bold", TEAL_DARK)], position=(30, 0))],
        position=(-70, -62)),
        icon_button("AutodockingVideoButton", ICON_VIDEO, fill=SLATE, size=64, anchor=(0.5, 0.5),
                    position=(120, -62), border=None)]
    return finish(popup_panel("DockingModePopup", {
        "type": "DockingModePopup", "dockingOptionsText": "Header/Title", "captainText": "Captain/Title",
        "autoText": "Auto/Title", "dockCaptainText": "Captain/CaptainModeButton/Label",
        "dockAutoText": "Auto/AutodockingCoinsButton/Label", "xpBonusText": "Captain/Bonus/Value",
        "coinValue": "Auto/Cost/Value", "noticeText": "Notice", "videoButton": "Auto/AutodockingVideoButton",
        "videoCost": 3}, (1180, 700), "DOCKING OPTIONS", [
        mode_card("Captain", -255, GREEN, ICON_CAPTAIN, "Title", "CAPTAIN", "CaptainModeButton", "Label",
                  captain_extra),
        mode_card("Auto", 255, TEAL, ICON_AUTO, "Title", "AUTO", "AutodockingCoinsButton", "Label", auto_extra),
        notice(-310),
    ], header=NAVY))


def write_all(assets):
    for name, make in [("RefuelPopup", refuel_popup), ("RepairPopup", repair_popup), ("SOSPopup", sos_popup),
                       ("DockingModePopup", docking_mode_popup)]:
        write(os.path.join(assets, "Popups", name + ".json"), make())


if __name__ == "__main__":
    write_all(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
