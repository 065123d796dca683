/*
 * Plays a real voyage and checks that steering, the rudder dial, popups and keys work together.
 * Sail boots the game, picks a scheme and starts the voyage; the tests then feed the mouse, a
 * finger, keys or tilt, let time run and look at the ship and the interface. UseScheme changes the
 * scheme in mid-voyage. The popup tests compare the ship's position before and after a wait, so
 * the ship must be under way first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/app/ScriptHooks.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/controls/RudderIndicator.h"
#include "game/core/SettingsManager.h"
#include "game/core/enums/ShowOneTime.h"
#include "game/docking/VoyagePopupFixture.h"
#include "game/text/TextLoaderManager.h"

namespace {

// A player past the tutorials at sea off Barcelona, working the real driving interface
// with the mouse, a finger, the keys or the tilt.
class VoyageControls : public VoyagePopupFixture {
 protected:
  LevelManager& Sail(InputOptions scheme) {
    Boot();
    // Marks every one-time notice as seen before the voyage starts, so that no tutorial gets
    // between the test and the controls.
    for (int i = 0; i < EnumCount<ShowOneTime>(); ++i) Status().MarkAsSeen(ShowOneTime(i));
    GameManager::Instance()->SettingsManager()->SetSelectedInput(scheme);
    LevelManager& level = StartVoyage();
    Frames(1);
    level.inGameInterface->EnableButtons();
    Frames(1);
    return level;
  }
  // Changes the scheme as the settings popup over a paused voyage does.
  static void UseScheme(LevelManager& level, InputOptions scheme) {
    GameManager::Instance()->SettingsManager()->SetSelectedInput(scheme);
    // The setting is stored first, so that the resume finds the new scheme; the frame that follows
    // lets it take hold.
    level.GamePause(false);
    level.GameResume();
    Frames(1);
  }
  static void PressKey(const char* name) {
    engine::Input::SetKey(engine::Input::KeyFromName(name), true);
    // The press and the release get a frame each, so pressing the same key again counts as a new
    // press.
    Frames(1);
    engine::Input::SetKey(engine::Input::KeyFromName(name), false);
    Frames(1);
  }
  static engine::Vector2 CentreOf(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    // A missing object gives a point at -1, just off the screen, instead of a null dereference.
    return object ? object->GetComponent<engine::ui::RectTransform>()->ScreenPosition() : engine::Vector2(-1);
  }
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  // The dial shows the ship's rudder, and the helm order beside it.
  static void ExpectDialShowsTheRudder(const LevelManager& level) {
    auto* dial = engine::FindObjectOfType<RudderIndicator>();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(dial && dial->gameObject()->activeInHierarchy());
    const BoatEngine& ship = *level.boatEngine;
    auto off = [](const engine::Ref<engine::Transform>& hand, float degrees) {
      // Takes the difference around the circle, so 359.9 and 0.1 degrees count as 0.2 apart.
      return engine::Mathf::DeltaAngle(hand->localEulerAngles().z, degrees);
    };
    // The rudder angle runs opposite to the helm: to starboard steerInput is positive and the
    // rotation negative. The minus puts both hands on the same side of the dial.
    EXPECT_NEAR(off(dial->needle, dial->DialAngle(-ship.backRudderRotationY)), 0, 1e-3f);
    EXPECT_NEAR(off(dial->helmMark, dial->DialAngle(ship.steerInput * ship.maxRudderRotationAngle)), 0, 1e-3f);
  }
  static bool AnyPopup() { return bool(AssetsLoaderManager::currentPopup); }
};

TEST_F(VoyageControls, TheKeyboardSchemeShowsTheHelmArrowsAndTheMouseSteersWithThem) {
  LevelManager& level = Sail(InputOptions::Keyboard);
  ASSERT_TRUE(Shown("TurnLeft") && Shown("TurnRight"));
  engine::Input::SetMousePosition(CentreOf("TurnRight"));
  engine::Input::SetMouseButton(0, true);
  RunFor(1.5f);
  EXPECT_GT(level.boatEngine->steerInput, 0.9f);
  EXPECT_LT(level.boatEngine->backRudderRotationY, -5) << "the rudder swings to starboard";
  ExpectDialShowsTheRudder(level);
  engine::Input::SetMouseButton(0, false);
  // At the shared return of 1.6 a second, full helm needs 0.625 s to reach centre, so one second
  // leaves exactly 0.
  RunFor(1);
  EXPECT_EQ(level.boatEngine->steerInput, 0);
}

TEST_F(VoyageControls, TheRudderDialFollowsTheRudderInEveryScheme) {
  struct Case {
    InputOptions scheme;
    std::function<void(bool)> steerToStarboard;
  };
  auto key = [](bool down) { engine::Input::SetKey(engine::Input::KeyFromName("D"), down); };
  auto arrow = [](bool down) { engine::ScriptHooks::press("TurnRight", down); };
  auto wheel = [](bool down) {
    if (!down) return engine::Input::TouchUp(7);
    const engine::Vector2 centre = CentreOf("SteeringWheel");
    engine::Input::TouchDown(7, centre + engine::Vector2{0, 100});
    // The grab needs a frame of its own at the top of the wheel before the finger moves; the turn
    // is measured from there.
    Frames(1);
    engine::Input::TouchMove(7, centre + engine::Vector2{100, 0});  // a quarter turn clockwise
  };
  auto tilt = [](bool down) { engine::Input::SetAcceleration({down ? 0.2f : 0.0f, 0, -1}); };
  const Case cases[] = {{InputOptions::Keyboard, key},
                        {InputOptions::Arrows, arrow},
                        {InputOptions::Wheel, wheel},
                        {InputOptions::Tilt, tilt}};
  // Starts on a different scheme from the first case, so that UseScheme makes a real change there
  // too.
  LevelManager& level = Sail(InputOptions::Arrows);
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.scheme));
    UseScheme(level, c.scheme);
    c.steerToStarboard(true);
    RunFor(1);
    EXPECT_GT(level.boatEngine->steerInput, 0.2f);
    EXPECT_LT(level.boatEngine->backRudderRotationY, -2);
    ExpectDialShowsTheRudder(level);
    c.steerToStarboard(false);
    // Half a second after letting go, the dial is checked on the way back as well as under helm.
    RunFor(0.5f);
    ExpectDialShowsTheRudder(level);
    // The cases share one voyage, so the helm and rudder get time to settle before the next
    // scheme.
    RunFor(4);
  }
}

// The help card is a popup to the keys: the chart key does nothing under it, one Escape
// closes it and nothing else, and the ship waits where it was.
TEST_F(VoyageControls, TheHelpCardTakesTheKeysAndHoldsTheShip) {
  LevelManager& level = Sail(InputOptions::Keyboard);
  level.inGameInterface->GetMainEngienScript()->SetInput(1);
  // Gives the ship time to gather way; a ship at rest would pass the position check without being
  // held.
  RunFor(4);
  PressKey("F1");
  ASSERT_TRUE(Shown("HelpPanel"));
  const engine::Vector3 at = level.GetBoatPosition();
  PressKey("M");
  // S would pull the main lever down by one unit a second, so two seconds of it reaching the
  // scheme would show clearly in the exact comparison with 1.
  engine::Input::SetKey(engine::Input::KeyFromName("S"), true);
  RunFor(2);
  engine::Input::SetKey(engine::Input::KeyFromName("S"), false);
  EXPECT_FALSE(AnyPopup()) << "no chart over the help";
  EXPECT_EQ(level.inGameInterface->GetMainEngienScript()->GetInput(), 1) << "the levers keep still";
  EXPECT_EQ(level.GetBoatPosition(), at);

  PressKey("Escape");
  EXPECT_FALSE(Shown("HelpPanel"));
  // Time for a second effect of the same Escape to show, and for the ship to cover more than one
  // unit again.
  RunFor(2);
  EXPECT_TRUE(level.inGameInterface) << "Escape closed the help only; the harbor stays shut";
  EXPECT_FALSE(level.isPaused);
  EXPECT_GT(glm::distance(level.GetBoatPosition(), at), 1) << "under way again";
}

TEST_F(VoyageControls, TheChartHoldsTheShipAndOneEscapeClosesOnlyTheChart) {
  LevelManager& level = Sail(InputOptions::Keyboard);
  level.inGameInterface->GetMainEngienScript()->SetInput(1);
  RunFor(4);
  PressKey("M");
  // Waits up to 120 frames for the popup to become usable; if it does not open, the name check
  // below fails.
  for (int i = 0; i < 120 && !Usable<GenericPopup>(); ++i) Frames(1);
  ASSERT_EQ(engine::ScriptHooks::currentPopup(), "MapPopup");
  const engine::Vector3 at = level.GetBoatPosition();
  RunFor(2);
  EXPECT_EQ(level.GetBoatPosition(), at);

  PressKey("Escape");
  RunFor(2);
  EXPECT_FALSE(AnyPopup());
  EXPECT_TRUE(level.inGameInterface) << "the harbor stays shut";
  EXPECT_FALSE(level.isPaused);
  EXPECT_GT(glm::distance(level.GetBoatPosition(), at), 1);
}

// Away from a berth the anchor key cannot drop the anchor; it says where it would.
TEST_F(VoyageControls, TheAnchorKeyOffTheBerthSaysWhereItDrops) {
  LevelManager& level = Sail(InputOptions::Keyboard);
  // The test means something only away from a berth, where the anchor button is disabled.
  ASSERT_FALSE(Interactable("AncoraButton"));
  PressKey("Space");
  EXPECT_TRUE(level.inGameInterface->boxMessageActive());
  // Compared with the loader's own text rather than a literal, so a change of wording does not
  // break the test.
  EXPECT_EQ(level.inGameInterface->messageText->text(), TextLoaderManager::GetText("AnchorOnlyOnBerth", true));
  // The key must not have ended the voyage along with showing the message.
  EXPECT_FALSE(level.levelComplete);
}

}  // namespace
