#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/save/SavedProperties.h"
#include "game/missions/MissionOffers.h"
#include "game/screens/GenericPopup.h"

namespace engine {
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// The job board of a port: a row of job cards, drawn when the ship sails into the
// port's mission marker with no job running. A card of the ship's category starts
// the job; one of another category leads to a ship change.
class SelectMissionPopup : public GenericPopup {
 public:
  int maxNumberOfMission = 5;
  std::vector<MissionOffers::Place> portsList;
  std::string currentPort;
  bool isOilRig = false;
  int percentToChangeMission = MissionOffers::percentToChangeMission;
  // The row of cards in its scroll view, and the template every card is made from.
  engine::Ref<engine::ui::RectTransform> missionHolder;
  engine::Ref<engine::ui::RectTransform> viewport;
  std::string missionElement = "Popups/MissionCard";
  float cardWidth = 300, spacing = 24, leftInset = 32;
  engine::Ref<engine::ui::Text> jobsText, portText;
  engine::Ref<engine::GameObject> closeButton;
  // Shown when a job needs a ship that can't be changed to from here.
  engine::Ref<engine::GameObject> notice;
  engine::Ref<engine::ui::Text> noticeText;
  // The key to the cards' place markers: round for a port, square for an oil rig.
  engine::Ref<engine::ui::Text> portKeyText, rigKeyText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void PerformClickActionsPopup(engine::GameObject* button, int id) override;
  void BackButtonPresssed() override;

  void SelectMission(const MissionInfo& offer);
  int shownCards() const { return int(cards_.size()); }

 private:
  void FindPlaces();
  engine::Vector3 ShipPosition() const;
  void ShowMissions(const std::vector<MissionInfo>& offers);
  void FitRow(int count);
  void AcceptMission(const MissionInfo& offer);
  void AskForShipChange(const MissionInfo& offer);

  std::vector<engine::Ref<engine::GameObject>> cards_;
};
