/*
 * Ties the shared purchase flow of ServicePopup to the hull's life. RepairButton leads to the
 * inherited BuyPressed, and Level and Deliver read and restore the hull held by DamageManager.
 */
#include "game/voyage_popups/RepairPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "game/core/GameStatusTracker.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/ship/DamageManager.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(RepairPopup);

void RepairPopup::Fields(engine::FieldVisitor& v) {
  ServicePopup::Fields(v);
  v.Field("serviceText", serviceText);
  v.Field("damageText", damageText);
  v.Field("repairText", repairText);
  v.Field("priceToRepairText", priceToRepairText);
  v.Field("repairButton", repairButton);
  v.Field("damageBar", damageBar);
  v.Field("pricePerDamage", pricePerDamage);
}

void RepairPopup::Start() {
  SetText(serviceText, TextLoaderManager::Upper(TextIds::Repair));
  SetText(damageText, TextLoaderManager::Upper(TextIds::Damage));
  SetText(repairText, TextLoaderManager::Upper(TextIds::Repair));
  ServicePopup::Start();
}

// Reports life left, not damage taken, so a full reading means nothing to repair. False means no
// DamageManager, with both outputs left unset.
bool RepairPopup::Level(float& current, float& maximum) const {
  const DamageManager* hull = DamageManager::Instance();
  if (!hull) return false;
  current = hull->Life();
  maximum = hull->MaxLife();
  return true;
}

// Repairs first, then copies the resulting life into the status; the other order would store the
// value from before the repair.
void RepairPopup::Deliver(int units) {
  DamageManager* hull = DamageManager::Instance();
  if (!hull) return;
  hull->RepairBoat(float(units));
  GameStatus()->SetBoatLife(hull->Life());
}

void RepairPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "RepairButton")
    BuyPressed();
  else if (button->name() == "CloseButton")
    ClosePopup(true, nullptr);
}
