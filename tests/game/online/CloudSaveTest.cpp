/*
 * Plays saving to and loading from the cloud through the real popups, against the actual service
 * or a server that misbehaves, both on loopback threads of their own. A test points the settings
 * at a server with UseCloudAt, boots or restarts to the title, sets up progress with PlayABit and
 * lets RunCloudOperation press a button and run frames until a result shows. It then compares the
 * player's status, the local file and the log. The cloud address must be set before the boot, so
 * that the run starts with it.
 */
#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/ui/Button.h"
#include "game/core/save/SaveJson.h"
#include "game/online/CloudDevice.h"
#include "game/online/CloudPopup.h"
#include "game/online/PlayFabManager.h"
#include "game/online/SaveLoadCloudPopup.h"
#include "game/screens/ScreenFixture.h"
#include "game/text/TextLoaderManager.h"
#include "server/CloudService.h"
#include "server/SqliteStatement.h"
#include "server/SqliteStore.h"

namespace {

using WallClock = std::chrono::steady_clock;

// marenostrum-cloud on SQLite, in-process on a free loopback port.
struct LocalCloud {
  // The database lies inside the scratch folder, so the folder must be declared, and thereby
  // built, before the store.
  LocalCloud() : store(folder.path() + "/cloud.db") {
    CloudOptions options;
    // Port 0 lets the system choose a free port, which is known only after Bind; url() relies on
    // that.
    options.port = 0;
    options.threads = 2;
    service = std::make_unique<CloudService>(store, options);
    // If binding fails no thread is started, which is why the destructor asks whether there is one
    // to join.
    if (service->Bind()) serving = std::thread([this] { service->Listen(); });
  }
  ~LocalCloud() {
    // Stop makes Listen return, so the join can finish. The thread uses the service and has to end
    // before the members are destroyed.
    service->Stop();
    if (serving.joinable()) serving.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(service->port()); }

  // Members are destroyed in reverse order: the service goes before the store it works on, and the
  // store before the folder that holds its file.
  ScratchFolder folder;
  SqliteStore store;
  std::unique_ptr<CloudService> service;
  std::thread serving;
};

// A server that answers every call the way no cloud service does.
struct RogueServer {
  explicit RogueServer(std::function<void(httplib::Response&)> answer) {
    // The pattern matches every path, so whatever the game asks for gets the same answer.
    server.Get(".*", [answer](const httplib::Request&, httplib::Response& r) { answer(r); });
    server.Post(".*", [answer](const httplib::Request&, httplib::Response& r) { answer(r); });
    // Binding happens here and only the listening on the thread, so the port is known when the
    // constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
  }
  ~RogueServer() {
    server.stop();
    serving.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

  httplib::Server server;
  int port = 0;
  std::thread serving;
};

class CloudSave : public ScreenFixture {
 protected:
  // The short default limit keeps the fault tests quick; a server on the same machine answers well
  // within it.
  void UseCloudAt(const std::string& url, float timeoutSeconds = 0.3f) {
    data.Write("settings.json", "{\"cloudSaveUrl\": \"" + url + "\", \"cloudSaveEnabled\": true, " +
                                    "\"cloudTimeoutSeconds\": " + std::to_string(timeoutSeconds) + "}");
    GameSettings::Reload();
  }

  // A player some way into the game, saved to disk.
  void PlayABit(int coins) {
    Status().SetTotalCoins(coins);
    Status().SetTotalXP(4321);
    Status().SetJobsDone(3);
    Status().SaveGameStatus(true);
  }

