#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/enums/QualityLevel.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
class DayTimeLightProperties;

// The sea of a voyage: one water object chosen by graphics quality. The cheap one is
// carried along under the ship; the richer ones follow the view by themselves.
class WaterManager : public engine::Component {
 public:
  QualityLevel quality = QualityLevel::Medium;
  engine::Ref<engine::GameObject> waterPlane;
  engine::Ref<engine::MeshRenderer> waterMaterial;
  bool updateWaterPosition = false;
  // Every one of our water templates takes its horizon from the hour: none tints itself.
  bool updateWaterHorizonColor = false;
  engine::Ref<DayTimeLightProperties> dayTimeLightProperties;

  // The template path for a quality level; an unknown level reads as Medium.
  static std::string WaterTemplate(QualityLevel quality);

  void LoadWater(QualityLevel _quality);
  // Each physics tick of a running voyage, with the ship's position.
  void UpdateWater(const engine::Vector3& position);
  void SetWaterPosition(const engine::Vector3& position);
  void ShowWaterPlane(bool val);
  // Every sea of the loaded scenes takes this horizon: for a look-around with no voyage.
  static void TintHorizons(const engine::Color& horizon);
};
