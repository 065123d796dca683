/*
 * Keeps one lasting object for the social layer, adds progress lines to a shared log text and
 * passes errors on through FbEvents.
 */
#include "game/online/FbFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/online/FbEvents.h"

REGISTER_COMPONENT(FbFunctions);

FbFunctions* FbFunctions::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("FacebookObject");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<FbFunctions>();
  }
  return instance.get();
}

void FbFunctions::CallFBInit() { logMessage += "\nFB.Init started"; }

void FbFunctions::OnInitComplete() {
  fbIsInit = true;
  engine::Log::Info("INIT COMPLETTTTTTTTTTTTTT");
}

void FbFunctions::ErrorOccured(const std::string& message) {
  // The log text is static and gets longer with each error; the listeners receive just the message
  // itself.
  logMessage += "\nLogin Error-> Remove events\n";
  FbEvents::errorMessage(message);
}
