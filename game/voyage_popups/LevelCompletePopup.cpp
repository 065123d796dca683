/*
 * Settles a finished job the moment the popup starts, then lets the player look at the result.
 * Start works out the prizes, adds them to the totals in GameStatusTracker, starts the counting
 * and star animations, clears the job and saves; the animations only display amounts that are
 * already paid. The prize fields and starResult carry the figures from ComputePrizes to the later
 * steps, so that method has to run first. After that, clicks either close the popup, open the
 * rating page or show a rewarded video, whose completion pays the coins a second time.
 */
#include "game/voyage_popups/LevelCompletePopup.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/environment/GameTimeManager.h"
#include "game/missions/NumberText.h"
#include "game/missions/XPManager.h"
#include "game/online/GameServices.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/SpeedBoostManager.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(LevelCompletePopup);

namespace {

constexpr int kMaxStars = 5;
// The hour used for the experience sum when there is no level or no clock to ask: noon.
constexpr float kDayHour = 12;

}  // namespace

// The prizes, starResult and videoRewardWasSeen are left out on purpose of this list: they are
// worked out or set while the popup runs.
void LevelCompletePopup::Fields(engine::FieldVisitor& v) {
  v.Field("missionCompleteText", missionCompleteText);
  v.Field("statisticsText", statisticsText);
  v.Field("creditsText", creditsText);
  v.Field("coinsText", coinsText);
  v.Field("xpPointsText", xpPointsText);
  v.Field("parkingQualityText", parkingQualityText);
  v.Field("continueText", continueText);
  v.Field("creditsValueText", creditsValueText);
  v.Field("coinsValueText", coinsValueText);
  v.Field("xpPointsValueText", xpPointsValueText);
  v.Field("videoRewardButton", videoRewardButton);
  v.Field("videoRewardImage", videoRewardImage);
  v.Field("videoRewardText", videoRewardText);
  v.Field("starHolder", starHolder);
  v.Field("starFullSprite", starFullSprite);
  v.Field("starEmptySprite", starEmptySprite);
  v.Field("starFullColor", starFullColor);
  v.Field("starEmptyColor", starEmptyColor);
  v.Field("bonusParkingObject", bonusParkingObject);
  v.Field("creditsBonusValueText", creditsBonusValueText);
  v.Field("countUpSeconds", countUpSeconds);
  v.Field("starInterval", starInterval);
  v.Field("creditsBonusForParking", creditsBonusForParking);
}

// Counts outside 3 to 5 drop to 0 instead of being clamped: 2 pays nothing, and neither would 6.
int LevelCompletePopup::PaidStars(int stars, DockingMode mode) {
  if (mode == DockingMode::Autodocking) return 0;
  return stars >= 3 && stars <= kMaxStars ? stars : 0;
}

// The order matters. The prizes and the distance are read from the current mission, so
// ClearMission comes after PayMission; the docking mode feeds ComputePrizes, so it is reset to
// None only later; the achievements look at totals PayMission has just raised. The save comes last
// to take in all of it.
void LevelCompletePopup::Start() {
  GenericPopup::Start();
  SetCaptions();
  LevelManager* level = LevelManager::Instance();
  ComputePrizes(level);
  PayMission();
  // The count-ups wait 0.3 to 0.6 seconds before they begin, so the labels need a value of their
  // own until then.
  SetText(creditsValueText, "0");
  SetText(coinsValueText, "0");
  SetText(xpPointsValueText, "0");
  CountUp(coinsValueText, missionCoinsPrize, 0.3f);
  CountUp(creditsValueText, missionCreditsPrize, 0.45f);
  CountUp(xpPointsValueText, missionXPPrize, 0.6f);
  ShowStars();
  ClearMission(level);
  if (!AdsManager::RewardedVideoAvailable()) DimVideoButton();
  GameStatus()->SetDockingMode(DockingMode::None);
  SubmitAchievements();
  GameStatus()->SaveGameStatus(false);
}

void LevelCompletePopup::SetCaptions() {
  SetText(missionCompleteText, TextLoaderManager::Upper(TextIds::MissionComplete));
  SetText(statisticsText, TextLoaderManager::Upper(TextIds::Statistics));
  SetText(creditsText, TextLoaderManager::Upper(TextIds::Credits));
  SetText(coinsText, TextLoaderManager::Upper(TextIds::Coins));
  SetText(xpPointsText, "XP " + TextLoaderManager::Upper(TextIds::Points));
  SetText(parkingQualityText, TextLoaderManager::Upper(TextIds::ParkingQuality));
  SetText(continueText, TextLoaderManager::Upper(TextIds::Continue));
}

