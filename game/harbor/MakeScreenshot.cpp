/*
 * Puts the photo mode's viewfinder under the driving interface, labels it, and clears the driving
 * widgets out of the picture. Instantiate makes it a child of that interface, and Start relies on
 * this to find the widgets beside it.
 */
#include "game/harbor/MakeScreenshot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(MakeScreenshot);

MakeScreenshot* MakeScreenshot::Instantiate(engine::Transform* drivingInterface) {
  auto panel = engine::Resources::LoadTemplate("Interfaces/MakeScreenshot");
  // Either a missing template or a missing parent ends here, so callers must be ready for null.
  if (!panel || !drivingInterface) {
    engine::Log::Error("The photo mode has no viewfinder: Interfaces/MakeScreenshot is missing.");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(*panel, drivingInterface);
  return made ? made->GetComponent<MakeScreenshot>() : nullptr;
}

void MakeScreenshot::Fields(engine::FieldVisitor& v) {
  v.Field("cameraNumberText", cameraNumberText);
  v.Field("backText", backText);
}

void MakeScreenshot::Start() {
  SetText(backText, TextLoaderManager::GetText("Harbor", true));
  HideDrivingWidgets();
}

void MakeScreenshot::SetCameraNumberText(int nr) {
  SetText(cameraNumberText, TextLoaderManager::GetText("Camera", true) + " " + std::to_string(nr));
}

// The levers, gauges and buttons would be in every picture; the message box stays, as it
// says where a kept picture went.
void MakeScreenshot::HideDrivingWidgets() {
  // The Hud is looked up under the viewfinder's own parent; without a parent or a Hud nothing is
  // hidden.
  engine::Transform* hud = transform()->parent() ? transform()->parent()->Find("Hud") : nullptr;
  if (!hud) return;
  // Switches off the Hud's direct children one by one rather than the Hud itself, which would take
  // the message box with it.
  for (int i = 0; i < hud->childCount(); ++i)
    if (engine::Transform* widget = hud->GetChild(i); widget->gameObject()->name() != "MessageArea")
      widget->gameObject()->SetActive(false);
}
