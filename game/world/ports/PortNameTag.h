#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/world/ports/Position.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A place on a chart: the pin and its name label, drawn on one of three sides of it.
// As a button, the label reports the place's name when tapped.
class PortNameTag : public engine::Component {
 public:
  // One label side: its background and its text.
  struct TagAlignament {
    Position position = Position::Left;
    engine::Ref<engine::ui::Image> tagImage;
    engine::Ref<engine::ui::Text> portNameText;
    void Fields(engine::FieldVisitor& v);
  };

  std::vector<TagAlignament> tagAlignament;
  engine::Ref<engine::ui::Image> pinImage;
  // Room around the name inside its label, canvas units.
  float labelPadding = 18;

  void SetPortInfo(const std::string& name, Position pos, const std::string& pinSprite, const std::string& tagSprite,
                   const engine::Color& textColor, bool button);
  void SetPinImage(const std::string& sprite);
  // The label's text for a place name: "TelAviv" reads "TEL AVIV".
  static std::string LabelText(std::string_view name);
  // The label side in use, or null before SetPortInfo.
  const TagAlignament* shownTag() const;

  void Fields(engine::FieldVisitor& v) override;

 private:
  TagAlignament* TagFor(Position pos);
  void FitLabel(const TagAlignament& tag);
  void MakeButton(TagAlignament& tag, const std::string& name);

  int shown_ = -1;
};
