"""Writes the reward popups (daily video, coin shop, subscribe, install, cross-promotion),
the game-service screen of achievements and best scores, and the house ads: a card for
one of the game's features, skippable after 5 s, and a 15 s reel of our own renders."""

import os

from ui import *  # noqa: F401,F403

ICON_COINS = "\uf1c0"
ICON_CREDITS = "\uf219"
ICON_VIDEO = "\uf03d"
ICON_GIFT = "\uf06b"
ICON_TROPHY = "\uf091"
ICON_CHART = "\uf080"
ICON_CART = "\uf07a"
ICON_DOWNLOAD = "\uf019"
GREEN = "#2FA86BFF"
GOLD_DARK = "#C98A12FF"
MUTED = "#5B6B7CFF"

ACHIEVEMENTS = ["TryingNewThings", "ILikeShips", "FirstMate", "ShipCaptain", "PuttingInTheHours", "SeniorCaptain",
                "Trainee", "SecondOfficer", "SeniorFirstOfficer", "Dedicated", "ILiveToSail"]
BOARDS = ["AllTimeEarnings", "OverallDistanceSailed", "LevelReached", "HoursPlayed"]
# Our own renders of the game (make_ad_renders.sh), shown by the house ads.
RENDERS = [("Ads/Fleet.png", "AdSlideFleet"), ("Ads/AtSea.png", "AdSlideAtSea"),
           ("Ads/Docking.png", "AdSlideDocking"), ("Ads/Chart.png", "AdSlideChart")]


def close_button():
    return icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=92, anchor=(1, 1), position=(-64, -66), border=None)


def daily_reward_popup():
    return finish(popup_panel("DailyRewardPopup", {
        "type": "DailyRewardPopup", "dailyRewardText": "Header/Title", "prizeText": "Prize/Value",
        "watchText": "WatchVideoButton/Label", "watchVideoButton": "WatchVideoButton",
        "coinsSymbolImage": "Prize/Coin"}, (1000, 640), "DAILY REWARD", [
        close_button(),
        node("Gift", rect(size=(160, 160)), [text(ICON_GIFT, 120, "Icons", GOLD, best_fit=False)], position=(0, 110)),
        node("Prize", rect(size=(620, 110)), [], [
            node("Coin", rect((0, 0.5), size=(100, 100)), [image("gen:circle?radius=128&border=0", GOLD)], [
                node("Icon", stretch(), [text(ICON_COINS, 52, "Icons", INK, best_fit=False)])], position=(80, 0)),
            node("Value", rect((0, 0), (1, 1), size=(-160, 0)), [text("500,000", 76, "Bold", INK)], position=(70, 0)),
        ], position=(0, -30)),
        button("WatchVideoButton", (560, 120), TEAL, "WATCH VIDEO", "Label", 44, WHITE, ICON_VIDEO, WHITE,
               position=(0, -200)),
    ]))


def video_offer(name, button_name, icon, color, amount, price_name, x):
    return node(name, rect(size=(440, 330)), [], [
        node("Plate", stretch(), [image(rounded(36), WHITE)]),
        node("Border", stretch(), [image(outline(36, 4), color[:7] + "66")]),
        node("Icon", rect((0.5, 1), size=(100, 100)), [text(icon, 70, "Icons", color, best_fit=False)],
             position=(0, -70)),
        node("Amount", rect((0, 1), (1, 1), size=(-40, 70)), [text(amount, 56, "Bold", INK)], position=(0, -160)),
        button(button_name, (380, 104), color, "WATCH", price_name, 40, WHITE, ICON_VIDEO, WHITE,
               anchor=(0.5, 0), position=(0, 70)),
    ], position=(x, 90))


def pack(name, icon, color, amount, price, x):
    """A money pack: shown as the store would, but it cannot be bought here."""
    b = button(name, (250, 210), WHITE, None, radius=28, border="#0B1E3322")
    b["components"][1]["interactable"] = False
    b["children"] += [
        node("Icon", rect((0.5, 1), size=(80, 80)), [text(icon, 52, "Icons", color, best_fit=False)],
             position=(0, -52)),
        node("Amount", rect((0, 0.5), (1, 0.5), size=(-20, 56)), [text(amount, 40, "Bold", INK)], position=(0, -6)),
        node("Price", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-20, 50)), [text(price, 32, "Bold", MUTED)],
             position=(0, 16)),
    ]
    b["position"] = [x, 0, 0]
    return b


