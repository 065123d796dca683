/*
 * Fills one job card from a job. Initialize keeps its own copy of the job, writes the texts,
 * dresses the card in the look that SpriteFor finds for the job's category, and shows a badge when
 * that category is not the ship's. Fields binds the widgets, sprite names and list of looks by
 * name.
 */
#include "game/missions/MissionProperties.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralFunctions.h"
#include "game/missions/NumberText.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(MissionProperties);

void MissionProperties::Fields(engine::FieldVisitor& v) {
  v.Field("destinationText", destinationText);
  v.Field("distanceText", distanceText);
  v.Field("prizeText", prizeText);
  v.Field("cargoText", cargoText);
  v.Field("selectText", selectText);
  v.Field("missionSprite", missionSprite);
  v.Field("missionBgImage", missionBgImage);
  v.Field("cargoImage", cargoImage);
  v.Field("distanceImage", distanceImage);
  v.Field("portSprite", portSprite);
  v.Field("rigOilSprite", rigOilSprite);
  v.Field("cargoIconText", cargoIconText);
  v.Field("changeShipText", changeShipText);
  v.Field("changeShipBadge", changeShipBadge);
}

// A linear search: if a category is listed twice, the first entry wins. The pointer leads into
// missionSprite and holds until that vector changes.
const MissionSprite* MissionProperties::SpriteFor(BoatCategory category) const {
  for (const MissionSprite& look : missionSprite)
    if (look.boatCategory == category) return &look;
  return nullptr;
}

void MissionProperties::Initialize(const MissionInfo& info, BoatCategory shipCategory) {
  missionInfo = info;
  SetText(destinationText, GeneralFunctions::AddSpaceInString(EnumName(info.portName)));
  SetText(distanceText, NumberText::Grouped(GeneralFunctions::GetDistance(info.distance)) +
                            GeneralFunctions::GetDistanceUnit());
  SetText(prizeText, NumberText::Grouped(info.prize));
  SetText(cargoText, NumberText::Grouped(info.cargo) + " " + GeneralFunctions::GetCargoUnit(info.category));
  SetText(selectText, TextLoaderManager::GetText(TextIds::Select, false));
  // Without a look for the category, the band, its colour, the cargo badge and the glyph stay as
  // they were.
  if (const MissionSprite* look = SpriteFor(info.category)) {
    if (auto* bg = missionBgImage.get()) {
      bg->SetSprite(look->missionBg);
      bg->SetColor(look->missionColor);
    }
    if (auto* cargo = cargoImage.get()) cargo->SetSprite(look->cargoSprite);
    SetText(cargoIconText, look->cargoIcon);
  }
  if (auto* pin = distanceImage.get()) pin->SetSprite(info.isOilRig ? rigOilSprite : portSprite);
  const bool otherShip = info.category != shipCategory;
  if (auto* badge = changeShipBadge.get()) badge->SetActive(otherShip);
  // No text is written when the ship fits, as the badge was switched off just above.
  if (otherShip) SetText(changeShipText, TextLoaderManager::GetText(TextIds::ChangeBoat, true));
  // Each card gets this same name, so the name cannot tell two jobs apart; GetMissionInfo can.
  gameObject()->SetName("PortButton");
}
