/*
 * Exercises the cloud service over real HTTP: signing in by device secret, saving and loading
 * player data, refusing bad requests, expiring sessions and telling the time. The fixture opens a
 * store, runs the service on its own thread and talks to it through a client, once for SQLite and
 * once for PostgreSQL. Some tests also reach into the store directly, to inspect a session or
 * plant one. The TLS tests build their own service on SQLite.
 */
#include <openssl/evp.h>

#include "CloudTestParts.h"
#include "server/CloudService.h"
#include "server/Secrets.h"

using nlohmann::json;

namespace {

const std::string kDeviceA(32, 'a'), kDeviceB(64, 'b');

// Port 0 lets the system pick a free port, so clients must ask the service for the real one after
// Bind.
CloudOptions OnAnyPort(std::string cert = "", std::string key = "") {
  CloudOptions options;
  options.port = 0;
  options.threads = 4;
  options.certFile = std::move(cert);
  options.keyFile = std::move(key);
  return options;
}

// The service in-process on a free loopback port, over each back end.
class CloudServiceTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    store = OpenTestStore(GetParam(), folder.path());
    if (!store) GTEST_SKIP() << "PostgreSQL cannot run here: install it with scripts/install-deps";
    Serve(OnAnyPort());
  }
  // Stop has to come before join, because the thread sits in Listen until then. Both checks matter
  // after a skipped SetUp, which leaves no service and no running thread.
  void TearDown() override {
    if (service) service->Stop();
    if (serving.joinable()) serving.join();
  }
  // Bind runs before the thread starts, so a failure is reported here and the port is known when
  // the client is made.
  void Serve(const CloudOptions& options) {
    service = std::make_unique<CloudService>(*store, options);
    ASSERT_TRUE(service->Bind());
    serving = std::thread([this] { service->Listen(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
  }
  int Status(const httplib::Result& result) { return result ? result->status : -1; }
  std::string DataPath(const CloudPlayer& player) { return "/players/" + player.id + "/data"; }

  // Members are destroyed in reverse order, so the service goes before the store it refers to, and
  // the store before the folder holding its file.
  ScratchFolder folder;
  std::unique_ptr<CloudStore> store;
  std::unique_ptr<CloudService> service;
  std::thread serving;
  std::unique_ptr<httplib::Client> client;
};

TEST_P(CloudServiceTest, ADeviceSignsInAsTheSamePlayerEveryTimeAndOthersAsThemselves) {
  const CloudPlayer first = SignIn(*client, kDeviceA), again = SignIn(*client, kDeviceA),
                    other = SignIn(*client, kDeviceB);
  ASSERT_FALSE(first.id.empty());
  EXPECT_EQ(first.id, again.id);
  EXPECT_NE(first.token, again.token);
  EXPECT_NE(first.id, other.id);
  // Session id and secret: the secret alone carries 256 random bits, kept only as a hash.
  const size_t dot = first.token.find('.');
  ASSERT_NE(dot, std::string::npos);
  EXPECT_GE(first.token.size() - dot - 1, 32u);
  const std::optional<CloudStore::Session> kept = store->FindSession(first.token.substr(0, dot));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->secretHash, Secrets::Sha256Hex(first.token.substr(dot + 1)));
}

TEST_P(CloudServiceTest, WhatAPlayerSavesTheyLoadVerbatimEvenWithQuotesAndSql) {
  const CloudPlayer player = SignIn(*client, kDeviceA);
  const std::string value = "AAEC'); DROP TABLE user_data; --\"\\ é";
  // The second save must replace the first. Its value would close an SQL string literal if pasted
  // into a statement, and its quote, backslash and accented letter test the JSON escaping.
  for (const std::string& saved : {std::string("first"), value}) {
    const auto put = client->Post(DataPath(player), Bearer(player.token), SaveBody(saved), "application/json");
    ASSERT_EQ(Status(put), 200);
  }
  const auto got = client->Get(DataPath(player), Bearer(player.token));
  ASSERT_EQ(Status(got), 200);
  EXPECT_EQ(json::parse(got->body)["data"], json({{"GameSave", value}}));
  // A player who saved nothing gets an empty answer, not an error.
  const CloudPlayer fresh = SignIn(*client, kDeviceB);
  const auto empty = client->Get(DataPath(fresh), Bearer(fresh.token));
  EXPECT_EQ(json::parse(empty->body)["data"], json::object());
}

TEST_P(CloudServiceTest, RefusesWhatItMustWithTheRightStatus) {
  const CloudPlayer player = SignIn(*client, kDeviceA), other = SignIn(*client, kDeviceB);
  const std::string mine = DataPath(player);
  // Keeps the real session id and the dot but replaces the secret, so the session is found and the
  // refusal must come from comparing the secret.
  const std::string forged = player.token.substr(0, player.token.find('.') + 1) + std::string(64, '0');
  struct Case {
    const char* what;
    std::string path, token, body;
    int status;
  } cases[] = {
      {"no token", mine, "", SaveBody("x"), 401},
      {"a forged secret", mine, forged, SaveBody("x"), 401},
      {"garbage for a token", mine, "not-a-token", SaveBody("x"), 401},
      {"another player's id", DataPath(other), player.token, SaveBody("x"), 403},
      {"malformed JSON", mine, player.token, "{\"data\": {\"GameSave\": ", 400},
      {"JSON that is not an object", mine, player.token, "[1]", 400},
      {"a key outside the safe set", mine, player.token, R"({"data": {"Coins'--": "x"}})", 400},
      {"a value that is not text", mine, player.token, R"({"data": {"GameSave": 5}})", 400},
      {"nothing to save", mine, player.token, R"({"data": {}})", 400},
      {"a body over 1 MiB", mine, player.token, SaveBody(std::string(CloudService::kMaxBody, 'A')), 413},
      {"a short device secret", "/signin", "", R"({"deviceSecret": "abc"})", 400},
      {"a device secret in capitals", "/signin", "", json{{"deviceSecret", std::string(32, 'A')}}.dump(), 400},
  };
  // The oversized case passes kMaxBody because the JSON around the value adds to a text that
  // already has that length. An empty token sends no Authorization header at all.
  for (const Case& c : cases) {
    const httplib::Headers headers = c.token.empty() ? httplib::Headers{} : Bearer(c.token);
    EXPECT_EQ(Status(client->Post(c.path, headers, c.body, "application/json")), c.status) << c.what;
  }
  EXPECT_EQ(Status(client->Get(DataPath(other), Bearer(player.token))), 403);
  EXPECT_EQ(Status(client->Get(mine, Bearer(forged))), 401);
  // None of it reached the other player's data.
  EXPECT_EQ(json::parse(client->Get(DataPath(other), Bearer(other.token))->body)["data"], json::object());
}

TEST_P(CloudServiceTest, AnExpiredSessionIsRefused) {
  // The secret matches its stored hash and the path names the session's own player, which leaves
  // the expiry of 1, long past as a Unix time, as the reason for the 401.
  store->AddSession(std::string(32, 'c'), {std::string(32, 'd'), Secrets::Sha256Hex("secret"), 1});
  EXPECT_EQ(Status(client->Get("/players/" + std::string(32, 'd') + "/data", Bearer(std::string(32, 'c') + ".secret"))),
            401);
}

TEST_P(CloudServiceTest, TellsTheTime) {
  const auto answer = client->Get("/time");
  ASSERT_EQ(Status(answer), 200);
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  // Five seconds of tolerance cover the time between the service's clock reading and this one.
  EXPECT_NEAR(double(json::parse(answer->body)["unixMilliseconds"].get<int64_t>()), double(now), 5000);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CloudServiceTest, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

TEST(CloudServiceTls, ServesHttpsWithTheGivenCertificate) {
  ScratchFolder folder;
  const std::string cert = folder.path() + "/cert.pem", key = folder.path() + "/key.pem";
  // Makes a self-signed certificate with an unencrypted key. No authority vouches for it, so the
  // client below has to turn verification off.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                         " -out " + cert + " >/dev/null 2>&1").c_str()), 0);
  SqliteStore store(folder.path() + "/cloud.db");
  CloudService service(store, OnAnyPort(cert, key));
  ASSERT_TRUE(service.Bind());
  std::thread serving([&] { service.Listen(); });
  httplib::SSLClient secure("127.0.0.1", service.port());
  secure.enable_server_certificate_verification(false);
  const auto answer = secure.Get("/time");
  httplib::Client plain("127.0.0.1", service.port());
  const auto refused = plain.Get("/time");
  // The server is stopped and joined before the assertions: a failed ASSERT returns at once, and
  // destroying a thread that is still joinable ends the whole program.
  service.Stop();
  serving.join();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  // A dropped connection and an error status both count as refusal; only a plain HTTP 200 fails.
  EXPECT_FALSE(refused && refused->status == 200);
}

TEST(CloudServiceTls, ACertificateThatDoesNotLoadStopsTheStart) {
  ScratchFolder folder;
  SqliteStore store(folder.path() + "/cloud.db");
  // The certificate is loaded in the constructor, so the error appears before Bind is ever called.
  EXPECT_THROW(CloudService(store, OnAnyPort("/nonexistent.pem", "/nonexistent.key")),
               std::runtime_error);
}

}  // namespace
