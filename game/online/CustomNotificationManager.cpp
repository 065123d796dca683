/*
 * Creates the notification object on the first request and hands it out again on later ones, so no
 * scene has to contain it.
 */
#include "game/online/CustomNotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(CustomNotificationManager);

CustomNotificationManager* CustomNotificationManager::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("NotificationManager");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<CustomNotificationManager>();
  }
  return instance.get();
}
