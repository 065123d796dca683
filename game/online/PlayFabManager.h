#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/online/CloudClient.h"
#include "game/online/Operation.h"

// Cloud save: copies the player record to the marenostrum-cloud service and back. It
// signs in with this device's secret when an operation needs it and reports every
// step through onCloudOperation. Nothing waits on the network inside a frame; a
// service that is down, slow or talks nonsense ends the operation in Fail within the
// settings' timeout, leaving the local save as it was.
class PlayFabManager : public engine::Component {
 public:
  using CloudOperation = engine::Event<Operation, ResultOperation>;
  static inline CloudOperation onCloudOperation;
  // The reason the last operation failed, for the player; empty after a success.
  static inline std::string lastFailure;

  std::string saveCloudFileName = "GameSave";
  std::string playFabID;
  Operation currentOperation = Operation::Save;

  // The one on the GameManager object, added there when missing.
  static PlayFabManager* Get();
  // An address to use and the switch on, else the reason cloud save is off.
  static bool Configured(std::string& why);

  static void TriggerCloudOperation(Operation operation, ResultOperation result);
  void SaveDataOnCloud();
  void LoadDataFromCloud();
  void LoginFacebookSucces(const CloudClient::Session& result);
  void LoginFacebookFail(const std::string& error);
  // The service's clock, for timers a changed device clock must not cut short.
  void GetServerTime(std::function<void(const std::string& error)> onFailed,
                     std::function<void(std::chrono::system_clock::time_point)> onSuccess);

 private:
  CloudClient Client() const;
  // Stops the operation in Fail when cloud save is off; true when it may go on.
  bool Ready(Operation operation);
  void Succeed(Operation operation, const std::string& logLine);
  void Fail(Operation operation, const std::string& logLine, const std::string& reason);
  engine::Routine Login();
  engine::Routine Save();
  engine::Routine Load();
  engine::Routine ServerTime(std::function<void(const std::string&)> onFailed,
                             std::function<void(std::chrono::system_clock::time_point)> onSuccess);
  // A refused token means the session ended (it ran out, the service was moved): sign in
  // again and repeat the operation, once. False when the failure is of another kind.
  bool SignInAgain(const engine::WebRequest& answer);

  std::string sessionToken_;
  bool signingIn_ = false;
  bool signedInAgain_ = false;
};
