/*
 * Stands up a bare canvas of levers, buttons and a wheel, and runs one input scheme against it
 * with simulated fingers and keys. SetUp builds the elements and a SchemeDriver that has no scheme
 * yet; a test then calls Start, feeds input and steps frames. During a frame the driver asks the
 * scheme for its input and keeps the address of the result, which Record() dereferences, so a
 * frame has to run between Start and Record(). World, time, log, input and event state are shared
 * by the whole process and are therefore reset both before and after a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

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
#include "engine/ui/Slider.h"
#include "game/controls/AccelerationScript.h"
#include "game/controls/UserInputFactory.h"
#include "game/screens/MyButton.h"

// Reads the scheme once per frame, as the voyage does.
class SchemeDriver : public engine::Component {
 public:
  void Update() override {
    if (scheme) record = &scheme->GetUserInput();
  }
  // Borrowed from the fixture's unique_ptr; while it is null, frames leave record as it is.
  IUserInput* scheme = nullptr;
  const InputProperties* record = nullptr;
};

// A bare driving panel on a 1920x1080 screen (positions below are screen pixels, origin
// bottom-left): three levers 1000 wide from x 460 to 1460, the two turn arrows, the
// lights button and the wheel centred on (360, 390), worked with real fingers and keys.
class ControlsFixture : public testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;
  static constexpr float kFixed = 0.02f;
  // 1.6 / 60 is about 0.0267 of full helm in a frame.
  static constexpr float kHelmStep = 1.6f * kDt;  // the shared return to centre per frame
  // Has to agree with the wheel's offset in SetUp: the screen centre (960, 540) plus (-600, -150)
  // gives (360, 390).
  static constexpr engine::Vector2 kWheelCentre{360, 390};

  void SetUp() override {
    ResetEngine();
    // ResetEngine leaves the screen size alone, so it is set here; the pixel positions used by the
    // helpers depend on it.
    engine::Screen::SetSize(1920, 1080);
    engine::GameObject* canvas = engine::GameObject::Create("InterfaceCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    mainLever = Lever(canvas, "MainEngine", 400);
    frontLever = Lever(canvas, "FrontEngine", 250);
    backLever = Lever(canvas, "BackEngine", 100);
    Button(canvas, "TurnLeft", {150, 150}, {-800, -400});
    Button(canvas, "TurnRight", {150, 150}, {800, -400});
    Button(canvas, "LightsButton", {150, 150}, {0, -450});
    wheel = Button(canvas, "SteeringWheel", {300, 300}, {-600, -150});
    driver = engine::GameObject::Create("Voyage")->AddComponent<SchemeDriver>();
  }
  void TearDown() override {
    // The scheme goes first, while the levers it was handed still exist.
    scheme.reset();
    ResetEngine();
  }

  // May be called again within a test, as the case loops do; the previous scheme is destroyed by
  // the assignment, before the new one is initialised.
  IUserInput& Start(InputOptions option, float tiltSensitivity = 1, bool lights = false, float acc = 0,
                    float frontAcc = 0, float backAcc = 0) {
    scheme = UserInputFactory::Create(option);
    // Lights come before the tilt sensitivity here, the reverse of Start's own parameter order.
    scheme->InitializeInput(mainLever, frontLever, backLever, lights, tiltSensitivity, acc, frontAcc, backAcc);
    driver->scheme = scheme.get();
    return *scheme;
  }
  const InputProperties& Record() const { return *driver->record; }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::GameLoop::Frame(kDt);
  }
  static void Key(const char* name, bool down) { engine::Input::SetKey(engine::Input::KeyFromName(name), down); }

  // Fingers: each call is one frame.
  static void FingerDown(int finger, engine::Vector2 at) {
    // The touch is queued before the frame, so that frame already sees it.
    engine::Input::TouchDown(finger, at);
    Frames(1);
  }
  static void FingerMove(int finger, engine::Vector2 to) {
    engine::Input::TouchMove(finger, to);
    Frames(1);
  }
  static void FingerUp(int finger) {
    engine::Input::TouchUp(finger);
    Frames(1);
  }
  static void Tap(const std::string& button) {
    FingerDown(9, CentreOf(button));
    FingerUp(9);
  }

  // The name must belong to an element that exists, since the result of Find is dereferenced
  // unchecked.
  static engine::Vector2 CentreOf(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::ui::RectTransform>()->ScreenPosition();
  }
  // The screen point of a lever value on a lever's track.
  static engine::Vector2 OnLever(const AccelerationScript* lever, float value) {
    // The range of 2 spreads over 1000 pixels, 500 to a unit: -1 is x 460, 0 is x 960 and 0.6 is x
    // 1260.
    return {460 + (value + 1) * 500, lever->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenPosition().y};
  }
  // A point at `radius` from the wheel's centre, `degrees` counter-clockwise from the right.
  static engine::Vector2 OnWheel(float degrees, float radius = 100) {
    // Degrees to radians; 0 degrees gives (460, 390) and 90 degrees gives (360, 490).
    const float r = degrees / 57.29578f;
    return kWheelCentre + engine::Vector2{std::cos(r), std::sin(r)} * radius;
  }
  // The wheel graphic's turn, clockwise positive, in (-180, 180].
  float WheelGraphicTurn() const {
    float z = -wheel->transform()->localEulerAngles().z;
    // Adding 540 keeps the operand positive for angles down to -360, because fmod keeps the sign.
    // A local angle of 270 runs -270, 270, 90: a quarter turn clockwise. A half turn comes out as
    // -180, which the next line folds to 180.
    z = std::fmod(z + 540.0f, 360.0f) - 180.0f;
    return z <= -180.0f ? z + 360.0f : z;
  }

  std::unique_ptr<IUserInput> scheme;
  SchemeDriver* driver = nullptr;
  AccelerationScript* mainLever = nullptr;
  AccelerationScript* frontLever = nullptr;
  AccelerationScript* backLever = nullptr;
  engine::GameObject* wheel = nullptr;

 private:
  static engine::GameObject* Element(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position) {
    engine::GameObject* o = engine::GameObject::Create(name, parent->transform());
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    o->AddComponent<engine::ui::Image>();
    return o;
  }
  static engine::GameObject* Button(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position) {
    engine::GameObject* o = Element(parent, name, size, position);
    o->AddComponent<MyButton>();
    return o;
  }
  static AccelerationScript* Lever(engine::GameObject* parent, const std::string& name, float y) {
    engine::GameObject* o = Element(parent, name, {1000, 80}, {0, y});
    auto* slider = o->AddComponent<engine::ui::Slider>();
    // OnLever's 500 pixels per unit rests on this range and the width of 1000 above.
    slider->SetRange(-1, 1);
    slider->SetValueWithoutNotify(0);
    return o->AddComponent<AccelerationScript>();
  }
  static void ResetEngine() {
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Log::Clear();
    engine::Input::Reset();
    engine::ui::EventSystem::Get().Reset();
  }
};
