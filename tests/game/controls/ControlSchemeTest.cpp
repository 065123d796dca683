/*
 * Runs the same checks over the four control schemes: which one the factory makes, what values it
 * starts from, and when it stops listening. A scheme is started through the fixture, fed touches,
 * keys and tilt over some frames, and read back through its input record. Disabling it freezes
 * that record, and disabling or destroying it also removes its button handlers.
 */
#include "game/controls/ArrowsInput.h"
#include "game/controls/ControlsFixture.h"
#include "game/controls/KeyboardInput.h"
#include "game/controls/TiltInput.h"
#include "game/controls/WheelInput.h"
#include "game/screens/UserInputManager.h"

namespace {

class ControlSchemeTest : public ControlsFixture {
 protected:
  // Every input a scheme could hear at once: a turn key, a turn button, the tilt and the wheel.
  static void HoldEverything(bool down) {
    Key("D", down);
    engine::Input::SetAcceleration({down ? 0.2f : 0.0f, 0, 0});
    if (down) {
      engine::Input::TouchDown(1, CentreOf("TurnRight"));
      // The wheel is gripped at 90 and a frame passes before the finger moves to 60, so that the
      // grip is registered first and the move counts as a turn. The key, button, tilt and wheel
      // all steer to the right.
      engine::Input::TouchDown(2, OnWheel(90));
      Frames(1);
      engine::Input::TouchMove(2, OnWheel(60));
    } else {
      engine::Input::TouchUp(1);
      engine::Input::TouchUp(2);
    }
    Frames(5);
  }
};

constexpr InputOptions kAllSchemes[] = {InputOptions::Keyboard, InputOptions::Wheel, InputOptions::Arrows,
                                        InputOptions::Tilt};

TEST_F(ControlSchemeTest, TheFactoryMakesTheSelectedSchemeAndArrowsForAnUnknownValue) {
  auto made = [](InputOptions option) { return UserInputFactory::Create(option); };
  EXPECT_TRUE(dynamic_cast<KeyboardInput*>(made(InputOptions::Keyboard).get()));
  EXPECT_TRUE(dynamic_cast<WheelInput*>(made(InputOptions::Wheel).get()));
  EXPECT_TRUE(dynamic_cast<ArrowsInput*>(made(InputOptions::Arrows).get()));
  EXPECT_TRUE(dynamic_cast<TiltInput*>(made(InputOptions::Tilt).get()));
  // Has to come before the bad values below, which log this very text.
  EXPECT_FALSE(engine::Log::Contains("unknown control scheme"));
  for (int bad : {-1, 4, 99}) EXPECT_TRUE(dynamic_cast<ArrowsInput*>(made(InputOptions(bad)).get())) << bad;
  EXPECT_TRUE(engine::Log::Contains("unknown control scheme 99, using Arrows", engine::LogLevel::Warning));
}

TEST_F(ControlSchemeTest, StartsFromTheGivenValuesOnceAndGoesIdleOnRequest) {
  for (InputOptions option : kAllSchemes) {
    SCOPED_TRACE(int(option));
    IUserInput& input = Start(option, 1, true, 0.5f, -0.25f, 0.75f);
    // This call passes lights off and zero for the levers, so if it took effect the checks below
    // would no longer find the first call's values.
    input.InitializeInput(mainLever, frontLever, backLever, false, 1, 0, 0, 0);  // a second call is ignored
    Frames(1);
    EXPECT_TRUE(Record().lightsOn);
    EXPECT_FLOAT_EQ(mainLever->GetInput(), 0.5f);
    EXPECT_FLOAT_EQ(input.GetMainAcceleration(), 0.5f);
    EXPECT_FLOAT_EQ(input.GetFrontAcceleration(), -0.25f);
    EXPECT_FLOAT_EQ(input.GetBackAcceleration(), 0.75f);

    input.SetAccelerationToIdle();
    EXPECT_EQ(input.GetMainAcceleration() + input.GetFrontAcceleration() + input.GetBackAcceleration(), 0);
    EXPECT_EQ(mainLever->GetInput() + frontLever->GetInput() + backLever->GetInput(), 0);
  }
}

TEST_F(ControlSchemeTest, AStoppedOrUnstartedSchemeLeavesItsRecordAsItWas) {
  for (InputOptions option : kAllSchemes) {
    SCOPED_TRACE(int(option));
    std::unique_ptr<IUserInput> unstarted = UserInputFactory::Create(option);
    HoldEverything(true);
    // A scheme that was created but never initialized must not hear anything, even with every
    // input held.
    EXPECT_EQ(unstarted->GetUserInput().turn, 0);
    HoldEverything(false);

    Start(option);
    HoldEverything(true);
    const float steered = Record().turn;
    EXPECT_GT(steered, 0);
    scheme->DisableInput();
    // After disabling, the inputs are released and held again: the release must not recentre the
    // helm, and the new hold must not steer it further.
    HoldEverything(false);
    HoldEverything(true);
    // Finger 3 is used because HoldEverything has fingers 1 and 2 down.
    FingerDown(3, OnLever(mainLever, 0.8f));
    FingerUp(3);
    EXPECT_EQ(Record().turn, steered) << "the helm must not return to centre";
    EXPECT_EQ(Record().accelerationEngineMainPercent, 0);
    HoldEverything(false);
  }
}

// On a desktop the mouse works the on-screen buttons whatever the scheme.
TEST_F(ControlSchemeTest, TheLightsButtonTogglesTheLightsInEveryScheme) {
  for (InputOptions option : kAllSchemes) {
    SCOPED_TRACE(int(option));
    Start(option);
    Tap("LightsButton");
    EXPECT_TRUE(Record().lightsOn);
    Tap("LightsButton");
    EXPECT_FALSE(Record().lightsOn);
  }
}

TEST_F(ControlSchemeTest, ASchemeStopsListeningToTheButtonsWhenDisabledOrDestroyed) {
  Start(InputOptions::Arrows).DisableInput();
  EXPECT_FALSE(UserInputManager::onButtonDown.HasHandlers());
  Start(InputOptions::Wheel);
  EXPECT_TRUE(UserInputManager::onButtonClick.HasHandlers());
  // The driver's pointer is cleared before the scheme is destroyed, so that the driver can't use
  // it in a later frame.
  driver->scheme = nullptr;
  scheme.reset();
  EXPECT_FALSE(UserInputManager::onButtonClick.HasHandlers());
  // Nothing is checked after this tap; a handler left behind would make it call into the destroyed
  // scheme.
  Tap("LightsButton");
}

}  // namespace
