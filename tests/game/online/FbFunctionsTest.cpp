/*
 * Checks the social layer's start-up line, its error report and the lifetime of its single
 * instances. The message text and the error event are static, so they are reached without an
 * instance.
 */
#include <gtest/gtest.h>

#include "game/online/CustomNotificationManager.h"
#include "game/online/FbEvents.h"
#include "game/online/FbFunctions.h"
#include "support/GameFixture.h"

namespace {

class SocialLayer : public GameFixture {};

TEST_F(SocialLayer, StartUpWritesTheInitLine) {
  Boot();
  EXPECT_EQ(FbFunctions::logMessage, "\nFB.Init started");
}

TEST_F(SocialLayer, AnErrorIsLoggedAndRaised) {
  std::vector<std::string> raised;
  // The event outlives the test and the handler refers to a local list, so it is removed again
  // below.
  FbEvents::onErrorMessage.Add(this, [&](const std::string& message) { raised.push_back(message); });
  FbFunctions::Instance()->ErrorOccured("no network");
  FbEvents::onErrorMessage.RemoveAll(this);

  EXPECT_EQ(raised, std::vector<std::string>{"no network"});
  EXPECT_EQ(FbFunctions::logMessage, "\nLogin Error-> Remove events\n");
}

TEST_F(SocialLayer, InstancesAreCreatedOnceAndSurviveSceneLoads) {
  FbFunctions* social = FbFunctions::Instance();
  CustomNotificationManager* notifications = CustomNotificationManager::Instance();
  // Loading a scene would normally destroy its objects; the same pointers afterwards show that
  // these two are kept.
  engine::SceneManager::LoadSceneNow("Harbor");

  EXPECT_EQ(FbFunctions::Instance(), social);
  EXPECT_EQ(CustomNotificationManager::Instance(), notifications);
  EXPECT_NE(engine::GameObject::Find("FacebookObject"), nullptr);
  EXPECT_NE(engine::GameObject::Find("NotificationManager"), nullptr);
}

}  // namespace
