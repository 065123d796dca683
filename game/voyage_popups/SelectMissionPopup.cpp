/*
 * Builds a port's job board and acts on the card the player presses. Start gathers the places
 * first, because the oil rig flag, the check for an unreachable job, the generated offers and the
 * fallback ship position all read portsList; then it draws a card per offer and sizes the row to
 * fit. The offers live in the game status, so a list already there is shown again instead of being
 * drawn anew. A press goes through SelectMission, which either hands the job to the level and
 * closes, or records the wanted ship and loads the ship change popup.
 */
#include "game/voyage_popups/SelectMissionPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatusTracker.h"
#include "game/core/GeneralFunctions.h"
#include "game/missions/MissionProperties.h"
#include "game/missions/MissionValidator.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/voyage/LevelManager.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/SeaRoutes.h"

REGISTER_COMPONENT(SelectMissionPopup);

namespace {

constexpr const char* kChangeBoatPopup = "ChangeBoatPopup";

}  // namespace

void SelectMissionPopup::Fields(engine::FieldVisitor& v) {
  v.Field("missionHolder", missionHolder);
  v.Field("viewport", viewport);
  v.Field("missionElement", missionElement);
  v.Field("cardWidth", cardWidth);
  v.Field("spacing", spacing);
  v.Field("leftInset", leftInset);
  v.Field("jobsText", jobsText);
  v.Field("portText", portText);
  v.Field("closeButton", closeButton);
  v.Field("notice", notice);
  v.Field("noticeText", noticeText);
  v.Field("portKeyText", portKeyText);
  v.Field("rigKeyText", rigKeyText);
  v.Field("percentToChangeMission", percentToChangeMission);
}

void SelectMissionPopup::Start() {
  GenericPopup::Start();
  GameStatusTracker* status = GameStatus();
  // The player's first board can't be closed without taking a job.
  if (status->CanShow(ShowOneTime::CloseButtonSelectmission)) {
    status->MarkAsSeen(ShowOneTime::CloseButtonSelectmission);
    // The button's inactive state is also what BackButtonPresssed looks at, so this one call takes
    // away the back key as well.
    if (auto* close = closeButton.get()) close->SetActive(false);
  }
  maxNumberOfMission = MissionOffers::OfferCount(status->GetUserXPLevel());
  FindPlaces();
  currentPort = status->GetCurrentPort();
  // The status keeps the port as text, so the enum's name is compared with it. A port that is not
  // in the list leaves isOilRig false.
  const auto here = std::find_if(portsList.begin(), portsList.end(), [&](const MissionOffers::Place& p) {
    return EnumName(p.name) == currentPort;
  });
  isOilRig = here != portsList.end() && here->isOilRig;
  SetText(jobsText, TextLoaderManager::GetText(TextIds::Jobs, true));
  SetText(portText, GeneralFunctions::AddSpaceInString(currentPort));
  SetText(portKeyText, TextLoaderManager::GetText("PortMarker", true));
  SetText(rigKeyText, TextLoaderManager::GetText("OilRigMarker", true));
  if (auto* n = notice.get()) n->SetActive(false);

  std::vector<AllPorts> places;
  for (const MissionOffers::Place& place : portsList) places.push_back(place.name);
  // This runs before the offers are looked at, so whatever it changes in the status already counts
  // when the board decides whether to generate new ones.
  MissionValidator::CancelUnreachableJob(*status, places);
  if (status->missionInfo.empty()) {
    LevelManager* level = LevelManager::Instance();
    // A board without a level still gets offers: the ship then counts as lying at the current
    // port, and the tutorial flag is false.
    status->missionInfo = MissionOffers::Generate({.places = portsList,
                                                   .shipPosition = ShipPosition(),
                                                   .currentPort = currentPort,
                                                   .ship = status->SelectedBoat(),
                                                   .level = status->GetUserXPLevel(),
                                                   .tutorial = level && level->tutorialIsActive,
                                                   .seaRoutes = &SeaRoutes::Get()});
  }
  ShowMissions(status->missionInfo);
}

// Takes the places from the built sea when it has ports, otherwise from the authored settings; the
// two sources are never mixed.
void SelectMissionPopup::FindPlaces() {
  portsList.clear();
  LevelManager* level = LevelManager::Instance();
  if (PortsManager* ports = level ? level->GetPortsManager() : nullptr; ports && !ports->GetAllPorts().empty()) {
    // A place without a transform has no position to measure from and is skipped.
    for (const ReferencePoint& place : ports->GetAllPorts())
      if (place.transform) portsList.push_back({place.name, place.transform->position(), place.isOilRig});
    return;
  }
  // No sea built (a board opened on its own): the places as authored, on the map.
  const engine::Vector3 map = level ? level->GetMapPosition() : engine::Vector3{};
  // Authored positions are relative to the map: with the map at x = 100, a port authored at x = 20
  // lands at 120. Settings whose name is not an AllPorts value are dropped.
  for (const PortSettings& settings : PortProperties::Load().portList)
    if (auto name = ParseEnum<AllPorts>(settings.portName))
      portsList.push_back({*name, map + settings.portPosition.position, settings.oilRig});
}

