/*
 * Drives a one-line input field with simulated clicks, keys and typed text, and checks what it
 * stores, shows and reports. SetUp builds the field with a text and a placeholder label under it,
 * and two listeners collect the strings from the change and end-edit events. Typed text counts
 * only while the field has focus, so the tests click the field before typing, and the helpers run
 * frames so that input is processed before the next check.
 */
#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using engine::GameObject;
using engine::Input;
using engine::ui::InputField;
using testing::ElementsAre;

namespace {

constexpr engine::Vector2 kFieldCentre{960, 540};

class InputFieldTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* canvas = MakeCanvas();
    GameObject* root = Element(canvas, "field", {600, 100});
    root->AddComponent<engine::ui::Image>();
    text = Element(root, "text", {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<engine::ui::Text>();
    placeholder = Element(root, "placeholder", {0, 0}, {0, 0}, {0, 0}, {1, 1})->AddComponent<engine::ui::Text>();
    // At 700 right of the centre this box spans x 1610 to 1710, clear of the field's 660 to 1260,
    // so a click on it leaves the field.
    Box(canvas, "elsewhere", {100, 100}, {700, 0});
    field = root->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.Add(this, [this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add(this, [this](const std::string& s) { ended.push_back(s); });
  }
  static void Type(const std::string& utf8) {
    Input::AddText(utf8);
    Frames(1);
  }
  // Down and up get a frame of their own, so two presses of one key in a row count as two.
  static void Press(const char* key) {
    Input::SetKey(Input::KeyFromName(key), true);
    Frames(1);
    Input::SetKey(Input::KeyFromName(key), false);
    Frames(1);
  }

  InputField* field = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Text* placeholder = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndShowsInTheText) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->gameObject()->activeSelf());
  Click(kFieldCentre);
  EXPECT_TRUE(field->isFocused());
  Type("Ship");
  Type(" ahoy\n");  // a line break is not part of a one-line field
  EXPECT_EQ(field->text(), "Ship ahoy");
  EXPECT_EQ(text->text(), "Ship ahoy");
  EXPECT_FALSE(placeholder->gameObject()->activeSelf());
  EXPECT_THAT(changes, ElementsAre("Ship", "Ship ahoy"));
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
  field->SetCharacterLimit(4);
  Click(kFieldCentre);
  Type("Çé");
  // Two places are left, so ñ and ü go in and the rest is cut; the result is 4 characters in 8
  // bytes.
  Type("ñüß€");
  EXPECT_EQ(field->text(), "Çéñü");
  EXPECT_EQ(engine::ui::Utf8::Length(field->text()), 4u);
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
  Click(kFieldCentre);
  Type("aé€");
  Press("Backspace");
  EXPECT_EQ(field->text(), "aé");
  Press("Backspace");
  Press("Backspace");
  Press("Backspace");  // on an empty field: nothing
  EXPECT_EQ(field->text(), "");
  EXPECT_THAT(changes, ElementsAre("aé€", "aé", "a", ""));
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEdit) {
  Click(kFieldCentre);
  Type("North");
  Press("Return");
  EXPECT_FALSE(field->isFocused());
  // Return took the focus away, so this x is lost and the next edit continues from North.
  Type("x");
  Click(kFieldCentre);
  Type("ern");
  Click(kFieldCentre + engine::Vector2(700, 0));
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(ended, ElementsAre("North", "Northern"));
}

TEST_F(InputFieldTest, ACaretBlinksAfterTheTextWhileFocused) {
  Click(kFieldCentre);
  Type("Sea");
  GameObject* caret = text->transform()->Find("Caret")->gameObject();
  int shown = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Adds 1 for a frame with the caret on. A steady caret would give 60 and a hidden one 0, so
    // the bounds prove blinking without fixing its rate.
    shown += caret->activeSelf();
  }
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 50);
  Press("Return");
  EXPECT_FALSE(caret->activeSelf());
}

}  // namespace
