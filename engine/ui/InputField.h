#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// A one-line text entry. A click focuses it; while focused it takes the text typed
// (Input::inputString), Backspace removes the last character, Return ends the edit,
// as does pressing anything else. Its text shows in the text component with a
// blinking caret after it; the placeholder shows while the text is empty.
class InputField final : public Selectable {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; raises onValueChanged when the text changes.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool isFocused() const { return focused_; }
  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);
  void ActivateInputField();
  void DeactivateInputField();

  unsigned HandledEvents() const override { return Selectable::HandledEvents() | Click | Deselect; }
  void OnPointerClick(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  std::string Limited(const std::string& text) const;
  void Change(const std::string& text, bool notify);
  void TakeTyping();
  void ShowText();
  void PlaceCaret();
  GameObject* Caret();

  std::string text_;
  int characterLimit_ = 0;  // 0: no limit
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  float caretBlinkRate_ = 0.85f;  // blinks per second
  float caretWidth_ = 3;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  bool focused_ = false;
  float blinkClock_ = 0;
  Ref<GameObject> caret_;
};

}  // namespace engine::ui
