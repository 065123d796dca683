#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

// A sprite or a plain colour filling the element's rectangle: whole (Simple),
// 9-sliced with the sprite's border (Sliced), or partly filled (Filled) for bars and
// radial gauges. Templates name the sprite by key ("gen:rounded?radius=24" or a
// picture path); no sprite draws the plain colour.
class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  const std::string& spriteKey() const { return spriteKey_; }
  void SetSprite(const std::string& key);
  void SetSprite(std::shared_ptr<Sprite> sprite);
  std::shared_ptr<Sprite> sprite() const;

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // Share of a simple image's half size, about its middle, left undrawn under an opaque face.
  float hollow() const { return hollow_; }
  void SetHollow(float share);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  void Paint(UIPainter& painter, const Rect& rect) override;
  void Fields(FieldVisitor& v) override;

 private:
  void Build(UIMesh& mesh, const Rect& rect, const Sprite* sprite) const;
  Rect AspectFitted(const Rect& rect, const Sprite& sprite) const;

  std::string spriteKey_;
  mutable std::shared_ptr<Sprite> sprite_;
  mutable std::string loadedKey_;  // the key sprite_ was loaded for
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1;
  float hollow_ = 0;
};

}  // namespace engine::ui