  // Title -> cloud popup -> `button`; then plays until the operation ends or the wall
  // clock runs out, and gives the state shown. Frames run as fast as they can, so a
  // frame that waited on the network would stand out in `slowestFrame`.
  std::string RunCloudOperation(const char* button, double wallSeconds = 5) {
    OpenFromTitle("CloudSaveButton", "CloudPopup");
    // Failures come back as text that matches neither SUCCESSFUL nor FAILED, so the caller's
    // comparison fails and prints the cause.
    if (!Tap(button)) return "no usable " + std::string(button);
    const auto deadline = WallClock::now() + std::chrono::duration<double>(wallSeconds);
    while (WallClock::now() < deadline) {
      const auto start = WallClock::now();
      Frames(1);
      slowestFrame = std::max(slowestFrame, WallClock::now() - start);
      // The popup counts as finished only when its buttons work again and the text is neither
      // empty nor the waiting text; otherwise a state from the middle of the operation could be
      // taken for the result.
      if (auto* popup = Progress(); popup && popup->buttonsAreEnabled() && popup->stateText &&
          popup->stateText->text() != "WAITING..." && !popup->stateText->text().empty())
        return popup->stateText->text();
      // Gives the server threads time to run. The pause comes after the frame was measured, so it
      // does not count towards slowestFrame.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "still waiting";
  }
  // The next run of the game in the same data folder, played to its title screen.
  void RestartToTitle() {
    Restart();
    // FAIL returns from the enclosing function, which works only in one that returns void.
    if (!RunUntil([] { return Title() && Title()->buttonsAreEnabled(); }, 5)) FAIL() << "no title screen";
  }
  // Null while the progress popup is not on screen.
  static SaveLoadCloudPopup* Progress() { return engine::FindObjectOfType<SaveLoadCloudPopup>(); }
  static std::string PlayerJson() {
    std::string error;
    return SaveJson::ToJson(Status().GetUserSavedProperties(), error).value_or(error);
  }

  // The longest frame over all operations since the test last reset it.
  WallClock::duration slowestFrame{};
};

TEST_F(CloudSave, SaveThenLoadRestoresTheSavedRecordOverLaterProgress) {
  LocalCloud cloud;
  UseCloudAt(cloud.url());
  BootToTitle();
  PlayABit(777000);
  // The whole record as text, so the later comparison covers every field that is written and not
  // just the coins.
  const std::string saved = PlayerJson();
  ASSERT_EQ(RunCloudOperation("SaveGameButton"), "SUCCESSFUL");
  EXPECT_TRUE(Logged("SAVE ON CLOUD SUCCESSSSSSSS"));
  ASSERT_TRUE(Tap("CloseButton"));
  ASSERT_TRUE(WaitForTitleUsable());

  // Replaces the progress both in memory and on disk, so the old values can only come back from
  // the cloud.
  PlayABit(5);
  ASSERT_EQ(RunCloudOperation("LoadGameButton"), "SUCCESSFUL");
  EXPECT_TRUE(Logged("LOAD FROM CLOUD SUCCESSSSSSSS"));
  EXPECT_EQ(PlayerJson(), saved);
  // Saved at once, as a restore is.
  EXPECT_EQ(ReadPlayerFile().totalCoins, 777000);
  // The same device signed in once and stayed the same player.
  EXPECT_EQ(LoggedCount("CLOUD LOGIN FAILED"), 0);
  EXPECT_TRUE(data.Has(CloudDevice::fileName));
}

// The service forgot the session (moved to a new database, the session ran out): the
// game signs in again and the save goes through, without the player noticing.
TEST_F(CloudSave, ASessionTheServiceNoLongerKnowsSignsInAgainOnce) {
  LocalCloud cloud;
  UseCloudAt(cloud.url());
  BootToTitle();
  ASSERT_EQ(RunCloudOperation("SaveGameButton"), "SUCCESSFUL");
  Tap("CloseButton");
  ASSERT_TRUE(WaitForTitleUsable());
  // Opens the database file a second time beside the running service and removes the sessions,
  // while the player and the game's own session stay as they were.
  sqlite3* db = SqliteStatement::Open(cloud.folder.path() + "/cloud.db");
  SqliteStatement::Execute(db, "DELETE FROM sessions");
  sqlite3_close(db);
  PlayABit(2024);
  EXPECT_EQ(RunCloudOperation("SaveGameButton"), "SUCCESSFUL");
  // The refused first attempt must not be logged as a failed save, since the repeat goes through.
  EXPECT_EQ(LoggedCount("SAVE ON CLOUD FAILLLLLLLLLLLL"), 0);
}

TEST_F(CloudSave, LoadWithNothingSavedLogsNoUserDataAndChangesNothing) {
  LocalCloud cloud;
  UseCloudAt(cloud.url());
  BootToTitle();
  PlayABit(4242);
  const std::string before = data.Read("Player");
  // An empty cloud counts as success: the service answered, there was just nothing to load.
  ASSERT_EQ(RunCloudOperation("LoadGameButton"), "SUCCESSFUL");
  EXPECT_TRUE(Logged("No user data available"));
  EXPECT_EQ(Status().TotalCoins(), 4242);
  // Two more frames give a write put off to a later frame the chance to show itself.
  Frames(2);
  EXPECT_EQ(data.Read("Player"), before);
}

// Each fault ends in FAILED with the reason in words, the local save untouched, and no
// frame held up by the network.
TEST_F(CloudSave, AServiceThatIsDownSlowOrTalksNonsenseFailsWithinTheTimeout) {
  // Answers after 700 ms, past the 300 ms limit, and then only with an empty object that is no
  // valid reply.
  const auto slow = [](httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    r.set_content("{}", "application/json");
  };
  struct Case {
    const char* what;
    std::function<void(httplib::Response&)> answer;  // null: nothing listens
    // A limit of 0 must not hang the game: the operation still has to end in FAILED within the 4
    // seconds allowed below.
    float timeoutSeconds = 0.3f;
  } cases[] = {
      {"down", nullptr},
      {"slow", slow},
      {"slow, with no time limit set", slow, 0},
      {"garbage", [](httplib::Response& r) { r.set_content("<html>hello</html>", "text/html"); }},
      {"a server error", [](httplib::Response& r) { r.status = 500; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<RogueServer> rogue;
    // Nothing is expected to listen on port 1, so without a rogue server the connection fails.
    std::string url = "http://127.0.0.1:1";
    if (c.answer) {
      rogue = std::make_unique<RogueServer>(c.answer);
      url = rogue->url();
    }
    UseCloudAt(url, c.timeoutSeconds);
    // The first case finds no title screen and boots; later ones restart, so that the new address
    // applies from the start of the run.
    if (Title())
      RestartToTitle();
    else
      BootToTitle();
    PlayABit(31337);
    const std::string before = data.Read("Player");
    // Reset after the boot, because loading frames may be long and say nothing about the network.
    slowestFrame = {};
    for (const char* button : {"SaveGameButton", "LoadGameButton"}) {
      EXPECT_EQ(RunCloudOperation(button, 4), "FAILED") << button;
      EXPECT_EQ(Progress()->reasonText->text(), TextLoaderManager::GetText("CloudNoAnswer", false));
      EXPECT_TRUE(Progress()->closeButton->interactable());
      Tap("CloseButton");
      WaitForTitleUsable();
    }
    // Lower than both the 300 ms limit and the 700 ms delay, so a frame that waited for either
    // would be caught.
    EXPECT_LT(slowestFrame, std::chrono::milliseconds(250));
    EXPECT_EQ(Status().TotalCoins(), 31337);
    EXPECT_EQ(data.Read("Player"), before);
  }
}

TEST_F(CloudSave, ADamagedCloudCopyIsRefusedAndChangesNothing) {
  LocalCloud cloud;
  UseCloudAt(cloud.url());
  BootToTitle();
  PlayABit(1000);
  // This save also signs the player in, which provides the id needed below to reach the record in
  // the store.
  ASSERT_EQ(RunCloudOperation("SaveGameButton"), "SUCCESSFUL");
  Tap("CloseButton");
  ASSERT_TRUE(WaitForTitleUsable());
  const std::string playerId = PlayFabManager::Get()->playFabID;
  const std::string before = data.Read("Player");
  for (const char* damaged : {"AAAA", "not base64 at all", "//79"}) {
    SCOPED_TRACE(damaged);
    // Writes straight into the store, past the game's encoder, under the key the game loads from.
    cloud.store.PutData(playerId, {{"GameSave", damaged}});
    EXPECT_EQ(RunCloudOperation("LoadGameButton"), "FAILED");
    EXPECT_EQ(Progress()->reasonText->text(), TextLoaderManager::GetText("CloudCopyDamaged", false));
    EXPECT_EQ(Status().TotalCoins(), 1000);
    Frames(2);
    // The coins show that memory is unchanged, the file that nothing was written to disk.
    EXPECT_EQ(data.Read("Player"), before);
    Tap("CloseButton");
    ASSERT_TRUE(WaitForTitleUsable());
  }
}

TEST_F(CloudSave, WithoutAServiceTheCloudPopupSaysSoAndOffersNothing) {
  // Three ways to have no service: no address, plain http to another machine, and a good address
  // with the feature switched off.
  for (const char* settings : {R"({"cloudSaveUrl": "", "cloudSaveEnabled": true})",
                               R"({"cloudSaveUrl": "http://cloud.example", "cloudSaveEnabled": true})",
                               R"({"cloudSaveUrl": "https://cloud.example", "cloudSaveEnabled": false})"}) {
    SCOPED_TRACE(settings);
    data.Write("settings.json", settings);
    GameSettings::Reload();
    if (Title())
      RestartToTitle();
    else
      BootToTitle();
    auto& popup = static_cast<CloudPopup&>(OpenFromTitle("CloudSaveButton", "CloudPopup"));
    EXPECT_EQ(popup.notSetUpText->text(), TextLoaderManager::GetText("CloudNotSetUp", true));
    // Tap gives false when there is no usable button of that name, so neither operation can be
    // started.
    EXPECT_FALSE(Tap("SaveGameButton"));
    EXPECT_FALSE(Tap("LoadGameButton"));
    EXPECT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(WaitForTitleUsable());
  }
}

TEST_F(CloudSave, TheDeviceSecretIsMadeOnceKeptPrivateAndRenewedWhenDamaged) {
  namespace fs = std::filesystem;
  const std::string secret = CloudDevice::Secret();
  // Sixty-four hex digits hold 32 bytes.
  EXPECT_EQ(secret.size(), 64u);
  EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(CloudDevice::Secret(), secret);
  // Masked to the permission bits, the file must be readable and writable by its owner and by
  // nobody else.
  EXPECT_EQ(fs::status(data / CloudDevice::fileName).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // A stored value of the wrong form is replaced by a new secret and not handed out.
  data.Write(CloudDevice::fileName, "short");
  const std::string renewed = CloudDevice::Secret();
  EXPECT_NE(renewed, secret);
  EXPECT_EQ(renewed.size(), 64u);
}

TEST_F(CloudSave, ServerTimeComesFromTheService) {
  LocalCloud cloud;
  UseCloudAt(cloud.url());
  Boot();
  std::optional<std::chrono::system_clock::time_point> told;
  // An error fails the test at once; a success fills told, which ends the loop below.
  PlayFabManager::Get()->GetServerTime([](const std::string& error) { ADD_FAILURE() << error; },
                                       [&](auto time) { told = time; });
  const auto deadline = WallClock::now() + std::chrono::seconds(5);
  while (!told && WallClock::now() < deadline) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(told);
  // The device clock is held at a fixed instant in 2024; the service tells the real time.
  EXPECT_NEAR(std::chrono::duration<double>(*told - std::chrono::system_clock::now()).count(), 0, 5);
}

}  // namespace
