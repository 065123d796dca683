"""Writes the speed boost offer: the boost factors for credits and for a video, the
credit price, and the coin price the offer shows."""

import os

from ui import *  # noqa: F401,F403

ICON_ROCKET = "\uf135"
ICON_VIDEO = "\uf03d"
ICON_CREDITS = "\uf219"


def speed_boost_popup():
    fields = {"type": "SpeedBoostPopup", "speedBoostText": "Header/Title", "infoText": "Info",
              "buyText": "BuyCreditsButton/Label", "speedBoostCreditsPriceText": "BuyCreditsButton/Price",
              "speedBoostCoinsPriceText": "CoinsPrice", "videoRewardText": "VideoRewardButton/Label",
              "xSpeedCreditsText": "BuyCreditsButton/Factor", "xSpeedVideoText": "VideoRewardButton/Factor",
              "xSpeedCoinsText": "CoinsFactor", "videoRewardButton": "VideoRewardButton",
              "closeButton": "CloseButton"}

    def offer(name, fill, icon, x, priced):
        return node(name, rect((0.5, 0), size=(440, 200)), [{"type": "MyButton", "targetGraphic": "@/Face"},
                                                            {"type": "CanvasGroup"}], [
            node("Face", stretch(), [image(rounded(30), fill, raycast=True)]),
            node("Icon", rect((0.5, 1), pivot=(0.5, 1), size=(80, 70)), [text(icon, 44, "Icons", INK, best_fit=False)],
                 position=(0, -10)),
            node("Factor", rect((0.5, 0.5), size=(400, 60)), [text("x2", 48, "Bold", INK)], position=(0, 5)),
            node("Label", rect((0.5, 0), pivot=(0.5, 0), size=(260, 50)), [text("BUY", 32, "Bold", INK)],
                 position=(-60 if priced else 0, 12)),
            *([node("Price", rect((1, 0), pivot=(1, 0), size=(140, 50)),
                    [text("25", 32, "Bold", INK, "MiddleRight")], position=(-24, 12))] if priced else []),
        ], position=(x, 150))
    close = icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-70, -66),
                        border=None)
    return finish(popup_panel("SpeedBoostPopup", fields, (1100, 720), "SPEED BOOST", [
        node("Info", rect((0.5, 1), size=(960, 130)), [text("", 34, "Bold", INK)], position=(0, -220)),
        node("CoinsFactor", rect((0.5, 1), size=(300, 50)), [text("", 28, "Bold", SLATE)], position=(-150, -320)),
        node("CoinsPrice", rect((0.5, 1), size=(300, 50)), [text("", 28, "Bold", SLATE)], position=(150, -320)),
        offer("BuyCreditsButton", GOLD, ICON_CREDITS, -240, True),
        offer("VideoRewardButton", "#7FDBFFFF", ICON_VIDEO, 240, False),
        close]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "SpeedBoostPopup.json"), speed_boost_popup())
