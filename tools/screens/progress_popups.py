"""Writes the statistics popup (career figures and the level bar) and the income
overview (coins and credits earned, spent and left, this month and last)."""

import os

from ui import *  # noqa: F401,F403

ROW_W = 1060


def stat_row(key, title, y):
    return node(key, rect((0.5, 1), size=(ROW_W, 70)), [], [
        node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(600, 64)), [text(title, 32, "Bold", SLATE, "MiddleLeft")]),
        node("Value", rect((1, 0.5), pivot=(1, 0.5), size=(440, 64)), [text("0", 36, "Bold", INK, "MiddleRight")]),
    ], position=(0, y))


def statistics_popup():
    rows = [stat_row(k, t, -200 - 76 * i) for i, (k, t) in enumerate([
        ("Credits", "CREDITS"), ("Coins", "COINS"), ("XP", "XP POINTS"), ("Distance", "DISTANCE TRAVELED"),
        ("PlayTime", "PLAY TIME"), ("Jobs", "JOBS DONE")])]
    level = node("Level", rect((0.5, 1), size=(ROW_W, 110)), [], [
        node("Left", rect((0, 1), pivot=(0, 1), size=(300, 44)), [text("LEVEL 1", 30, "Bold", TEAL, "MiddleLeft")]),
        node("Right", rect((1, 1), pivot=(1, 1), size=(300, 44)), [text("LEVEL 2", 30, "Bold", TEAL, "MiddleRight")]),
        node("ToNext", rect((0.5, 1), pivot=(0.5, 1), size=(400, 44)), [text("0 / 5000", 28, "Bold", INK)]),
        node("Track", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 30)), [image(rounded(15), "#0B1E3326")], [
            node("Bar", rect((0, 0), (1, 1), pivot=(0, 0.5)), [image(rounded(15), GOLD)]),
        ], position=(0, 10)),
    ], position=(0, -720))
    fields = {"type": "StatisticsPopup", "progressText": "Header/Title",
              "levelLeftText": "Level/Left", "levelRightText": "Level/Right", "xpToNextLevelText": "Level/ToNext",
              "levelProgressBar": "Level/Track/Bar", "viewScoreText": "ViewScoreButton/Label",
              "submitScoreText": "SubmitScoreButton/Label", "achievementsText": "AchievementsButton/Label"}
    for key, caption, value in [("Credits", "creditsText", "creditsValueText"), ("Coins", "coinsText", "coinsValueText"),
                                ("XP", "xpPointsText", "xpPointsValueText"),
                                ("Distance", "distanceTraveledText", "distanceTraveledValueText"),
                                ("PlayTime", "playTimeText", "playTimeValueText"),
                                ("Jobs", "jobsDoneText", "jobsDoneValueText")]:
        fields[caption] = f"{key}/Title"
        fields[value] = f"{key}/Value"
    buttons = [button(n, (330, 96), c, t, "Label", 30, WHITE, anchor=(0.5, 0), position=(x, 60))
               for n, c, t, x in [("ViewScoreButton", TEAL, "VIEW SCORE", -350),
                                  ("SubmitScoreButton", TEAL, "SUBMIT SCORE", 0),
                                  ("AchievementsButton", SLATE, "ACHIEVEMENTS", 350)]]
    close = icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-70, -66),
                        border=None)
    return finish(popup_panel("StatisticsPopup", fields, (1160, 960), "STATISTICS", [*rows, level, *buttons, close]))


def income_line(key, title, y):
    return node(key, rect((0.5, 1), size=(ROW_W, 60)), [], [
        node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(360, 56)), [text(title, 30, "Bold", SLATE, "MiddleLeft")]),
        node("Previous", rect((0.62, 0.5), size=(300, 56)), [text("0", 32, "Bold", INK, "MiddleRight")]),
        node("Current", rect((1, 0.5), pivot=(1, 0.5), size=(300, 56)), [text("0", 32, "Bold", INK, "MiddleRight")]),
    ], position=(0, y))


def income_block(key, title, y):
    return node(key, rect((0.5, 1), size=(ROW_W, 260)), [], [
        node("Heading", rect((0, 1), pivot=(0, 1), size=(500, 50)), [text(title, 34, "Bold", TEAL, "MiddleLeft")]),
        income_line("Income", "INCOME", -80), income_line("Spending", "SPENDING", -145),
        income_line("Balance", "BALANCE", -210),
    ], position=(0, y))


def income_overview_popup():
    fields = {"type": "IncomeOverviewPopup", "tileText": "Header/Title", "financesText": "Finances",
              "previousMonthText": "Months/Previous", "currentMonthText": "Months/Current",
              "currentBalanceText": "Balance/Title", "currentValueCoinsBalanceText": "Balance/Coins",
              "currentValueCreditsBalanceText": "Balance/Credits"}
    for block in ("Coins", "Credits"):
        stats = {}
        for line in ("Income", "Spending", "Balance"):
            stats[line[0].lower() + line[1:] + "Line"] = {
                "titleText": f"{block}/{line}/Title", "valuePreviousMonthText": f"{block}/{line}/Previous",
                "valueCurrentMonthText": f"{block}/{line}/Current"}
        fields[block[0].lower() + block[1:] + "Stats"] = stats
    months = node("Months", rect((0.5, 1), size=(ROW_W, 50)), [], [
        node("Previous", rect((0.62, 0.5), size=(300, 50)), [text("PREVIOUS MONTH", 26, "Bold", SLATE, "MiddleRight")]),
        node("Current", rect((1, 0.5), pivot=(1, 0.5), size=(300, 50)),
             [text("CURRENT MONTH", 26, "Bold", SLATE, "MiddleRight")]),
    ], position=(0, -200))
    balance = node("Balance", rect((0.5, 0), size=(ROW_W, 70)), [], [
        node("Title", rect((0, 0.5), pivot=(0, 0.5), size=(400, 64)), [text("BALANCE", 32, "Bold", INK, "MiddleLeft")]),
        node("Coins", rect((0.62, 0.5), size=(300, 64)), [text("0", 34, "Bold", GOLD, "MiddleRight")]),
        node("Credits", rect((1, 0.5), pivot=(1, 0.5), size=(300, 64)), [text("0", 34, "Bold", TEAL, "MiddleRight")]),
    ], position=(0, 80))
    close = icon_button("CloseButton", ICON_CLOSE, fill=CORAL, size=96, anchor=(1, 1), position=(-70, -66),
                        border=None)
    return finish(popup_panel("IncomeOverviewPopup", fields, (1160, 960), "INCOME OVERVIEW", [
        node("Finances", rect((0.5, 1), size=(ROW_W, 50)), [text("FINANCES", 30, "Bold", INK, "MiddleLeft")],
             position=(0, -160)),
        months, income_block("Coins", "COINS", -260), income_block("Credits", "CREDITS", -520), balance, close]))


def write_all(assets):
    write(os.path.join(assets, "Popups", "StatisticsPopup.json"), statistics_popup())
    write(os.path.join(assets, "Popups", "IncomeOverviewPopup.json"), income_overview_popup())
