/*
 * Shows the career figures as they stand when the popup starts; nothing refreshes them while it is
 * open. Start reads the status tracker, formats each figure and works out the progress within the
 * level. Clicks then open the game service's own screens or send the scores, which are read afresh
 * from the tracker and sent raw, not as formatted on screen.
 */
#include "game/harbor/StatisticsPopup.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/missions/NumberText.h"
#include "game/online/GameServices.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(StatisticsPopup);

void StatisticsPopup::Fields(engine::FieldVisitor& v) {
  v.Field("progressText", progressText);
  v.Field("creditsText", creditsText);
  v.Field("coinsText", coinsText);
  v.Field("xpPointsText", xpPointsText);
  v.Field("distanceTraveledText", distanceTraveledText);
  v.Field("playTimeText", playTimeText);
  v.Field("jobsDoneText", jobsDoneText);
  v.Field("viewScoreText", viewScoreText);
  v.Field("submitScoreText", submitScoreText);
  v.Field("achievementsText", achievementsText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("coinsValueText", coinsValueText);
  v.Field("xpPointsValueText", xpPointsValueText);
  v.Field("distanceTraveledValueText", distanceTraveledValueText);
  v.Field("playTimeValueText", playTimeValueText);
  v.Field("jobsDoneValueText", jobsDoneValueText);
  v.Field("levelLeftText", levelLeftText);
  v.Field("levelRightText", levelRightText);
  v.Field("xpToNextLevelText", xpToNextLevelText);
  v.Field("levelProgressBar", levelProgressBar);
}

// Whole seconds split by division and remainder: 93784 gives 1 day, 2 hours, 3 minutes and 4
// seconds, "01:02:03:04". Fractions are cut off, and zero, negative or NaN input reads
// "00:00:00:00". Days have no upper limit and widen past two digits.
std::string StatisticsPopup::PlayTime(double seconds) {
  const long long s = seconds > 0 ? (long long)seconds : 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
  return text;
}

void StatisticsPopup::Start() {
  GenericPopup::Start();
  SetText(progressText, TextLoaderManager::Upper(TextIds::Statistics));
  SetText(creditsText, TextLoaderManager::Upper(TextIds::Credits));
  SetText(coinsText, TextLoaderManager::Upper(TextIds::Coins));
  SetText(xpPointsText, "XP " + TextLoaderManager::Upper(TextIds::Points));
  SetText(distanceTraveledText, TextLoaderManager::Upper(TextIds::DistanceTraveled));
  SetText(playTimeText, TextLoaderManager::Upper(TextIds::PlayTime));
  SetText(jobsDoneText, TextLoaderManager::Upper(TextIds::JobsDone));
  SetText(viewScoreText, TextLoaderManager::Upper(TextIds::ViewScore));
  SetText(submitScoreText, TextLoaderManager::Upper(TextIds::SubmitScore));
  SetText(achievementsText, TextLoaderManager::Upper(TextIds::Achievements));
  GameStatusTracker* status = GameStatus();
  const int level = status->GetUserXPLevel();
  // The step divides the bar's length below, so a zero or negative setting falls back to 1.
  const int step = status->xpToLevelUp > 0 ? status->xpToLevelUp : 1;
  // The level counts from 0, and each takes the same step. At level 3 with a step of 500, a total
  // of 1730 XP leaves 230: the labels read 4 and 5, the text "230 / 500", and the bar is 0.46
  // long. This stays within the step only while GetUserXPLevel divides by the same xpToLevelUp.
  const int inLevel = status->TotalXP() - level * step;
  SetText(levelLeftText, TextLoaderManager::Upper(TextIds::Level) + " " + std::to_string(level + 1));
  SetText(levelRightText, TextLoaderManager::Upper(TextIds::Level) + " " + std::to_string(level + 2));
  SetText(xpToNextLevelText, NumberText::Grouped(inLevel) + " / " + NumberText::Grouped(step));
  if (levelProgressBar) {
    // Only x is changed, so the bar keeps the height and depth its template gave it.
    engine::Vector3 scale = levelProgressBar->localScale();
    scale.x = float(inLevel) / float(step);
    levelProgressBar->SetLocalScale(scale);
  }
  SetText(creditsValueText, NumberText::Grouped(status->AllTimeCredits()));
  SetText(coinsValueText, NumberText::Grouped(status->AllTimeCoins()));
  // The number and the unit come from separate helpers, which must agree on the unit in use.
  SetText(distanceTraveledValueText,
          NumberText::Grouped(GeneralFunctions::GetDistance(status->DistanceTraveled())) +
              GeneralFunctions::GetDistanceUnit());
  // Plain digits, without the grouping the other totals get.
  SetText(xpPointsValueText, std::to_string(status->TotalXP()));
  SetText(playTimeValueText, PlayTime(status->RealGameTime().count()));
  SetText(jobsDoneValueText, NumberText::Grouped(status->JobsDone()));
}

// Matches the object names of the buttons; the base class sees the click first, and a name not
// listed here gets nothing more.
void StatisticsPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  GameStatusTracker* status = GameStatus();
  if (name == "CloseButton") {
    ClosePopup(true, nullptr);
  } else if (name == "ViewScoreButton") {
    GameServices::ShowLeaderboards();
  } else if (name == "AchievementsButton") {
    GameServices::ShowAchievements();
  } else if (name == "SubmitScoreButton") {
    // One click sends all four scores. Distance goes out as the tracker holds it, cut to a whole
    // number, without the conversion used on screen.
    GameServices::SubmitScore(LeaderboardNames::AllTimeEarnings, status->AllTimeCoins());
    GameServices::SubmitScore(LeaderboardNames::OverallDistanceSailed, int64_t(status->DistanceTraveled()));
    // This board ranks by the XP total, not by the level number shown in the popup.
    GameServices::SubmitScore(LeaderboardNames::LevelReached, status->TotalXP());
    // The count is in seconds, as PlayTime takes it, so the score is in milliseconds. Multiplying
    // before the cast keeps the fraction: 90.5 becomes 90500.
    GameServices::SubmitScore(LeaderboardNames::HoursPlayed, int64_t(status->RealGameTime().count() * 1000));
  }
}
