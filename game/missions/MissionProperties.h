#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/save/SavedProperties.h"
#include "game/missions/MissionSprite.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One card of the job board: where the job goes, how far, what it carries and pays,
// in the colours of the ship category it needs. The whole card is the button.
class MissionProperties : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> destinationText, distanceText, prizeText, cargoText, selectText;
  std::vector<MissionSprite> missionSprite;
  engine::Ref<engine::ui::Image> missionBgImage, cargoImage, distanceImage;
  std::string portSprite, rigOilSprite;
  // The cargo glyph, and the badge of a job that needs another ship.
  engine::Ref<engine::ui::Text> cargoIconText, changeShipText;
  engine::Ref<engine::GameObject> changeShipBadge;

  void Fields(engine::FieldVisitor& v) override;
  // `shipCategory`: the category of the ship the player sails now.
  void Initialize(const MissionInfo& info, BoatCategory shipCategory);
  const MissionInfo& GetMissionInfo() const { return missionInfo; }

 private:
  const MissionSprite* SpriteFor(BoatCategory category) const;

  MissionInfo missionInfo;
};
