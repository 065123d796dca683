/*
 * Sends the player's progress to a cloud server and brings it back, reporting each stage through
 * one event. SaveDataOnCloud and LoadDataFromCloud announce Waiting, check the settings, and start
 * Login if no player id is held, or else their own coroutine. currentOperation remembers what was
 * asked, so a finished sign-in can resume it by calling the same entry method again. A refused
 * session leads through SignInAgain to one more round. lastFailure holds the text key of the
 * reason when something fails.
 */
#include "game/online/PlayFabManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/CloudDevice.h"
#include "game/online/CloudRecord.h"

REGISTER_COMPONENT(PlayFabManager);

namespace {

// Text-table keys of what the player is told when an operation fails.
constexpr const char* kNotSetUp = "CloudNotSetUp";
constexpr const char* kNoAnswer = "CloudNoAnswer";
constexpr const char* kCopyDamaged = "CloudCopyDamaged";

}  // namespace

// Returns null while there is no game manager. The component is added to the manager's own object
// on the first call and found there afterwards.
PlayFabManager* PlayFabManager::Get() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  if (auto* existing = manager->gameObject()->GetComponent<PlayFabManager>()) return existing;
  return manager->gameObject()->AddComponent<PlayFabManager>();
}

bool PlayFabManager::Configured(std::string& why) {
  const GameSettings& settings = GameSettings::Get();
  if (!settings.cloudSaveEnabled || settings.cloudSaveUrl.empty()) {
    why = "cloud save is not set up";
    return false;
  }
  return CloudClient::AllowedAddress(settings.cloudSaveUrl, why);
}

void PlayFabManager::TriggerCloudOperation(Operation operation, ResultOperation result) {
  // Waiting and Success wipe the last reason, while Fail keeps it. A caller reporting Fail
  // therefore has to set lastFailure first, or listeners would find it empty.
  if (result != ResultOperation::Fail) lastFailure.clear();
  onCloudOperation.Invoke(operation, result);
}

CloudClient PlayFabManager::Client() const {
  // The limit stays between 0.1 and 60 seconds: a setting of 0 becomes 0.1 and 300 becomes 60.
  const GameSettings& settings = GameSettings::Get();
  // Never without a limit: a call that may wait forever would leave the popup waiting forever.
  return CloudClient(settings.cloudSaveUrl, std::clamp(settings.cloudTimeoutSeconds, 0.1f, 60.f));
}

bool PlayFabManager::Ready(Operation operation) {
  std::string why;
  if (Configured(why)) return true;
  engine::Log::Warning("Cloud save is off: " + why);
  lastFailure = kNotSetUp;
  TriggerCloudOperation(operation, ResultOperation::Fail);
  return false;
}

void PlayFabManager::Succeed(Operation operation, const std::string& logLine) {
  // The operation is over, so the next one may sign in again once if its session is refused.
  signedInAgain_ = false;
  TriggerCloudOperation(operation, ResultOperation::Success);
  engine::Log::Info(logLine);
}

void PlayFabManager::Fail(Operation operation, const std::string& logLine, const std::string& reason) {
  signedInAgain_ = false;
  engine::Log::Error(logLine);
  engine::Log::Error(reason);
  // A more exact reason set by the caller, such as kCopyDamaged in Load, is kept.
  if (lastFailure.empty()) lastFailure = kNoAnswer;
  TriggerCloudOperation(operation, ResultOperation::Fail);
}

void PlayFabManager::SaveDataOnCloud() {
  // Sent before the settings are checked, so listeners see Waiting first even if Fail follows at
  // once. This method runs again after a sign-in, so one request can announce Waiting twice.
  TriggerCloudOperation(Operation::Save, ResultOperation::Waiting);
  // Has to be set before Login starts, since LoginFacebookSucces reads it to choose what to
  // resume.
  currentOperation = Operation::Save;
  if (!Ready(Operation::Save)) return;
  if (playFabID.empty()) {
    StartCoroutine(Login());
    return;
  }
  StartCoroutine(Save());
}

void PlayFabManager::LoadDataFromCloud() {
  TriggerCloudOperation(Operation::Load, ResultOperation::Waiting);
  currentOperation = Operation::Load;
  if (!Ready(Operation::Load)) return;
  if (playFabID.empty()) {
    StartCoroutine(Login());
    return;
  }
  StartCoroutine(Load());
}

// Both session fields are filled before the operation resumes: with playFabID still empty, the
// entry method would go back to Login instead of sending the request.
void PlayFabManager::LoginFacebookSucces(const CloudClient::Session& result) {
  playFabID = result.playerId;
  sessionToken_ = result.token;
  if (currentOperation == Operation::Load)
    LoadDataFromCloud();
  else
    SaveDataOnCloud();
}

