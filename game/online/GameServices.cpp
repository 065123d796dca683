#include "game/online/GameServices.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace {

std::string FilePath() { return engine::Application::persistentDataPath() + "/GameServices.json"; }

std::unique_ptr<GameServices::Record>& Loaded() {
  static std::unique_ptr<GameServices::Record> record;
  return record;
}

}  // namespace

GameServices::Record& GameServices::Data() {
  auto& record = Loaded();
  if (record) return *record;
  record = std::make_unique<Record>();
  const std::string path = FilePath();
  if (!engine::FileSystem::Exists(path)) return *record;
  auto text = engine::FileSystem::ReadText(path);
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  try {
    for (const auto& name : json.at("achievements")) record->achievements.insert(name.get<std::string>());
    for (const auto& [name, score] : json.at("bestScores").items()) record->bestScores[name] = score.get<int64_t>();
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(path + " is damaged (" + e.what() + "); starting with no achievements.");
    *record = Record();
    engine::FileSystem::Move(path, path + ".corrupt");
  }
  return *record;
}

void GameServices::Save() {
  const Record& record = Data();
  nlohmann::ordered_json json;
  json["achievements"] = record.achievements;
  json["bestScores"] = record.bestScores;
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
  if (Data().achievements.insert(name).second) Save();
}

void GameServices::SubmitScore(LeaderboardNames board, int64_t score) {
  const std::string name(EnumName(board));
  engine::Log::Info("Game service: score " + std::to_string(score) + " to " + name);
  auto [it, added] = Data().bestScores.emplace(name, score);
  if (!added && score <= it->second) return;
  it->second = score;
  Save();
}

void GameServices::ShowLeaderboards() { engine::Log::Info("Game service: show leaderboards"); }
void GameServices::ShowAchievements() { engine::Log::Info("Game service: show achievements"); }

bool GameServices::IsUnlocked(AchievementNames achievement) {
  return Data().achievements.count(std::string(EnumName(achievement))) > 0;
}

int64_t GameServices::BestScore(LeaderboardNames board) {
  auto it = Data().bestScores.find(std::string(EnumName(board)));
  return it == Data().bestScores.end() ? 0 : it->second;
}

void GameServices::Reload() { Loaded().reset(); }