// Works with or without a running level: a missing level means the docking mode comes from the
// stored status, the hour is kDayHour and the docking has no stars.
void LevelCompletePopup::ComputePrizes(LevelManager* level) {
  GameStatusTracker* status = GameStatus();
  missionCoinsPrize = status->GetCurrentMissionPrize();
  missionCreditsPrize = engine::Random::Range(4, 7);
  const DockingMode mode = level ? level->dockingMode : status->DockingMode();
  const float hour = level && level->gameTimeManager ? level->gameTimeManager->GetHourOfDay() : kDayHour;
  if (XPManager* xp = XPManager::Instance()) {
    missionXPPrize = xp->JobXP(mode, hour);
  } else {
    // Without a live XPManager, a temporary one is filled from the stored experience values so
    // that the same JobXP formula applies.
    XPManager saved;
    saved.Initialize(status->MissionXP(), status->BonusXP());
    missionXPPrize = saved.JobXP(mode, hour);
  }
  const int stars = PaidStars(level ? level->GetStarsFromParkingQuality() : 0, mode);
  // The stars are spent here: a later docking without a verdict on the berth can't
  // pay them a second time.
  if (level) level->starNumberFromParking = 0;
  // Holds the index of the last full star, not a count: 5 stars give 4, 3 stars give 2, and no
  // paid stars give -1. PayMission and ShowStars both rely on this.
  starResult = stars - 1;
}

// Adds the prizes to the spendable totals and the all-time ones alike. A perfect docking,
// starResult 4, also earns creditsBonusForParking: with 5 mission credits and a bonus of 2, 7 are
// paid, while the credits label counts to 5 and the badge shows the +2.
void LevelCompletePopup::PayMission() {
  GameStatusTracker* status = GameStatus();
  const bool perfect = starResult == kMaxStars - 1;
  const int credits = missionCreditsPrize + (perfect ? creditsBonusForParking : 0);
  if (auto* badge = bonusParkingObject.get()) badge->SetActive(perfect);
  if (perfect) SetText(creditsBonusValueText, "+" + std::to_string(creditsBonusForParking));
  status->SetTotalCoins(status->TotalCoins() + missionCoinsPrize);
  status->SetAllTimeCoins(status->AllTimeCoins() + missionCoinsPrize);
  status->SetTotalCredits(status->TotalCredits() + credits);
  status->SetAllTimeCredits(status->AllTimeCredits() + credits);
  status->SetTotalXP(status->TotalXP() + missionXPPrize);
  status->SetJobsDone(status->JobsDone() + 1);
  status->SetDistanceTraveled(status->DistanceTraveled() + status->GetCurrentMissionDistance());
}

// Runs a number from 0 up to the prize on one label; a label that isn't set is skipped, and the
// payment doesn't depend on it.
void LevelCompletePopup::CountUp(engine::Ref<engine::ui::Text>& text, int to, float delay) {
  engine::ui::Text* target = text.get();
  if (!target) return;
  engine::Ref<engine::ui::Text> label(target);
  engine::Tween::ValueTo(
      gameObject(), 0, float(to), countUpSeconds,
      [label](float value) {
        // Adding a half before the cast rounds to the nearest whole number: 119.6 shows as 120
        // instead of 119.
        if (auto* t = label.get()) t->SetText(NumberText::Grouped(int64_t(value + 0.5f)));
      },
      {.delay = delay, .ease = engine::Ease::easeOutCubic});
}

void LevelCompletePopup::ShowStars() {
  engine::Transform* holder = starHolder.get();
  if (!holder) return;
  for (int i = 0; i < holder->childCount(); ++i) {
    engine::Transform* star = holder->GetChild(i);
    auto* glyph = star->gameObject()->GetComponent<engine::ui::Text>();
    if (!glyph) continue;
    // With starResult 3, children 0 to 3 are full and child 4 is empty. The test for a negative
    // value spells out the case without paid stars.
    const bool full = starResult >= 0 && i <= starResult;
    glyph->SetText(full ? starFullSprite : starEmptySprite);
    glyph->SetColor(full ? starFullColor : starEmptyColor);
    // With no paid stars, the empty ones are faded below their usual alpha, which sets this case
    // apart from a row that is partly filled.
    if (starResult < 0) glyph->SetAlpha(starEmptyColor.a * kDimmed);
    // One after the other, each popping in from nothing.
    const engine::Vector3 size = star->localScale();
    // The real size was read just above, since this line wipes it out; the tween needs it as its
    // target.
    star->SetLocalScale({0, 0, size.z});
    // With the default interval of 0.22 the first star starts at 0.5 seconds and the fifth at
    // 1.38.
    engine::Tween::ScaleTo(star, size, 0.35f,
                           {.delay = 0.5f + starInterval * float(i), .ease = engine::Ease::easeOutBack, .local = true});
  }
}

