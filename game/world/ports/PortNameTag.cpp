/*
 * Fills in a chart pin and its name label. SetPortInfo picks the label side, hides the others,
 * sets sprites, text and colour, fits the width and only then shows the label, remembering its
 * index for shownTag. It can be called again to change the name or side.
 */
#include "game/world/ports/PortNameTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EnumField.h"
#include "game/core/GeneralFunctions.h"
#include "game/screens/MyButton.h"
#include "game/text/UpperCase.h"

REGISTER_COMPONENT(PortNameTag);

void PortNameTag::TagAlignament::Fields(engine::FieldVisitor& v) {
  EnumField(v, "position", position);
  v.Field("tagImage", tagImage);
  v.Field("portNameText", portNameText);
}

void PortNameTag::Fields(engine::FieldVisitor& v) {
  v.Field("tagAlignament", tagAlignament);
  v.Field("pinImage", pinImage);
  v.Field("labelPadding", labelPadding);
}

std::string PortNameTag::LabelText(std::string_view name) {
  // Spaces go in first, since upper case would erase the capitals that mark where words begin.
  return ToUpperCase(GeneralFunctions::AddSpaceInString(name));
}

// Only sides with an image count, so callers may use tagImage unchecked; the text may still be
// missing. Null means that no side has an image.
PortNameTag::TagAlignament* PortNameTag::TagFor(Position pos) {
  for (TagAlignament& tag : tagAlignament)
    if (tag.position == pos && tag.tagImage) return &tag;
  // A pin authored without that side still shows its name.
  for (TagAlignament& tag : tagAlignament)
    if (tag.tagImage) return &tag;
  return nullptr;
}

const PortNameTag::TagAlignament* PortNameTag::shownTag() const {
  // The index is checked against the current size because tagAlignament is public and may have
  // changed since.
  return shown_ >= 0 && shown_ < int(tagAlignament.size()) ? &tagAlignament[size_t(shown_)] : nullptr;
}

void PortNameTag::SetPortInfo(const std::string& name, Position pos, const std::string& pinSprite,
                              const std::string& tagSprite, const engine::Color& textColor, bool button) {
  TagAlignament* tag = TagFor(pos);
  // Leaves before anything is touched, so an earlier label and shown_ stay as they were.
  if (!tag) {
    engine::Log::Error("Pin '" + gameObject()->name() + "' has no label to show '" + name + "' on.");
    return;
  }
  for (TagAlignament& other : tagAlignament)
    if (other.tagImage && &other != tag) other.tagImage->gameObject()->SetActive(false);
  if (button) MakeButton(*tag, name);
  tag->tagImage->SetSprite(tagSprite);
  SetPinImage(pinSprite);
  if (auto* text = tag->portNameText.get()) {
    text->SetColor(textColor);
    text->SetText(LabelText(name));
  }
  // Must follow SetText, as the width is measured from the new name.
  FitLabel(*tag);
  tag->tagImage->gameObject()->SetActive(true);
  shown_ = int(tag - tagAlignament.data());
}

void PortNameTag::MakeButton(TagAlignament& tag, const std::string& name) {
  engine::GameObject* label = tag.tagImage->gameObject();
  auto* press = label->GetComponent<MyButton>();
  // Reuses a button that is already there, so repeated calls don't stack several on one label.
  if (!press) press = label->AddComponent<MyButton>();
  press->SetTargetGraphic(tag.tagImage.get());
  tag.tagImage->SetRaycastTarget(true);
  label->SetName(name);
}

void PortNameTag::FitLabel(const TagAlignament& tag) {
  auto* text = tag.portNameText.get();
  auto* rect = tag.tagImage->GetComponent<engine::ui::RectTransform>();
  if (!text || !rect) return;
  const float width = text->PreferredSize().x;
  // Without a font there is nothing to measure; the authored size stays.
  if (width <= 0) return;
  // Padding counts on both sides: a name 100 wide gets a label of 136 with the default 18.
  rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, width + 2 * labelPadding);
}

void PortNameTag::SetPinImage(const std::string& sprite) {
  auto* pin = pinImage.get();
  if (pin && pin->spriteKey() != sprite) pin->SetSprite(sprite);
}
