/*
 * Waits out the delay, then drives the voyage's real job flow from sample values. Show checks that
 * the level and its interface exist, and CompleteSampleJob relies on that check.
 */
#include "game/missions/JobsDemo.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/controls/InGameInterface.h"
#include "game/core/EnumField.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatusTracker.h"
#include "game/missions/PrizeManager.h"
#include "game/missions/XPManager.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(JobsDemo);

void JobsDemo::Fields(engine::FieldVisitor& v) {
  v.Field("popup", popup);
  v.Field("delay", delay);
  v.Field("stars", stars);
  EnumField(v, "destination", destination);
  v.Field("distance", distance);
  v.Field("tutorial", tutorial);
}

void JobsDemo::Start() { Invoke("Show", [this] { Show(); }, delay); }

void JobsDemo::Show() {
  LevelManager* level = LevelManager::Instance();
  if (!level || !level->inGameInterface) {
    engine::Log::Error("JobsDemo needs a voyage with its driving interface.");
    return;
  }
  level->tutorialIsActive = tutorial;
  // Any other name, even a misspelt one, opens the job board.
  if (popup == "LevelCompletePopup")
    CompleteSampleJob();
  else
    level->SelectMission();
}

void JobsDemo::CompleteSampleJob() {
  LevelManager* level = LevelManager::Instance();
  GameStatusTracker* status = GameManager::Instance()->GameStatus();
  // The job is recorded before the completion popup opens. The prize uses the full 264.3, while
  // the saved distance is cut to 264.
  status->SaveMission(true, destination, PrizeManager::GetPrize(distance, false), int(distance));
  if (XPManager* xp = XPManager::Instance()) {
    // One point for each 10 of distance, rounded down: 264.3 gives 26, once as bonus and once as
    // mission XP.
    xp->bonusXP = int(distance / 10);
    xp->SetMissionXP(int(distance / 10));
  }
  level->dockingMode = DockingMode::Captain;
  level->starNumberFromParking = stars;
  // The docking result and the flags are set first, so they are in place when LevelComplete runs.
  level->GamePause(false);
  level->levelComplete = true;
  level->inGameInterface->LevelComplete();
}
