/*
 * Turns a sprite, or the lack of one, into a mesh for the painter. Paint resolves the sprite,
 * Build chooses the ImageGeometry routine for the image type, and the mesh goes out with the
 * sprite's picture. A sprite comes either from a key, resolved in sprite(), or from direct
 * assignment, and the latest of the two setters wins.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Image);

namespace {

constexpr std::array<std::string_view, 3> kTypeNames = {"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 3> kFillMethodNames = {"Horizontal", "Vertical", "Radial360"};

// Converts the sprite's pixel area to fractions of its picture: origin (64, 0) and size (32, 32)
// in a 128 by 64 picture give (0.5, 0) to (0.75, 0.5). The early return also avoids dividing by a
// zero dimension.
UvRect UvOf(const Sprite* sprite) {
  if (!sprite || !sprite->image || sprite->image->width <= 0 || sprite->image->height <= 0) return {};
  const Vector2 picture(sprite->image->width, sprite->image->height);
  return {sprite->origin / picture, (sprite->origin + sprite->size) / picture};
}

}  // namespace

void Image::SetSprite(const std::string& key) {
  spriteKey_ = key;
  // sprite() skips an empty key, so the old sprite has to be dropped here.
  if (key.empty()) SetSprite(std::shared_ptr<Sprite>());
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  spriteKey_.clear();
  // Forgetting the loaded key as well makes a later return to that same key load again instead of
  // keeping this sprite.
  loadedKey_.clear();
  sprite_ = std::move(sprite);
}

std::shared_ptr<Sprite> Image::sprite() const {
  // Loaded on first use, so a key set by a template or by code takes effect alike.
  if (!spriteKey_.empty() && loadedKey_ != spriteKey_) {
    // Noted whatever Load returns, so a key that yields no sprite is not tried again on every
    // call.
    loadedKey_ = spriteKey_;
    sprite_ = SpriteLibrary::Load(spriteKey_);
  }
  return sprite_;
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetHollow(float share) { hollow_ = Mathf::Clamp01(share); }

Rect Image::AspectFitted(const Rect& rect, const Sprite& sprite) const {
  if (sprite.size.x <= 0 || sprite.size.y <= 0 || rect.width() <= 0 || rect.height() <= 0) return rect;
  const float aspect = sprite.size.x / sprite.size.y;
  Vector2 size = rect.size();
  // For a 200 by 100 sprite (aspect 2), a 300 by 100 rectangle narrows to 200 wide, while a 300 by
  // 300 one drops to 150 high.
  if (size.x / size.y > aspect)
    size.x = size.y * aspect;
  else
    size.y = size.x / aspect;
  // Shrink toward the pivot (the origin of the element's space).
  const Vector2 pivot = -rect.min / rect.size();
  // The spare space is split by the pivot: x from -150 to 150 fitted to width 200 starts at -150 +
  // 100 * 0.5 = -100.
  const Vector2 min = rect.min + (rect.size() - size) * pivot;
  return {min, min + size};
}

void Image::Build(UIMesh& mesh, const Rect& rect, const Sprite* sprite) const {
  const Color color = DrawColor();
  const UvRect uv = UvOf(sprite);
  // Sliced images fill the whole rectangle whatever preserveAspect_ says.
  const Rect fitted = preserveAspect_ && sprite && type_ != Type::Sliced ? AspectFitted(rect, *sprite) : rect;
  switch (type_) {
    case Type::Simple:
      if (!sprite) return ImageGeometry::Simple(mesh, fitted, uv, color);
    {
      SpriteShape shape = SpriteShape::Of(*sprite);
      // The larger hole wins, so hollow_ can widen the sprite's own clear middle but not shrink
      // it.
      shape.clearInside = std::max(shape.clearInside, hollow_);
      return ImageGeometry::Trimmed(mesh, fitted, uv, shape, color);
    }
    case Type::Sliced: {
      const Vector4 border = SpriteLibrary::BorderOf(sprite);
      if (!sprite || border == Vector4(0)) return ImageGeometry::Simple(mesh, rect, uv, color);
      const Vector2 picture(sprite->image->width, sprite->image->height);
      // Borders are left, bottom, right, top. The uv borders ignore the multiplier: 24 pixels of a
      // 96 pixel picture stay 0.25, while a multiplier of 0.5 draws them 12 wide.
      const Vector4 uvBorder{border.x / picture.x, border.y / picture.y, border.z / picture.x, border.w / picture.y};
      // An outline's middle is clear: drawing it would blend nothing.
      const bool centre = fillCenter_ && !SpriteShape::Of(*sprite).ClearsCentreOf(border, sprite->size);
      return ImageGeometry::Sliced(mesh, rect, uv, border * pixelsPerUnitMultiplier_, uvBorder, centre, color);
    }
    case Type::Filled:
      return ImageGeometry::Filled(mesh, fitted, uv, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, color);
  }
}

void Image::Paint(UIPainter& painter, const Rect& rect) {
  const std::shared_ptr<Sprite> s = sprite();
  UIMesh mesh;
  Build(mesh, rect, s.get());
  painter.Triangles(std::move(mesh.vertices), mesh.indices, s ? s->image : nullptr);
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  // Only the key is visited; a sprite assigned directly leaves it empty.
  v.Field("sprite", spriteKey_);
  // "type" names the component in templates, so the image kind goes by another name.
  EnumField(v, "imageType", type_, kTypeNames);
  EnumField(v, "fillMethod", fillMethod_, kFillMethodNames);
  v.Field("fillAmount", fillAmount_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("fillCenter", fillCenter_);
  v.Field("preserveAspect", preserveAspect_);
  v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
  v.Field("hollow", hollow_);
  // The visitor gets the fields themselves, bypassing the setters, so their 0 to 1 range is
  // restored here.
  fillAmount_ = Mathf::Clamp01(fillAmount_);
  hollow_ = Mathf::Clamp01(hollow_);
}

}  // namespace engine::ui