// Prefers the live boat, then the current port's place, and ends at the origin if that port is not
// in portsList. It therefore needs both FindPlaces and currentPort to be done first.
engine::Vector3 SelectMissionPopup::ShipPosition() const {
  LevelManager* level = LevelManager::Instance();
  if (level && level->GetBoatTransform()) return level->GetBoatPosition();
  for (const MissionOffers::Place& place : portsList)
    if (EnumName(place.name) == currentPort) return place.position;
  return {};
}

void SelectMissionPopup::ShowMissions(const std::vector<MissionInfo>& offers) {
  // The old cards go before anything can fail, so a second call never adds to the row, and
  // shownCards is 0 when the template or the row is missing.
  for (auto& card : cards_) engine::Destroy(card.get());
  cards_.clear();
  auto original = engine::Resources::LoadTemplate(missionElement);
  auto* holder = missionHolder.get();
  if (!original || !holder) {
    engine::Log::Error("The job board has no card template '" + missionElement + "' or no row for it.");
    return;
  }
  const BoatCategory ship = GameStatus()->GetBoatCategory();
  for (const MissionInfo& offer : offers) {
    engine::GameObject* card = engine::Instantiate(*original, holder->transform());
    auto* properties = card ? card->GetComponent<MissionProperties>() : nullptr;
    if (!properties) {
      // Each card comes from the same template, so the next offer would fail in the same way and
      // the loop ends here.
      engine::Log::Error("'" + missionElement + "' has no MissionProperties; the job board shows no cards.");
      if (card) engine::Destroy(card);
      break;
    }
    card->SetActive(true);
    properties->Initialize(offer, ship);
    cards_.emplace_back(card);
  }
  FitRow(int(cards_.size()));
}

// Five cards at the default sizes need 300 * 5 + 2 * 32 + 24 * 4 = 1660, so in a view 1280 wide
// the row becomes 1660 and scrolls; two cards need 688 and the row stays at 1280. With no cards
// the row keeps its size.
void SelectMissionPopup::FitRow(int count) {
  auto* row = missionHolder.get();
  if (!row || count == 0) return;
  const float cards = cardWidth * float(count) + 2 * leftInset + spacing * float(count - 1);
  // Never narrower than the view: a short row is centred by its layout, a long one
  // starts at the left edge and scrolls.
  const float view = viewport ? viewport->width() : cards;
  row->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, std::max(cards, view));
  // Only x is reset, which undoes an earlier scroll; y stays as laid out.
  row->SetAnchoredPosition({0, row->anchoredPosition().y});
}

void SelectMissionPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "CloseButton") {
    ClosePopup(true, nullptr);
  } else if (button->name().find("PortButton") != std::string::npos) {
    if (auto* card = button->GetComponent<MissionProperties>()) SelectMission(card->GetMissionInfo());
  }
}

// A board with no close button assigned still lets the back key through.
void SelectMissionPopup::BackButtonPresssed() {
  // Where the close button is hidden the back key can't dismiss the board either.
  if (auto* close = closeButton.get(); close && !close->activeSelf()) return;
  GenericPopup::BackButtonPresssed();
}

void SelectMissionPopup::SelectMission(const MissionInfo& offer) {
  if (offer.category == GameStatus()->GetBoatCategory())
    AcceptMission(offer);
  else
    AskForShipChange(offer);
}

void SelectMissionPopup::AcceptMission(const MissionInfo& offer) {
  if (LevelManager* level = LevelManager::Instance()) level->TakeMission(offer);
  ClosePopup(true, nullptr);
}

void SelectMissionPopup::AskForShipChange(const MissionInfo& offer) {
  // Asking for the template first lets a missing popup end in the notice below instead of a failed
  // load.
  if (engine::Resources::HasTemplate(std::string("Popups/") + kChangeBoatPopup)) {
    // Both values are stored before the load, so they are in place by the time the popup starts.
    GameStatus()->boatCategoryMissing = offer.category;
    GameStatus()->missionCategoryMissing = offer;
    AssetsLoader()->Load(kChangeBoatPopup, nullptr);
    return;
  }
  // No ship change can be offered here yet: the board stays, and says why.
  engine::Log::Info("The job to " + std::string(EnumName(offer.portName)) + " needs a " +
                    std::string(EnumName(offer.category)) + " ship; there is no ChangeBoatPopup to change ship.");
  if (auto* n = notice.get()) n->SetActive(true);
  SetText(noticeText, TextLoaderManager::GetText(TextIds::InfoChangeBoat, false));
}