void LevelCompletePopup::ClearMission(LevelManager* level) {
  GameStatus()->SaveMission(false, AllPorts{}, 0, 0);
  // The boost ends with the job. A live manager removes it; without one, the stored flag is
  // cleared directly so it isn't carried into the next job.
  SpeedBoostManager* boost = level ? level->GetSpeedBoostManager() : nullptr;
  if (boost)
    boost->RemoveSpeedBoost();
  else
    GameStatus()->SetBoatSpeedBoost(false);
  if (level) {
    level->SaveCheckpoint();
    level->RefreshSelectMissionSpots();
  }
}

void LevelCompletePopup::DimVideoButton() {
  if (auto* button = videoRewardButton.get())
    if (auto* b = button->GetComponent<MyButton>()) b->SetInteractable(false);
  if (auto* image = videoRewardImage.get()) image->SetAlpha(kDimmed);
  if (auto* text = videoRewardText.get()) text->SetAlpha(kDimmed);
}

// The flag is set before anything is paid, so a repeated completion returns at the top.
void LevelCompletePopup::VideoReward() {
  if (videoRewardWasSeen) return;
  videoRewardWasSeen = true;
  GameStatusTracker* status = GameStatus();
  status->SetTotalCoins(status->TotalCoins() + missionCoinsPrize);
  status->SetAllTimeCoins(status->AllTimeCoins() + missionCoinsPrize);
  // Doubled for the label only after the single amount was added: a prize of 120 paid in Start
  // gets another 120 here, and the label reads 240.
  missionCoinsPrize *= 2;
  SetText(coinsValueText, NumberText::Grouped(missionCoinsPrize));
  status->SaveGameStatus(false);
}

void LevelCompletePopup::SubmitAchievements() {
  struct Milestone {
    int jobs;
    AchievementNames achievement;
  };
  static constexpr Milestone kMilestones[] = {{3, AchievementNames::Trainee},
                                              {10, AchievementNames::SecondOfficer},
                                              {20, AchievementNames::SeniorFirstOfficer},
                                              {50, AchievementNames::Dedicated},
                                              {100, AchievementNames::ILiveToSail}};
  GameStatusTracker* status = GameStatus();
  // Compared for equality, so a milestone is submitted on the job that reaches it: the 10th job
  // unlocks one, the 11th none. The checks below use at least, and submit again on later jobs.
  for (const Milestone& m : kMilestones)
    if (status->JobsDone() == m.jobs) GameServices::UnlockAchievement(m.achievement);
  if (status->DistanceTraveled() >= 1000000) GameServices::UnlockAchievement(AchievementNames::SeniorCaptain);
  if (status->GetUserXPLevel() >= 5) GameServices::UnlockAchievement(AchievementNames::FirstMate);
  if (status->GetUserXPLevel() >= 10) GameServices::UnlockAchievement(AchievementNames::ShipCaptain);
}

void LevelCompletePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  const std::string& name = button->name();
  if (name == "ContinueButton") {
    GenericPopup::PerformClickActionsPopup(button, id);
    ClosePopup(true, [this] { GameStatus()->SaveGameStatus(false); });
  } else if (name == "RewardVideoButton") {
    // This branch skips the base class's click handling, so it plays the tap sound itself. The
    // button is dimmed before the video starts, to refuse a second request.
    DimVideoButton();
    TapButtonSound();
    engine::Ref<LevelCompletePopup> self(this);
    AdsManager::ShowRewardedVideo([self] {
      if (LevelCompletePopup* popup = self.get()) popup->VideoReward();
    });
  } else if (name == "GooglePlusButton") {
    GenericPopup::PerformClickActionsPopup(button, id);
    GameSettings::OpenPage(GameSettings::Get().storeRatingUrl);
  }
}

void LevelCompletePopup::OpenPopupSound() { SoundLoader()->AddFxSound(SoundNames::MissionComplete, false); }

void LevelCompletePopup::OnDestroy() {
  // Lowers the level's levelComplete flag however the popup goes away; the level may already be
  // gone, hence the test.
  if (LevelManager* level = LevelManager::Instance()) level->levelComplete = false;
  GenericPopup::OnDestroy();
}
