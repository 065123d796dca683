/*
 * Keeps one line of editable text and mirrors it into a text component, a placeholder and a caret
 * object. Typing, the setters and a new limit go through Change, which cuts the text and then has
 * ShowText refresh all three. Focus gates the work of each frame: while focused_ is set, Update
 * advances the blink clock, takes the typing and places the caret. Activating and deactivating
 * test focused_ first, so text input is not started or stopped twice in a row.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/TextInput.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

REGISTER_COMPONENT(InputField);

namespace {

// Typed text without control characters (line breaks, tabs): the field is one line.
std::string Printable(const std::string& typed) {
  // The filter looks at whole code points, so multi-byte characters survive intact: "a", tab, "b",
  // newline becomes "ab".
  std::string out;
  for (char32_t c : Utf8::Decode(typed))
    if (c >= 0x20 && c != 0x7F) Utf8::Append(out, c);
  return out;
}

}  // namespace

std::string InputField::Limited(const std::string& text) const {
  return characterLimit_ > 0 ? Utf8::Truncate(text, size_t(characterLimit_)) : text;
}

void InputField::Change(const std::string& text, bool notify) {
  // The cut comes before the comparison, so typing into a full field is no change: with limit 3
  // and "abc", "abcd" is cut back to "abc" and no event is raised. The copy also lets
  // SetCharacterLimit pass text_ itself.
  const std::string limited = Limited(text);
  if (limited == text_) return;
  text_ = limited;
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Change(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Change(text, false); }

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, which lifts the limit. Setting the present text again applies the
  // new limit and raises the event if that shortened it.
  characterLimit_ = std::max(0, limit);
  SetText(text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = Ref<Text>(text);
  ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Ref<Graphic>(placeholder);
  ShowText();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  // Set before the calls that follow, so a nested activation returns at once. The clock at 0
  // starts the caret in its visible half.
  focused_ = true;
  blinkClock_ = 0;
  TextInput::Start();
  EventSystem::Get().SetSelected(gameObject());
  ShowText();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so if dropping the selection leads back here through OnDeselect, the second
  // call returns and onEndEdit is raised once. The selection is dropped only while it is still
  // this object, which leaves a newly selected one alone.
  focused_ = false;
  TextInput::Stop();
  if (EventSystem::Get().selected() == gameObject()) EventSystem::Get().SetSelected(nullptr);
  ShowText();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::TakeTyping() {
  std::string edited = text_;
  // Backspace acts before the characters of the same frame: "ab" with Backspace and "c" gives
  // "ac". Return is handled last, so onEndEdit receives those characters too.
  if (Input::GetKeyDown("Backspace")) Utf8::PopBack(edited);
  edited += Printable(Input::inputString());
  Change(edited, true);
  if (Input::GetKeyDown("Return")) DeactivateInputField();
}

void InputField::ShowText() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
  PlaceCaret();
}

// Made on first need as a child of the text, then found again through caret_. Both anchors sit in
// the text's bottom-left corner, so PlaceCaret can give positions measured from there.
GameObject* InputField::Caret() {
  if (GameObject* c = caret_.get()) return c;
  Text* text = textComponent_.get();
  if (!text) return nullptr;
  GameObject* caret = GameObject::Create("Caret", text->transform());
  auto* rt = caret->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  auto* image = caret->AddComponent<Image>();
  image->SetColor(caretColor_);
  image->SetRaycastTarget(false);
  caret_ = Ref<GameObject>(caret);
  return caret;
}

void InputField::PlaceCaret() {
  Text* text = textComponent_.get();
  // The fraction of the blink cycle decides: at 0.85 blinks per second a cycle lasts about 1.18 s
  // and the caret shows for the first half of it.
  const bool visible = focused_ && text && std::fmod(blinkClock_ * caretBlinkRate_, 1.0f) < 0.5f;
  if (!visible) {
    if (GameObject* c = caret_.get()) c->SetActive(false);
    return;
  }
  GameObject* caret = Caret();
  const Rect rect = RectTransform::Resolve(*text->gameObject()).rect;
  const TextLayoutResult& layout = text->LayoutFor(rect);
  const float size = text->FittedSize(rect);
  // The caret stands on the baseline after the last character, one line tall.
  const Vector2 bottom{rect.min.x + layout.end.x, rect.max.y + layout.end.y - size * 0.2f};
  auto* rt = caret->GetComponent<RectTransform>();
  rt->SetSizeDelta({caretWidth_, size * 1.1f});
  // The pivot is the caret's centre, hence half its width and half of 1.1 times the size. At size
  // 20 the caret is 22 tall, from 4 below the baseline to 18 above.
  rt->SetAnchoredPosition(bottom - rect.min + Vector2(caretWidth_ * 0.5f, size * 0.55f));
  caret->SetActive(true);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Fields writes text_ directly, past Change, so the limit is applied here, without an event.
  text_ = Limited(text_);
  ShowText();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // Losing interactability ends the edit before this frame's keys are taken.
  if (!IsInteractable()) return DeactivateInputField();
  blinkClock_ += Time::unscaledDeltaTime();
  TakeTyping();
  PlaceCaret();
}

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("text", text_);
  v.Field("characterLimit", characterLimit_);
  v.Field("textComponent", textComponent_);
  v.Field("placeholder", placeholder_);
  v.Field("caretBlinkRate", caretBlinkRate_);
  v.Field("caretWidth", caretWidth_);
  v.Field("caretColor", caretColor_);
}

}  // namespace engine::ui