def packs(name, icon, color, amounts, active):
    prices = ["0.99 €", "4.99 €", "9.99 €", "19.99 €"]
    return node(name, rect(size=(1100, 220)), [], [
        pack(f"Pack{i}", icon, color, amount, prices[i], -405 + 270 * i) for i, amount in enumerate(amounts)
    ], position=(0, -285), active=active)


def coins_shop_popup():
    tab = lambda name, icon, caption, x: button(name, (260, 80), NAVY, caption.upper(), "Label", 32, WHITE, icon, GOLD,
                                                position=(x, -125), text_id=caption)
    return finish(popup_panel("CoinsShopPopup", {
        "type": "CoinsShopPopup", "titleText": "Header/Title", "freeText": "Free",
        "rewardButtonCoins": "FreeCoins/WatchVideoCoinsButton",
        "rewardButtonCredits": "FreeCredits/WatchVideoCreditsButton",
        "coinsPriceText": "FreeCoins/WatchVideoCoinsButton/Price",
        "creditsPriceText": "FreeCredits/WatchVideoCreditsButton/Price",
        "packsNoteText": "PacksNote", "coinPacks": "CoinPacks", "creditPacks": "CreditPacks",
        "coinsTab": "CoinsTabButton", "creditsTab": "CreditsTabButton",
        "rewardCoins": 30000, "rewardCredits": 5}, (1240, 1000), "SHOP", [
        close_button(),
        node("Free", rect((0, 1), (1, 1), size=(-80, 60)), [text("FREE COINS", 40, "Bold", INK)],
             position=(0, -175)),
        video_offer("FreeCoins", "WatchVideoCoinsButton", ICON_COINS, GOLD_DARK, "+30,000", "Price", -250),
        video_offer("FreeCredits", "WatchVideoCreditsButton", ICON_CREDITS, TEAL, "+5", "Price", 250),
        tab("CoinsTabButton", ICON_COINS, "Coins", -150),
        tab("CreditsTabButton", ICON_CREDITS, "Credits", 150),
        packs("CoinPacks", ICON_COINS, GOLD_DARK, ["50,000", "300,000", "750,000", "2,000,000"], True),
        packs("CreditPacks", ICON_CREDITS, TEAL, ["20", "120", "300", "800"], False),
        node("PacksNote", rect(size=(1100, 80)), [text("", 28, "Regular", MUTED)], position=(0, -445)),
    ], header=GOLD_DARK))



def channel(name, button_name, icon, color, y):
    """One channel's row: logo, title, the prize while it is still to be had, whether the
    player follows already, and the button."""
    def holder(holder_name, with_prize):
        parts = [node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(440, 60)),
                      [text("", 34, "Bold", INK, "MiddleLeft")], position=(140, 0))]
        if with_prize:
            parts.append(node("Prize", rect((0, 0.5), size=(110, 60)), [text("+10", 40, "Bold", GREEN, "MiddleRight")], [
                node("Icon", rect((1, 0.5), size=(50, 50)), [text(ICON_CREDITS, 30, "Icons", TEAL, best_fit=False)],
                     position=(28, 0))], position=(625, 0)))
        return node(holder_name, stretch(), [], parts, active=with_prize)
    return node(name, rect(size=(1060, 150)), [], [
        node("Plate", stretch(), [image(rounded(30), WHITE)]),
        node("Logo", rect((0, 0.5), size=(100, 100)), [image("gen:circle?radius=128&border=0", color)], [
            node("Icon", stretch(), [text(icon, 54, "Icons", WHITE, best_fit=False)])], position=(75, 0)),
        holder("WithPrize", True), holder("WithoutPrize", False),
        node("Status", rect((0, 0.5), size=(48, 48)), [image("gen:circle?radius=128&border=8", GREEN)],
             position=(740, 0)),
        button(button_name, (240, 96), color, "FOLLOW", "Label", 30, WHITE, anchor=(1, 0.5), position=(-145, 0)),
    ], position=(0, y))


