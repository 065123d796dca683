#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

// The viewfinder of the photo mode over the frozen voyage: back to the harbor, the next
// camera with its number, and the shutter. The driving interface handles its buttons;
// while it is up the driving widgets step aside so the picture shows the sea and the ship.
class MakeScreenshot : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> cameraNumberText, backText;

  // Made under the driving interface; null, logged, without the template.
  static MakeScreenshot* Instantiate(engine::Transform* drivingInterface);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void SetCameraNumberText(int nr);

 private:
  void HideDrivingWidgets();
};
