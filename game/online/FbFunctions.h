#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/FbUser.h"

// The social-network layer. It makes no network calls: it keeps a log text and
// raises the error event.
class FbFunctions : public engine::Component {
 public:
  static inline std::string logMessage;
  std::vector<FbUser> userFriends;
  FbUser userInfo;
  std::vector<std::string> readPermisions = {"email,public_profile"};
  std::vector<std::string> publishPermisions = {"publish_actions"};
  int scoreToSubmit = 0;
  bool fbIsInit = false;
  std::function<void()> onLoginComplete, onLoginFailed, onShareComplete, onUserInfo, onFriendsInfo, onScoreSubmitted;

  // The persistent "FacebookObject", created on first use.
  static FbFunctions* Instance();
  void CallFBInit();
  void OnInitComplete();
  void ErrorOccured(const std::string& message);
  void ActivateApp() {}

 private:
  static inline engine::Ref<FbFunctions> instance;
};