void PlayFabManager::LoginFacebookFail(const std::string& error) {
  signedInAgain_ = false;
  engine::Log::Error("CLOUD LOGIN FAILED");
  engine::Log::Error(error);
  lastFailure = kNoAnswer;
  // Reported under Login and not under the save or load that needed it, so listeners have to
  // handle that operation too.
  TriggerCloudOperation(Operation::Login, ResultOperation::Fail);
}

bool PlayFabManager::SignInAgain(const engine::WebRequest& answer) {
  // Only 401, the HTTP status for missing or refused credentials, leads to a new sign-in. A second
  // 401 before the operation ends returns false, and the caller then reports the failure; without
  // the flag the two could go round endlessly.
  if (answer.responseCode() != 401 || signedInAgain_) return false;
  signedInAgain_ = true;
  playFabID.clear();
  sessionToken_.clear();
  StartCoroutine(Login());
  return true;
}

engine::Routine PlayFabManager::Login() {
  // Two taps while signing in make one sign-in; its result serves the latest operation.
  if (signingIn_) co_return;
  signingIn_ = true;
  const auto answer = Client().SignIn(CloudDevice::Secret());
  co_await answer->Wait();
  // Lowered before the result is handled, so that a listener that asks for a new operation at once
  // can start a sign-in of its own.
  signingIn_ = false;
  std::string error;
  if (const std::optional<CloudClient::Session> session = CloudClient::ReadSignIn(*answer, error))
    LoginFacebookSucces(*session);
  else
    LoginFacebookFail(error);
}

engine::Routine PlayFabManager::Save() {
  std::string error;
  // Encoded before any request is made, so progress that can't be encoded leaves the cloud copy as
  // it was.
  const std::optional<std::string> value =
      CloudRecord::Encode(GameManager::Instance()->GameStatus()->GetUserSavedProperties(), error);
  if (!value) {
    Fail(Operation::Save, "SAVE ON CLOUD FAILLLLLLLLLLLL", error);
    co_return;
  }
  const auto answer = Client().UpdateUserData({playFabID, sessionToken_}, {{saveCloudFileName, *value}});
  co_await answer->Wait();
  if (answer->failed()) {
    // When SignInAgain returns true, this coroutine ends without reporting a result. The sign-in
    // starts a new Save, which encodes the progress afresh.
    if (!SignInAgain(*answer)) Fail(Operation::Save, "SAVE ON CLOUD FAILLLLLLLLLLLL", CloudClient::ErrorOf(*answer));
    co_return;
  }
  Succeed(Operation::Save, "SAVE ON CLOUD SUCCESSSSSSSS");
}

engine::Routine PlayFabManager::Load() {
  const auto answer = Client().GetUserData({playFabID, sessionToken_});
  co_await answer->Wait();
  std::string error;
  const std::optional<CloudClient::Entries> entries = CloudClient::ReadUserData(*answer, error);
  if (!entries) {
    if (!SignInAgain(*answer)) Fail(Operation::Load, "LOAD FROM CLOUD FAILLLLLLLLLLLLLL", error);
    co_return;
  }
  const auto saved = entries->find(saveCloudFileName);
  // An account without a saved copy counts as a success, and the progress in the game stays as it
  // is.
  if (saved == entries->end()) {
    engine::Log::Info("No user data available" + answer->text() + "   " + std::to_string(entries->size()));
  } else {
    const std::optional<SavedPlayerProperties> record = CloudRecord::Decode(saved->second, error);
    if (!record) {
      // A restore replaces the progress without asking, so only a whole record may do it.
      lastFailure = kCopyDamaged;
      Fail(Operation::Load, "LOAD FROM CLOUD FAILLLLLLLLLLLLLL", error);
      co_return;
    }
    GameManager::Instance()->GameStatus()->SetUserSavedProperties(*record);
  }
  Succeed(Operation::Load, "LOAD FROM CLOUD SUCCESSSSSSSS");
}

// Stands apart from save and load: it needs no sign-in and raises no cloud event. Missing setup is
// reported through onFailed before this method returns; otherwise the answer comes later through
// one of the two callbacks. Either callback may be empty.
void PlayFabManager::GetServerTime(std::function<void(const std::string&)> onFailed,
                                   std::function<void(std::chrono::system_clock::time_point)> onSuccess) {
  std::string why;
  if (!Configured(why)) {
    if (onFailed) onFailed(why);
    return;
  }
  StartCoroutine(ServerTime(std::move(onFailed), std::move(onSuccess)));
}

// The callbacks are taken by value so that the coroutine owns them while it waits. References
// could point to objects that are gone when the answer arrives.
engine::Routine PlayFabManager::ServerTime(std::function<void(const std::string&)> onFailed,
                                           std::function<void(std::chrono::system_clock::time_point)> onSuccess) {
  const auto answer = Client().GetTime();
  co_await answer->Wait();
  std::string error;
  if (const auto time = CloudClient::ReadTime(*answer, error)) {
    if (onSuccess) onSuccess(*time);
  } else if (onFailed) {
    onFailed(error);
  }
}
