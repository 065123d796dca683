#include <gtest/gtest.h>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraInput.h"
#include "game/screens/MyButton.h"
#include "game/screens/UserInputManager.h"

namespace {

// Reads the gestures once per frame, as the voyage and the chart do.
class GestureReader : public engine::Component {
 public:
  void Update() override { last = input.GetCameraInput(); }
  CameraInput input;
  CameraInputProperties last;
};

using engine::Input;
using engine::Vector2;

// A 1920x1080 screen whose left half is the camera's touch area; the right half is a
// driving button, so fingers can be down elsewhere.
class CameraInputTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    engine::Screen::SetSize(1920, 1080);
    auto* canvas = engine::GameObject::Create("InterfaceCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    Area(canvas, CameraInput::rotateZoomCameraButton, -480);
    Area(canvas, "MainEngine", 480);
    reader = engine::GameObject::Create("Voyage")->AddComponent<GestureReader>();
    reader->input.Initialize();
  }
  void TearDown() override { Reset(); }

  static void Area(engine::GameObject* canvas, const char* name, float x) {
    auto* o = engine::GameObject::Create(name, canvas->transform());
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta({960, 1080});
    rect->SetAnchoredPosition({x, 0});
    o->AddComponent<engine::ui::Image>();
    o->AddComponent<MyButton>();
  }
  static void Reset() {
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Log::Clear();
    Input::Reset();
    engine::ui::EventSystem::Get().Reset();
  }
  static void Frame() { engine::GameLoop::Frame(1 / 60.f); }
  const CameraInputProperties& Down(int finger, Vector2 at) {
    Input::TouchDown(finger, at);
    Frame();
    return reader->last;
  }
  const CameraInputProperties& Move(int finger, Vector2 to) {
    Input::TouchMove(finger, to);
    Frame();
    return reader->last;
  }
  const CameraInputProperties& Up(int finger) {
    Input::TouchUp(finger);
    Frame();
    return reader->last;
  }

  GestureReader* reader = nullptr;
};

TEST_F(CameraInputTest, OneFingerDragTurnsAFullTurnPerScreenOnceItPassesTheThreshold) {
  EXPECT_EQ(Down(0, {400, 500}).inputOnRotateZoomCameraButton, 1);
  // 15 pixels: still a tap, nothing turns.
  EXPECT_EQ(Move(0, {415, 510}).rotateCamera, Vector2(0, 0));
  // Past 20 pixels the drag starts from where the finger is now.
  Move(0, {430, 510});
  // 96 pixels right (a twentieth of the width) and 54 up (a twentieth of the height).
  const CameraInputProperties& drag = Move(0, {526, 564});
  EXPECT_NEAR(drag.rotateCamera.y, -18, 1e-3);
  EXPECT_NEAR(drag.rotateCamera.x, -18, 1e-3);
  EXPECT_FLOAT_EQ(drag.zoomInOutCamera, 0);
  // Holding still turns no further.
  EXPECT_EQ(Move(0, {526, 564}).rotateCamera, Vector2(0, 0));
  EXPECT_EQ(Up(0).inputOnRotateZoomCameraButton, 0);
}

TEST_F(CameraInputTest, OnlyTheFirstFingerOnTheScreenTurns) {
  Down(0, {1400, 500});  // holding a driving control
  Down(1, {400, 500});
  Move(1, {500, 500});
  EXPECT_EQ(Move(1, {600, 500}).rotateCamera, Vector2(0, 0));
  EXPECT_EQ(reader->last.inputOnRotateZoomCameraButton, 1);
}

TEST_F(CameraInputTest, PinchGivesTheChangeOfFingerDistanceOverTheWidth) {
  Down(0, {300, 500});
  Down(1, {500, 500});
  // Spreading by 96 pixels zooms in: a negative amount.
  const CameraInputProperties& spread = Move(1, {596, 500});
  EXPECT_EQ(spread.inputOnRotateZoomCameraButton, 2);
  EXPECT_NEAR(spread.zoomInOutCamera, -0.05f, 1e-5);
  EXPECT_EQ(spread.rotateCamera, Vector2(0, 0));
  EXPECT_NEAR(Move(1, {500, 500}).zoomInOutCamera, 0.05f, 1e-5);
  // One finger left: it turns again after its own threshold, without a jump.
  Up(1);
  EXPECT_EQ(Move(0, {310, 500}).rotateCamera, Vector2(0, 0));
}

TEST_F(CameraInputTest, DoubleTapIsTrueOnlyInTheFrameOfTheSecondTap) {
  Down(0, {400, 500});
  Up(0);
  EXPECT_TRUE(Down(0, {402, 500}).doubleTap);
  EXPECT_FALSE(Move(0, {402, 500}).doubleTap);
}

TEST_F(CameraInputTest, MouseDragsWithTheLeftButtonZoomsWithTheWheelAndDoubleClicks) {
  Input::SetMousePosition({400, 500});
  Input::SetMouseButton(0, true);
  Frame();
  EXPECT_EQ(reader->last.inputOnRotateZoomCameraButton, 1);
  Input::SetMousePosition({430, 500});
  Frame();
  Input::SetMousePosition({526, 500});
  Frame();
  EXPECT_NEAR(reader->last.rotateCamera.y, -18, 1e-3);
  Input::SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(reader->last.inputOnRotateZoomCameraButton, 0);

  Input::AddScroll({0, 1});
  Frame();
  EXPECT_LT(reader->last.zoomInOutCamera, 0);  // wheel up zooms in
  Frame();
  EXPECT_FLOAT_EQ(reader->last.zoomInOutCamera, 0);

  Input::SetMouseButton(0, true);
  Frame();
  Input::SetMouseButton(0, false);
  Frame();
  Input::SetMouseButton(0, true);
  Frame();
  EXPECT_TRUE(reader->last.doubleTap);
}

TEST_F(CameraInputTest, ReleasesWithoutPressesAndOtherButtonsDoNotCount) {
  CameraInput input;
  input.Initialize();
  engine::GameObject* area = engine::GameObject::Find(CameraInput::rotateZoomCameraButton);
  input.Released(area, 0);
  input.Pressed(engine::GameObject::Find("MainEngine"), 0);
  EXPECT_EQ(input.GetCameraInput().inputOnRotateZoomCameraButton, 0);
  input.Pressed(area, 0);
  EXPECT_EQ(input.GetCameraInput().inputOnRotateZoomCameraButton, 1);
  // Not listening: the record stays as it was.
  input.DisableInput();
  UserInputManager::TriggerButtonDownEvent(area, 1);
  EXPECT_EQ(input.GetCameraInput().inputOnRotateZoomCameraButton, 1);
}

}  // namespace