def subscribe_popup():
    rows = [("Youtube", "SubscribeYoutubeButton", ICON_YOUTUBE, "#E52D27FF", 110, "SubscribeYoutube"),
            ("Instagram", "FollowUsInstagramButton", ICON_INSTAGRAM, "#C13584FF", -65, "SubscribeInstagram"),
            ("Facebook", "LikeOnFacebookButton", ICON_FACEBOOK, "#3B5998FF", -240, "LikeFacebook")]
    channels = [{"category": cat, "withPrize": f"{n}/WithPrize", "withoutPrize": f"{n}/WithoutPrize",
                 "title": f"{n}/WithPrize/Title", "caption": f"{n}/{b}/Label", "prizeText": f"{n}/WithPrize/Prize",
                 "status": f"{n}/Status"} for n, b, _, _, _, cat in rows]
    tree = popup_panel("SubscribePopup", {
        "type": "SubscribePopup", "titleText": "Header/Title", "channels": channels,
        "subscribedSprite": "gen:circle?radius=128&border=0", "unsubscribedSprite": "gen:circle?radius=128&border=8"},
        (1180, 760), "FREE COINS", [close_button(), *[channel(n, b, i, c, y) for n, b, i, c, y, _ in rows]])
    return finish(tree)


def install_games_popup():
    return finish(popup_panel("InstallGamesPopup", {
        "type": "InstallGamesPopup", "titleText": "Header/Title", "withPrize": "WithPrize",
        "withoutPrize": "WithoutPrize", "installTitleText": "InstallButton/Label",
        "installWithPrizeText": "WithPrize/Caption", "installWithoutPrizeText": "WithoutPrize/Caption",
        "prizeText": "WithPrize/Prize"}, (1000, 600), "FREE COINS", [
        close_button(),
        node("Icon", rect(size=(140, 140)), [text(ICON_DOWNLOAD, 100, "Icons", TEAL, best_fit=False)],
             position=(0, 100)),
        node("WithPrize", rect(size=(700, 90)), [], [
            node("Caption", rect((0, 0), (0.6, 1)), [text("INSTALL", 44, "Bold", INK, "MiddleRight")]),
            node("Prize", rect((0.6, 0), (1, 1)), [text("+10", 48, "Bold", GREEN, "MiddleLeft")], position=(30, 0)),
        ], position=(0, -40)),
        node("WithoutPrize", rect(size=(700, 90)), [], [
            node("Caption", stretch(), [text("INSTALL", 44, "Bold", INK)])], position=(0, -40), active=False),
        button("InstallButton", (420, 110), TEAL, "INSTALL", "Label", 44, WHITE, ICON_DOWNLOAD, WHITE,
               position=(0, -190)),
    ]))


def cross_promo_popup():
    bg = button("BG", (1200, 675), WHITE, None, radius=40)
    bg["children"] = [c for c in bg["children"] if c["name"] != "Face"] + [
        node("Face", stretch(), [image(None, WHITE, raycast=True)])]
    bg["components"][1]["targetGraphic"] = "@/Face"
    return finish(node("CrossPromoPopup", rect(size=(1200, 675)), [canvas_group(), popup_animator(), {
        "type": "CrossPromoPopup", "bg": "BG/Face"}], [
        bg, icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=92, anchor=(1, 1), position=(-20, -20),
                        border=None)]))


def service_row(name, y):
    return node(name, rect((0, 1), (1, 1), pivot=(0.5, 1), size=(-80, 66)), [], [
        node("Plate", stretch(), [image(rounded(16), "#0B1E330C")]),
        node("Name", rect((0, 0), (0.62, 1)), [text("", 30, "Bold", INK, "MiddleLeft")], position=(24, 0)),
        node("Value", rect((0.62, 0), (0.8, 1)), [text("", 30, "Bold", INK)]),
        node("Day", rect((0.8, 0), (1, 1)), [text("", 26, "Regular", MUTED, "MiddleRight")], position=(-20, 0)),
    ], position=(0, y))


