/*
 * Starts one cloud save or load when the popup opens and turns the reported steps into a title, a
 * state line and a reason line. Start subscribes to the manager's event and then hands over the
 * work; nothing here polls, and CloudOperation redraws the texts from the arguments of the report
 * and the shared lastFailure.
 */
#include "game/online/SaveLoadCloudPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/PlayFabManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(SaveLoadCloudPopup);

void SaveLoadCloudPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titlePopup", titlePopup);
  v.Field("stateText", stateText);
  v.Field("reasonText", reasonText);
  v.Field("closeButton", closeButton);
}

void SaveLoadCloudPopup::Start() {
  GenericPopup::Start();
  // Subscribed before the operation starts, so that a report raised inside the call itself still
  // reaches the popup.
  PlayFabManager::onCloudOperation.Add(this, &SaveLoadCloudPopup::CloudOperation);
  PlayFabManager* cloud = PlayFabManager::Get();
  if (!cloud) return;
  // Any stored choice other than Load runs a save.
  if (GameStatus()->saveLoadCloudOperation == Operation::Load)
    cloud->LoadDataFromCloud();
  else
    cloud->SaveDataOnCloud();
}

void SaveLoadCloudPopup::OnDestroy() {
  // The event is static and outlives the popup, so the handler must come off here.
  PlayFabManager::onCloudOperation.Remove(this, &SaveLoadCloudPopup::CloudOperation);
  GenericPopup::OnDestroy();
}

void SaveLoadCloudPopup::CloudOperation(Operation operation, ResultOperation result) {
  if (auto* button = closeButton.get()) button->SetInteractable(result != ResultOperation::Waiting);
  switch (operation) {
    case Operation::Save:
      SetText(titlePopup, TextLoaderManager::Upper(TextIds::Save) + " " + TextLoaderManager::Upper(TextIds::Game));
      break;
    case Operation::Load:
      SetText(titlePopup, TextLoaderManager::Upper(TextIds::Load) + " " + TextLoaderManager::Upper(TextIds::Game));
      break;
    // Signing in is reported as an operation of its own, so the title can change while a save or
    // load is under way.
    case Operation::Login: SetText(titlePopup, TextLoaderManager::Upper(TextIds::Login)); break;
  }
  switch (result) {
    case ResultOperation::Waiting: SetText(stateText, TextLoaderManager::Upper(TextIds::Waiting) + "..."); break;
    case ResultOperation::Success: SetText(stateText, TextLoaderManager::Upper(TextIds::Successful)); break;
    case ResultOperation::Fail: SetText(stateText, TextLoaderManager::Upper(TextIds::Failed)); break;
  }
  const std::string& reason = PlayFabManager::lastFailure;
  // The reason is looked up as a text id; any other result clears the line.
  SetText(reasonText, result == ResultOperation::Fail && !reason.empty() ? TextLoaderManager::GetText(reason, false) : "");
}

void SaveLoadCloudPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  if (button->name() == "CloseButton") AssetsLoader()->Load("ParentPopup", nullptr);
}
