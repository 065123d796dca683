#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
struct Sprite;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The picture just taken, with discard, save and share (handled by the driving
// interface). Made hidden; shown once a capture is on disk.
class ShareScreenshot : public engine::Component {
 public:
  // The largest picture the preview shows, and the mount around it (canvas units).
  static constexpr engine::Vector2 maxPicture{1328, 748};
  static constexpr float pictureMargin = 16;

  engine::Ref<engine::ui::Image> displayImage;
  engine::Ref<engine::ui::Text> shareText, saveText, discardText;

  // Made hidden under the driving interface; null, logged, without the template.
  static ShareScreenshot* Instantiate(engine::Transform* drivingInterface);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  // Reads the picture back from disk; false, logged, when it is not a picture.
  bool SetImageFromFile(const std::string& file);

 private:
  static void FitMount(const engine::ui::Image& image, const engine::Sprite& sprite);
};
