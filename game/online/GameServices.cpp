/*
 * Keeps achievements and best scores in a JSON file, with a copy in memory. Data reads the file on
 * first use, and both the queries and the changes go through it. A change that brings something
 * new alters the copy, and Save then rewrites the whole file. The enum names as text are the keys,
 * so renaming a value cuts it off from what is already stored.
 */
#include "game/online/GameServices.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/WallClock.h"
#include "game/online/GameServicesPopup.h"

namespace {

std::string FilePath() { return engine::Application::persistentDataPath() + "/GameServices.json"; }

std::string Today() {
  // Cuts the time down to whole days, with no time-zone step of its own: 23:30 on 1 March 2024
  // gives "2024-03-01".
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(engine::WallClock::Now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
  return text;
}

// Days came later than the unlocks: a file without them still reads.
void ReadDays(const nlohmann::json& json, const char* key, std::map<std::string, std::string>& days) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_object()) return;
  // A day that isn't text is skipped instead of throwing, so one bad entry doesn't cost the whole
  // record.
  for (const auto& [name, day] : it->items())
    if (day.is_string()) days[name] = day.get<std::string>();
}

// Held by pointer so that null can mean "not read yet", which an empty record couldn't tell apart
// from "nothing unlocked".
std::unique_ptr<GameServices::Record>& Loaded() {
  static std::unique_ptr<GameServices::Record> record;
  return record;
}

}  // namespace

GameServices::Record& GameServices::Data() {
  auto& record = Loaded();
  if (record) return *record;
  // The empty record is in place before the read, so a missing file leaves a usable one and isn't
  // looked for again until Reload.
  record = std::make_unique<Record>();
  const std::string path = FilePath();
  if (!engine::FileSystem::Exists(path)) return *record;
  auto text = engine::FileSystem::ReadText(path);
  // With exceptions turned off, broken text gives a discarded value, and an unreadable file gives
  // null. The first at() throws on either, so both end in the catch below, as missing keys do.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  try {
    for (const auto& name : json.at("achievements")) record->achievements.insert(name.get<std::string>());
    for (const auto& [name, score] : json.at("bestScores").items()) record->bestScores[name] = score.get<int64_t>();
    ReadDays(json, "unlockedOn", record->unlockedOn);
    ReadDays(json, "scoredOn", record->scoredOn);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(path + " is damaged (" + e.what() + "); starting with no achievements.");
    *record = Record();
    // Moved aside because the next Save would otherwise overwrite the damaged file.
    engine::FileSystem::Move(path, path + ".corrupt");
  }
  return *record;
}

void GameServices::Save() {
  const Record& record = Data();
  nlohmann::ordered_json json;
  json["achievements"] = record.achievements;
  json["bestScores"] = record.bestScores;
  json["unlockedOn"] = record.unlockedOn;
  json["scoredOn"] = record.scoredOn;
  // A failed write is only logged. The change stays in memory and goes out with the next Save that
  // works.
  std::string error;
  if (!engine::FileSystem::WriteAtomic(FilePath(), json.dump(), &error))
    engine::Log::Error("Game service record couldn't be saved: " + error);
}

void GameServices::SignIn() {
  signedIn_ = true;
  engine::Log::Info("Game service: signed in (local)");
}

void GameServices::UnlockAchievement(AchievementNames achievement) {
  const std::string name(EnumName(achievement));
  engine::Log::Info("Game service: achievement " + name);
  // A repeat stops here, so the day of the first unlock stays and the file isn't written again.
  if (!Data().achievements.insert(name).second) return;
  Data().unlockedOn[name] = Today();
  Save();
}

void GameServices::SubmitScore(LeaderboardNames board, int64_t score) {
  const std::string name(EnumName(board));
  engine::Log::Info("Game service: score " + std::to_string(score) + " to " + name);
  // emplace leaves a stored score alone. With 500 stored, 400 or 500 returns below and 700
  // replaces it; a board's first score is kept even if it is 0.
  auto [it, added] = Data().bestScores.emplace(name, score);
  if (!added && score <= it->second) return;
  it->second = score;
  Data().scoredOn[name] = Today();
  Save();
}

void GameServices::ShowLeaderboards() {
  engine::Log::Info("Game service: show leaderboards");
  GameServicesPopup::Open(GameServicesPopup::Page::Scores);
}

void GameServices::ShowAchievements() {
  engine::Log::Info("Game service: show achievements");
  GameServicesPopup::Open(GameServicesPopup::Page::Achievements);
}

std::string GameServices::UnlockedOn(AchievementNames achievement) {
  auto it = Data().unlockedOn.find(std::string(EnumName(achievement)));
  return it == Data().unlockedOn.end() ? std::string() : it->second;
}

std::string GameServices::ScoredOn(LeaderboardNames board) {
  auto it = Data().scoredOn.find(std::string(EnumName(board)));
  return it == Data().scoredOn.end() ? std::string() : it->second;
}

bool GameServices::IsUnlocked(AchievementNames achievement) {
  return Data().achievements.count(std::string(EnumName(achievement))) > 0;
}

int64_t GameServices::BestScore(LeaderboardNames board) {
  auto it = Data().bestScores.find(std::string(EnumName(board)));
  return it == Data().bestScores.end() ? 0 : it->second;
}

void GameServices::Reload() { Loaded().reset(); }
