/*
 * Checks what the button events report when a button is clicked, touched or locked. The fixture
 * listens to the three static events of UserInputManager and writes each one into `heard` as text,
 * so a test can compare order, button and pointer id in a single step. Input comes either from the
 * simulated mouse click or from raw touches at the button's centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Affine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenFixture.h"
#include "game/screens/UserInputManager.h"

namespace {

// What the hub broadcast: "down AboutButton -1", ...
class ScreenButtons : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Listen(UserInputManager::onButtonDown, "down");
    Listen(UserInputManager::onButtonUp, "up");
    Listen(UserInputManager::onButtonClick, "click");
  }
  void TearDown() override {
    // The events are static and the listeners capture `this`, so they must not outlast the
    // fixture.
    for (auto* event : {&UserInputManager::onButtonDown, &UserInputManager::onButtonUp, &UserInputManager::onButtonClick})
      event->RemoveAll(this);
    ScreenFixture::TearDown();
  }
  // `what` is copied into the listener, which runs long after this call has returned.
  void Listen(engine::Event<engine::GameObject*, int>& event, std::string what) {
    event.Add(this, [this, what](engine::GameObject* button, int id) {
      heard.push_back(what + " " + button->name() + " " + std::to_string(id));
    });
  }

  // Throws when the button is absent, so callers can use the reference without a check.
  static MyButton& TitleButton(const std::string& name) {
    for (MyButton* button : engine::FindObjectsOfType<MyButton>())
      if (button->name() == name) return *button;
    throw std::runtime_error("no " + name);
  }
  // The button's centre in screen pixels, origin bottom-left.
  static engine::Vector2 CentreOf(MyButton& button) {
    // The rectangle is in the button's own space; toScreen carries its centre into pixels.
    const auto g = engine::ui::RectTransform::Resolve(*button.gameObject());
    return engine::ui::Affine::Point(g.toScreen, g.rect.center());
  }

  std::vector<std::string> heard;
};

// One way of locking a button; `apply` with false must undo `apply` with true. `what` becomes part
// of the test's name, so it must be unique and hold only letters, digits or underscores.
struct Lock {
  const char* what;
  void (*apply)(MyButton&, bool locked);
};

class LockedButton : public ScreenButtons, public testing::WithParamInterface<Lock> {};

TEST_P(LockedButton, RaisesNoEventsUntilItIsInteractableAgain) {
  BootToTitle();
  MyButton& about = TitleButton("AboutButton");
  GetParam().apply(about, true);
  engine::ui::ClickButton(about);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(CurrentPopupName(), "");

  // Unlocking the same button and clicking again proves that the silence came from the lock.
  GetParam().apply(about, false);
  ASSERT_TRUE(engine::ui::ClickButton(about));
  EXPECT_EQ(heard, (std::vector<std::string>{"down AboutButton -1", "up AboutButton -1", "click AboutButton -1"}))
      << "the mouse carries id -1";
}

INSTANTIATE_TEST_SUITE_P(
    ScreenButtons, LockedButton,
    testing::Values(Lock{"Itself", [](MyButton& b, bool locked) { b.SetInteractable(!locked); }},
                    Lock{"ByItsScreen", [](MyButton&, bool locked) {
                           // Locks the canvas group above the button and leaves the button's own
                           // setting alone.
                           engine::FindObjectOfType<TitleScreenInterface>()->ParentCanvasGroup()->SetInteractable(!locked);
                         }}),
    [](const testing::TestParamInfo<Lock>& info) { return std::string(info.param.what); });

TEST_F(ScreenButtons, ATouchCarriesItsFingerId) {
  BootToTitle();
  const engine::Vector2 at = CentreOf(TitleButton("AboutButton"));
  // The raw touch id 9001 must arrive as finger 0. A frame is played between down and up so that
  // the press is handled before the release.
  engine::Input::TouchDown(9001, at);
  Frames(1);
  engine::Input::TouchUp(9001);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down AboutButton 0", "up AboutButton 0", "click AboutButton 0"}));
}

TEST_F(ScreenButtons, EveryListenerHearsTheClickAndTheScreenStillReacts) {
  BootToTitle();
  ASSERT_TRUE(Tap("AboutButton"));
  // Exactly one click is heard, and the extra listener doesn't keep the screen from opening its
  // popup.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "click AboutButton -1"), 1);
  EXPECT_EQ(CurrentPopupName(), "AboutPopup");
}

}  // namespace