def game_services_popup():
    def page(name, ids, icon_font_value, active):
        rows = [service_row(i, -10 - 72 * k) for k, i in enumerate(ids)]
        for r in rows:
            if icon_font_value:
                r["children"][2]["components"][1]["font"] = "Icons"
        return node(name, rect((0, 0), (1, 1), size=(0, -260)), [], rows, position=(0, -100), active=active)
    lines = lambda page_name, ids: [{"id": i, "row": f"{page_name}/{i}", "name": f"{page_name}/{i}/Name",
                                     "value": f"{page_name}/{i}/Value", "day": f"{page_name}/{i}/Day"} for i in ids]
    tab = lambda name, icon, caption, x: button(name, (400, 84), NAVY, caption, "Label", 30, WHITE, icon, GOLD,
                                                anchor=(0.5, 1), position=(x, -190), text_id=caption)
    return finish(popup_panel("GameServicesPopup", {
        "type": "GameServicesPopup", "titleText": "Header/Title", "achievementsPage": "Achievements",
        "scoresPage": "Scores", "achievements": lines("Achievements", ACHIEVEMENTS),
        "scores": lines("Scores", BOARDS)}, (1240, 1150), "ACHIEVEMENTS", [
        close_button(),
        tab("AchievementsTabButton", ICON_TROPHY, "Achievements", -215),
        tab("ScoresTabButton", ICON_CHART, "ViewScore", 215),
        page("Achievements", ACHIEVEMENTS, True, True),
        page("Scores", BOARDS, False, False),
    ], header=NAVY))


def house_ad(name, rewarded, length, slides):
    """Full screen, above every screen and popup; its close button is its own, so no
    screen under it hears the press."""
    slide_nodes = [node(f"Slide{i}", stretch(), [], [
        node("Picture", stretch(), [image(path, WHITE, "Simple")]),
        node("Shade", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 360)),
             [image("gen:gradient?from=#07152600&to=#071526E6&dir=vertical&size=256", WHITE, "Simple")]),
        node("Caption", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(-200, 120)),
             [text("", 64, "Bold", WHITE)], position=(0, 90)),
    ], active=i == 0) for i, (path, caption) in enumerate(slides)]
    close = button("CloseAdButton", (96, 96), "#0B1E33CC", icon=ICON_CLOSE, icon_color=WHITE, anchor=(1, 1),
                   position=(-70, -70), border="#FFFFFF66")
    close["components"][1]["type"] = "Button"
    return finish(node(name, stretch(), [{"type": "Canvas", "sortOrder": 200}, image(None, DEEP, raycast=True), {
        "type": "HouseAdView", "rewarded": rewarded, "length": length, "slides": [f"Slides/Slide{i}" for i in
                                                                                  range(len(slides))],
        "captions": [{"text": f"Slides/Slide{i}/Caption", "textId": caption} for i, (_, caption) in enumerate(slides)],
        "countdownText": "Countdown/Text", "closeButton": "CloseAdButton",
        **({"progressFill": "Progress/Fill"} if rewarded else {})}], [
        node("Slides", stretch(), [], slide_nodes),
        node("Brand", rect((0, 1), (0, 1), pivot=(0, 1), size=(520, 90)), [image(rounded(45), "#0B1E33B8")], [
            node("Text", stretch(), [text("MARE NOSTRUM", 44, "Bold", GOLD)])], position=(40, -40)),
        node("Countdown", rect((1, 1), (1, 1), pivot=(1, 1), size=(380, 90)), [image(rounded(45), "#0B1E33B8")], [
            node("Text", stretch(), [text("", 36, "Bold", WHITE)])], position=(-190, -40)),
        *([node("Progress", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 12)), [image(None, "#FFFFFF33")], [
            node("Fill", stretch(), [{**image(None, GOLD, "Filled"), "fillMethod": "Horizontal",
                                      "fillAmount": 0}])])] if rewarded else []),
        close,
    ]))


def write_all(assets):
    for name, make in [("DailyRewardPopup", daily_reward_popup), ("CoinsShopPopup", coins_shop_popup),
                       ("SubscribePopup", subscribe_popup), ("InstallGamesPopup", install_games_popup),
                       ("CrossPromoPopup", cross_promo_popup), ("GameServicesPopup", game_services_popup)]:
        write(os.path.join(assets, "Popups", name + ".json"), make())
    write(os.path.join(assets, "Ads", "HouseInterstitial.json"), house_ad("HouseInterstitial", False, 5, RENDERS))
    write(os.path.join(assets, "Ads", "HouseReel.json"), house_ad("HouseReel", True, 15, RENDERS))


if __name__ == "__main__":
    write_all(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
