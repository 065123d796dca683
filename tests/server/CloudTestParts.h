#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "ThrowAwayPostgres.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"
#include "support/ScratchFolder.h"

// A store of the named back end in a fresh place; skips the test where PostgreSQL is missing.
inline std::unique_ptr<CloudStore> OpenTestStore(const std::string& backEnd, const std::string& folder) {
  if (backEnd == "SQLite") return std::make_unique<SqliteStore>(folder + "/cloud.db");
  std::string why;
  if (!ThrowAwayPostgres::Start(why)) return nullptr;
  return std::make_unique<PostgresStore>(ThrowAwayPostgres::FreshDatabase(), 4);
}

// A signed-in player as the game sees it.
struct CloudPlayer {
  std::string id, token;
};

inline httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

inline CloudPlayer SignIn(httplib::Client& client, const std::string& deviceSecret) {
  const auto answer = client.Post("/signin", nlohmann::json{{"deviceSecret", deviceSecret}}.dump(), "application/json");
  if (!answer || answer->status != 200) return {};
  const auto body = nlohmann::json::parse(answer->body);
  return {body["playerId"], body["sessionToken"]};
}

inline std::string SaveBody(const std::string& value) { return nlohmann::json{{"data", {{"GameSave", value}}}}.dump(); }
