/*
 * Boots the game with its driving interface and checks what the panel shows and how it reacts.
 * SetUp fetches the interface, initialises it and enables its buttons; the tests then act through
 * lever sliders, keys, message events or UpdateInterface, and read the outcome from the named
 * objects and components. GameObject::Find serves as the visibility check, while ButtonNames also
 * lists inactive buttons. The layout tests compare screen rectangles from OnScreen by the area
 * that Overlap gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/controls/InGameInterface.h"
#include "game/controls/UserInputFactory.h"
#include "game/core/SettingsManager.h"
#include "support/GameFixture.h"

namespace {

// The real driving interface, built from its template on a booted game.
class InGameInterfaceTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    hud = BootWithDrivingInterface();
    // A fatal failure in SetUp makes the test framework skip the test body, so tests may use hud
    // without a check of their own.
    ASSERT_TRUE(hud);
    hud->Initialize();
    hud->EnableButtons();
  }

  std::vector<std::string> ButtonNames() const {
    std::vector<std::string> names;
    // The true argument takes in inactive children, so a button that is hidden at the moment is
    // still listed.
    for (MyButton* b : hud->gameObject()->GetComponentsInChildren<MyButton>(true)) names.push_back(b->name());
    return names;
  }
  static void Key(const char* name, bool down) { engine::Input::SetKey(engine::Input::KeyFromName(name), down); }
  // Where an element lies on the screen, in pixels.
  static engine::ui::Rect OnScreen(const engine::GameObject& object) {
    const auto g = engine::ui::RectTransform::Resolve(object);
    // The 1 as third component makes the matrix apply its translation too. Only two opposite
    // corners are mapped, so the result bounds the element as long as it is not rotated on the
    // screen.
    return {engine::Vector2(g.toScreen * engine::Vector3(g.rect.min, 1)),
            engine::Vector2(g.toScreen * engine::Vector3(g.rect.max, 1))};
  }
  // Gives an area in square pixels. Callers read 0 as no overlap, so Intersect has to return an
  // empty rectangle for separate inputs; two negative sides would multiply to a positive area.
  static float Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const engine::ui::Rect both = a.Intersect(b);
    return both.width() * both.height();
  }

  InGameInterface* hud = nullptr;
};

TEST_F(InGameInterfaceTest, TemplateCarriesEveryNamedButtonAndTheThreeLevers) {
  const std::vector<std::string> names = ButtonNames();
  for (const char* name : {"SosSinkButton", "PauseButton", "SpeedBoostButton", "SinkButton", "CameraButton",
                           "AncoraButton", "RadioButton", "RadarButton", "SosButton", "ZoomInButton", "ZoomOutButton",
                           "HornButton", "TurnLeft", "TurnRight", "LightsButton", "SteeringWheel", "MoveCameraButton",
                           "HelpButton"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // Pairs each getter with the object it should return, so two levers swapped between getters
  // would fail on the name.
  const std::pair<AccelerationScript*, const char*> levers[] = {
      {hud->GetMainEngienScript(), "MainEngine"}, {hud->GetFrontEngienScript(), "FrontEngine"},
      {hud->GetBackEngienScript(), "BackEngine"}};
  for (auto [lever, name] : levers) {
    ASSERT_TRUE(lever) << name;
    EXPECT_EQ(lever->name(), name);
    auto* slider = lever->GetComponent<engine::ui::Slider>();
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->minValue(), -1);
    EXPECT_EQ(slider->maxValue(), 1);
  }
  // The loop above looked for SinkButton with inactive children included, so a null here means it
  // is hidden rather than absent from the template.
  EXPECT_FALSE(engine::GameObject::Find("SinkButton")) << "only the one sinkable ship offers it";
}

TEST_F(InGameInterfaceTest, LeversDriveTheRecordThroughTheScheme) {
  for (InputOptions option : {InputOptions::Keyboard, InputOptions::Wheel, InputOptions::Arrows, InputOptions::Tilt}) {
    SCOPED_TRACE(EnumName(option));
    // Switches which controls the panel shows; the scheme created next is a separate object that
    // works the same levers.
    hud->UpdateInput(option);
    auto scheme = UserInputFactory::Create(option);
    scheme->InitializeInput(hud->GetMainEngienScript(), hud->GetFrontEngienScript(), hud->GetBackEngienScript(),
                            false, 1, 0, 0, 0);
    // The levers move after InitializeInput, which was given starting accelerations of 0, so the
    // values read below can only come from the sliders.
    hud->GetMainEngienScript()->GetComponent<engine::ui::Slider>()->SetValue(0.6f);
    hud->GetBackEngienScript()->GetComponent<engine::ui::Slider>()->SetValue(-0.3f);
    // No frame runs between moving the sliders and this call, so GetUserInput itself has to pick
    // up the lever values.
    const InputProperties& record = scheme->GetUserInput();
    EXPECT_FLOAT_EQ(record.accelerationEngineMainPercent, 0.6f);
    EXPECT_FLOAT_EQ(record.accelerationEngineBackPercent, -0.3f);
    // Comparing two booleans checks both directions: the wheel is present under its own scheme and
    // gone under the other three.
    EXPECT_EQ(engine::GameObject::Find("SteeringWheel") != nullptr, option == InputOptions::Wheel);
    EXPECT_EQ(engine::GameObject::Find("TurnLeft") != nullptr,
              option == InputOptions::Arrows || option == InputOptions::Keyboard);
    EXPECT_TRUE(engine::GameObject::Find("RudderIndicator")) << "every scheme shows the rudder";
    // Lets go of the levers before the next option's scheme is attached to them.
    scheme->DisableInput();
  }
}

TEST_F(InGameInterfaceTest, MessageBoxKeepsTheHigherPriorityUntilItExpires) {
  // Reads the label afresh at each call, so the checks see the text of that moment.
  auto text = [&] { return hud->messageText->text(); };
  InGameInterface::TriggerShowTextEvent("Out of fuel", 1000, true, SoundNames::RadarWarning);
  Frames(1);
  // Priority 100 against the 1000 on show: the message is dropped, and its false flag does not
  // take away the SosButton that the first one brought.
  InGameInterface::TriggerShowTextEvent("Shallow water", 100, false, SoundNames::RadarWarning);
  EXPECT_EQ(text(), "Out of fuel");
  EXPECT_TRUE(engine::GameObject::Find("SosButton"));
  Frames(120);
  // An equal priority is enough to replace the message on show, two seconds into its time.
  InGameInterface::TriggerShowTextEvent("Engine failure", 1000, true, SoundNames::RadarWarning);
  EXPECT_EQ(text(), "Engine failure");
  // Replacing the message restarts its time. Had the clock kept running from the first one, the 90
  // frames below would not be what ends it: the box is still open 4 s after the second message and
  // closed 5.5 s after it.
  Frames(4 * 60);  // 6 s after the first message, 4 s after the second: still out
  EXPECT_TRUE(hud->boxMessageActive());
  Frames(90);
  EXPECT_FALSE(hud->boxMessageActive());
  // Unless the priority fell back to 0 on expiry, the next message, with a priority of just 1,
  // would be refused.
  EXPECT_EQ(hud->currentPriority(), 0);
  InGameInterface::TriggerShowTextEvent("Dock area", 1, false, SoundNames::MessageBoard);
  EXPECT_EQ(text(), "Dock area");
  EXPECT_FALSE(engine::GameObject::Find("SosButton"));
}

TEST_F(InGameInterfaceTest, ReadoutsFollowTheUnitsGaugesAndLevers) {
  struct Case {
    Metrics metric;
    const char* speed;
  };
  // Both cases pass the same speed of 10. 50 km/h is about 26.998 knots, so an expected 26 fits a
  // reading cut to whole knots rather than rounded to 27.
  for (const Case& c : {Case{Metrics::Metric, "50\nKMH"}, Case{Metrics::Knots, "26\nKN"}}) {
    GameManager::Instance()->SettingsManager()->SetMetric(c.metric);
    hud->UpdateInterface(0.001f, 0, -1, 10, -812.7f, 0, 45.9f, 800, 25, true, false);
    EXPECT_EQ(engine::GameObject::Find("SpeedText")->GetComponent<engine::ui::Text>()->text(), c.speed);
  }
  // 800 is half of the 1600 that counts as a full tank here, and a life of 25 is a quarter of 100.
  EXPECT_FLOAT_EQ(hud->fuelProperties.slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(hud->damageProperties.slider->value(), 0.25f);
  // The figure drops the sign and cuts the fraction: -812.7 reads 812, and 45.9 reads 45, not 46.
  EXPECT_EQ(hud->mainEngine.rpm->text(), "812");
  EXPECT_EQ(hud->backEngine.rpm->text(), "45");
  // The LED follows the lever input, not the RPM: 0.001 and -1 both count as moving, and exactly 0
  // as stopped.
  EXPECT_EQ(hud->mainEngine.leverLED->spriteKey(), hud->mainEngine.moveLEDSprite) << "0.001 is running";
  EXPECT_EQ(hud->frontEngine.leverLED->spriteKey(), hud->frontEngine.stopLEDSprite);
  EXPECT_EQ(hud->backEngine.leverLED->spriteKey(), hud->backEngine.moveLEDSprite);
}

TEST_F(InGameInterfaceTest, GaugesTurnRedBelowAFifthAndBackAbove) {
  auto fillColour = [](const ConsumableProperties& gauge) {
    return gauge.slider->fillRect()->gameObject()->GetComponent<engine::ui::Image>()->color();
  };
  // The normal colours are taken before any low reading; they are what the gauges must return to.
  const engine::Color fuel = fillColour(hud->fuelProperties), hull = fillColour(hud->damageProperties);
  // If the fuel gauge were already red, the comparisons below could not tell low from normal.
  ASSERT_NE(fuel, GaugeTint::kLowColor);
  struct Case {
    float fuel, life;
    bool fuelLow, hullLow;
  };
  // The order matters, since the second case also proves the way back from red. 319 / 1600 is
  // 0.199 and counts as low, while 320 / 1600 is exactly a fifth and does not; 19.9 and 20 do the
  // same for the hull. The third case lowers the hull alone, so the gauges must not share a tint.
  for (const Case& c : {Case{319, 19.9f, true, true}, Case{320, 20, false, false}, Case{1600, 5, false, true}}) {
    hud->UpdateInterface(0, 0, 0, 0, 100, 0, 0, c.fuel, c.life, false, false);
    EXPECT_EQ(fillColour(hud->fuelProperties), c.fuelLow ? GaugeTint::kLowColor : fuel) << c.fuel;
    EXPECT_EQ(fillColour(hud->damageProperties), c.hullLow ? GaugeTint::kLowColor : hull) << c.life;
  }
}

TEST_F(InGameInterfaceTest, AnchorButtonFollowsTheBerthUnlessTheMainEngineIsLocked) {
  MyButton* anchor = hud->ancoraButton.get();
  ASSERT_TRUE(anchor);
  EXPECT_FALSE(anchor->interactable());
  hud->SetAncoraButton(true);
  EXPECT_TRUE(anchor->interactable());
  // An enabled anchor button is tinted as well as clickable; switching it off has to bring back
  // plain white.
  EXPECT_NEAR(anchor->targetGraphic()->color().r, 241 / 255.0f, 1e-5f);
  hud->SetAncoraButton(false);
  EXPECT_FALSE(anchor->interactable());
  EXPECT_EQ(anchor->targetGraphic()->color(), engine::Color::White());
  // With the main engine locked, being at a berth is not enough to enable the button.
  hud->disableMainEngine = true;
  hud->SetAncoraButton(true);
  EXPECT_FALSE(anchor->interactable());
  hud->EnableMainEngine();
  // The berth is reported again after unlocking, since the earlier report was turned down while
  // the lock held.
  hud->SetAncoraButton(true);
  EXPECT_TRUE(anchor->interactable());
}

TEST_F(InGameInterfaceTest, HelpKeyOpensAndClosesTheControlsCard) {
  Frames(1);
  EXPECT_FALSE(engine::GameObject::Find("HelpPanel"));
  Key("F1", true);
  Frames(1);
  // Released without a frame in between; the next frame sees the key go up and the gamepad button
  // go down together, and the card must close once for the button.
  Key("F1", false);
  EXPECT_TRUE(engine::GameObject::Find("HelpPanel"));
  // The card opened with the keyboard is closed with the gamepad, so both have to work the same
  // toggle.
  engine::Input::SetGamepadConnected(true);
  engine::Input::SetGamepadButton(engine::GamepadButton::Back, true);
  Frames(1);
  EXPECT_FALSE(engine::GameObject::Find("HelpPanel"));
}

// A button that is on shows it: the lights while lit, the radio while a message plays,
// the horn while it sounds. The keys press the same buttons, once a press.
TEST_F(InGameInterfaceTest, HornRadioAndLightsShowWhenTheyAreOn) {
  // A missing button or a missing Lit child also reads as not lit, so it is the EXPECT_TRUE checks
  // below that show the child is there.
  auto lit = [](const char* button) {
    engine::GameObject* b = engine::GameObject::Find(button);
    engine::Transform* look = b ? b->transform()->Find("Lit") : nullptr;
    return look && look->gameObject()->activeSelf();
  };
  auto scheme = UserInputFactory::Create(InputOptions::Keyboard);
  scheme->InitializeInput(hud->GetMainEngienScript(), hud->GetFrontEngienScript(), hud->GetBackEngienScript(),
                          false, 1, 0, 0, 0);
  Frames(1);
  EXPECT_FALSE(lit("HornButton") || lit("RadioButton") || lit("LightsButton"));
  for (const char* key : {"L", "H", "R"}) {
    Key(key, true);
    Frames(3);
    Key(key, false);
  }
  Frames(1);
  const bool lights = scheme->GetUserInput().lightsOn;
  EXPECT_TRUE(lights) << "one press, one switch";
  // The lights button follows the flag passed in here, so the scheme's answer is carried over by
  // hand; the call near the end passes false and puts it out although no key was pressed.
  hud->UpdateInterface(0, 0, 0, 0, 0, 0, 0, 1600, 100, false, lights);
  EXPECT_TRUE(lit("LightsButton") && lit("HornButton") && lit("RadioButton"));
  // The five extra frames cover the fraction lost in the cast to int. The radio is still lit
  // afterwards, so its lock must outlast the horn.
  Frames(int(InGameInterface::hornSeconds * 60) + 5);
  EXPECT_FALSE(lit("HornButton"));
  EXPECT_TRUE(lit("RadioButton"));
  Frames(int(InGameInterface::radioLockSeconds * 60));
  EXPECT_FALSE(lit("RadioButton"));
  hud->UpdateInterface(0, 0, 0, 0, 0, 0, 0, 1600, 100, false, false);
  EXPECT_FALSE(lit("LightsButton"));
  scheme->DisableInput();
}

// At either end of its travel a lever's handle stays clear of its RPM figure and its LED.
TEST_F(InGameInterfaceTest, LeverHandlesKeepClearOfTheirRpmFigureAndLed) {
  for (EngineProperties* lever : {&hud->mainEngine, &hud->frontEngine, &hud->backEngine}) {
    auto* slider = lever->accScript->GetComponent<engine::ui::Slider>();
    // Only the two ends are tried, since they are the handle's outermost positions.
    for (float value : {-1.0f, 1.0f}) {
      SCOPED_TRACE(lever->accScript->name() + " at " + std::to_string(value));
      slider->SetValue(value);
      const engine::ui::Rect handle = OnScreen(*slider->handleRect()->gameObject());
      // The figure and the LED have different types, and an initializer list needs one element
      // type, hence the casts to their common base.
      for (const engine::Component* part : {static_cast<const engine::Component*>(lever->rpm.get()),
                                            static_cast<const engine::Component*>(lever->leverLED.get())})
        EXPECT_EQ(Overlap(handle, OnScreen(*part->gameObject())), 0) << part->name();
    }
  }
}

// On a 16:9 screen and a 4:3 window (800x600) every part of the panel has its own room on
// the screen, with the keyboard scheme's helm arrows and key hints shown.
TEST_F(InGameInterfaceTest, NoTwoPartsOfThePanelOverlapOnAnyLandscapeScreen) {
  const char* parts[] = {"PauseButton", "CameraButton", "HornButton", "RadioButton", "LightsButton", "HelpButton",
                         "FuelGauge", "DamageGauge", "RadarScreen", "DistancePlate", "RadarButton", "ZoomOutButton",
                         "ZoomInButton", "TurnLeft", "TurnRight", "AncoraButton", "SpeedBoostButton", "Speed",
                         "FrontEngine", "MainEngine", "BackEngine", "TurnLeftKey", "TurnRightKey", "BowKeys",
                         "MainKeys", "SternKeys", "AnchorKey", "BoostKey"};
  // The helm arrows and key hints in the list have to be active, or the lookup below ends the
  // test.
  hud->UpdateInput(InputOptions::Keyboard);
  for (auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {800, 600}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // No frame runs between the resize and the measuring, so the rectangles must follow the new
    // size as soon as they are resolved.
    engine::Screen::SetSize(width, height);
    const engine::ui::Rect screen{{0, 0}, {float(width), float(height)}};
    std::vector<std::pair<const char*, engine::ui::Rect>> placed;
    for (const char* name : parts) {
      engine::GameObject* part = engine::GameObject::Find(name);
      ASSERT_TRUE(part) << name;
      const engine::ui::Rect at = OnScreen(*part);
      // The part's own area less what lies on the screen is what sticks out; under one square
      // pixel is put down to rounding.
      EXPECT_LT(at.width() * at.height() - Overlap(at, screen), 1) << name << " reaches off the screen";
      // A part is compared with those placed before it, so a pair is tested once: 28 parts make
      // 378 pairs for a screen size.
      for (const auto& [other, there] : placed) EXPECT_LT(Overlap(at, there), 1) << name << " covers " << other;
      placed.emplace_back(name, at);
    }
  }
}

}  // namespace
