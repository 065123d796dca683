/*
 * Repairs loaded save records in place. Each Validate overload runs its record through small
 * helpers, which change a field only when its value is unusable, log the repair under the field's
 * path and raise one shared `changed` flag that becomes the result. Non-finite floats are replaced
 * first, since the range checks after them rely on ordinary numbers. In the player record the ship
 * list is cleaned before the selected ship is looked up in it, so a ship that was just dropped
 * cannot stay selected.
 */
#include "game/core/save/SaveValidator.h"

#include <algorithm>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "game/core/save/FieldPath.h"
#include "game/core/save/NonFiniteFloats.h"

namespace {

// Raises `changed` and never lowers it, so one flag can pass through a whole run of helpers.
// Callers that overwrite a value report first, while the old one can still be quoted.
void Report(const FieldPath& field, const std::string& repair, bool& changed) {
  engine::Log::Warning("Save check: " + field.ToString() + " " + repair);
  changed = true;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

std::string NumberText(float value) { return engine::ShortestText(value); }

// ReplaceNonFiniteFloats does the replacing and returns the names of the fields it touched; only
// the logging is left to do here. Clamp could not do this job: std::clamp hands a NaN straight
// back.
template <Record R>
void FixNonFinite(R& record, bool& changed) {
  for (const std::string& field : ReplaceNonFiniteFloats(record)) {
    engine::Log::Warning("Save check: " + field + " was not a finite number, set to its default");
    changed = true;
  }
}

template <class E>
void FixEnum(E& value, E fallback, const FieldPath& field, bool& changed) {
  if (IsValidEnum(value)) return;
  Report(field, "has unknown value " + std::to_string(static_cast<int>(value)) + ", set to " +
                    std::string(EnumName(fallback)), changed);
  value = fallback;
}

template <class E>
void DropUnknown(std::vector<E>& list, const FieldPath& field, bool& changed) {
  // The kept values stay in order. A dropped one is reported under the list's own path, without an
  // index.
  std::erase_if(list, [&](E value) {
    if (IsValidEnum(value)) return false;
    Report(field, "dropped unknown value " + std::to_string(static_cast<int>(value)), changed);
    return true;
  });
}

void Clamp(float& value, float low, float high, const FieldPath& field, bool& changed) {
  const float clamped = std::clamp(value, low, high);
  // A value on either bound passes: fuel of 1600 is kept, while 1700 is logged and becomes 1600.
  if (clamped == value) return;
  Report(field, NumberText(value) + " out of range, set to " + NumberText(clamped), changed);
  value = clamped;
}

void ValidateSettings(SettingsProperties& settings, const FieldPath& field, bool& changed) {
  FixEnum(settings.metric, Metrics::Knots, field.Member("metric"), changed);
  const FieldPath quality = field.Member("quality");
  // Both levels fall back to Medium, not to the Low that a default-built Quality holds.
  FixEnum(settings.quality.qualityLevel, QualityLevel::Medium, quality.Member("qualityLevel"), changed);
  FixEnum(settings.quality.resolutionLevel, QualityLevel::Medium, quality.Member("resolutionLevel"), changed);
  FixEnum(settings.language, SuportedLanguages::EN, field.Member("language"), changed);
  FixEnum(settings.input, InputOptions::Arrows, field.Member("input"), changed);
}

void ValidateLivery(UpgradeVisual& livery, const FieldPath& field, bool& changed) {
  FixEnum(livery.currentFlag, FlagsEnum::Tarvik, field.Member("currentFlag"), changed);
  DropUnknown(livery.ownedFlags, field.Member("ownedFlags"), changed);
  const FieldPath texts = field.Member("textBody");
  for (size_t i = 0; i < livery.textBody.size(); ++i)
    FixEnum(livery.textBody[i].textPosition, TextPosition::Body, texts.Element(i).Member("textPosition"), changed);
}

void ValidateShips(std::vector<MyBoat>& ships, const FieldPath& field, bool& changed) {
  std::erase_if(ships, [&](const MyBoat& ship) {
    if (IsValidEnum(ship.name)) return false;
    Report(field, "dropped a ship of unknown name " + std::to_string(static_cast<int>(ship.name)), changed);
    return true;
  });
  // Runs after the removal, so a logged index is the place in the repaired list: with the second
  // of three ships dropped, the third is reported as element 1.
  for (size_t i = 0; i < ships.size(); ++i) {
    const FieldPath ship = field.Element(i);
    Clamp(ships[i].fuel, 0, MyBoat::fullTank, ship.Member("fuel"), changed);
    Clamp(ships[i].damage, 0, MyBoat::intactHull, ship.Member("damage"), changed);
    ValidateLivery(ships[i].upgradeVisual, ship.Member("upgradeVisual"), changed);
  }
}

// The selected ship must be owned: otherwise the first owned ship, or none, after which
// the progress store gives the default ship.
void FixSelectedBoat(SavedPlayerProperties& record, const FieldPath& field, bool& changed) {
  // Parsed with letter case ignored, so a name in another case still finds its ship and is left as
  // written.
  const std::optional<BoatName> selected = ParseEnum<BoatName>(record.selectedBoat, true);
  const auto& ships = record.owenedBoats;
  const bool owned = selected && std::any_of(ships.begin(), ships.end(),
                                             [&](const MyBoat& ship) { return ship.name == *selected; });
  // An empty name with no ships is the state of a fresh record and needs no repair. An empty name
  // with ships present does, and gets the first of them.
  if (owned || (record.selectedBoat.empty() && ships.empty())) return;
  const std::string replacement = ships.empty() ? "" : std::string(EnumName(ships.front().name));
  Report(field, Quoted(record.selectedBoat) + " is not an owned ship, set to " + Quoted(replacement), changed);
  record.selectedBoat = replacement;
}

// Ports are looked up by their exact name: another letter case is spelled right, any
// other text is cleared. False when the name was cleared.
bool FixPortName(std::string& port, const FieldPath& field, bool& changed) {
  // Empty is a legal value, so it counts as success. The exact parse comes first so that a
  // correctly spelled name is neither logged nor rewritten.
  if (port.empty() || ParseEnum<AllPorts>(port)) return true;
  if (const std::optional<AllPorts> known = ParseEnum<AllPorts>(port, true)) {
    Report(field, Quoted(port) + " respelled " + Quoted(EnumName(*known)), changed);
    port = EnumName(*known);
    return true;
  }
  Report(field, Quoted(port) + " is not a port, cleared", changed);
  port.clear();
  return false;
}

void FixMission(SavedPlayerProperties& record, const FieldPath& field, bool& changed) {
  if (FixPortName(record.destinationPort, field, changed)) return;
  // Reached only when the destination was cleared: prize, distance and XP go with it, so no reward
  // outlives its mission. FixPortName has already raised `changed`.
  record.prize = record.missionDistance = record.missionXP = record.bonusXP = 0;
  engine::Log::Warning("Save check: the running mission was cancelled");
}

}  // namespace

bool SaveValidator::Validate(SavedGameProperties& record) {
  const FieldPath root;
  bool changed = false;
  FixNonFinite(record, changed);
  DropUnknown(record.freeCoinsGived, root.Member("freeCoinsGived"), changed);
  if (record.settings) ValidateSettings(*record.settings, root.Member("settings"), changed);
  return changed;
}

bool SaveValidator::Validate(SavedPlayerProperties& record) {
  const FieldPath root;
  bool changed = false;
  FixNonFinite(record, changed);
  ValidateShips(record.owenedBoats, root.Member("owenedBoats"), changed);
  FixSelectedBoat(record, root.Member("selectedBoat"), changed);
  // The result is ignored because a cleared current port simply means the default one.
  FixPortName(record.currentPort, root.Member("currentPort"), changed);
  FixMission(record, root.Member("destinationPort"), changed);
  FixEnum(record.dockingMode, DockingMode::None, root.Member("dockingMode"), changed);
  FixEnum(record.speedBoostType, SpeedBoostCategory::Coins, root.Member("speedBoostType"), changed);
  FixEnum(record.missionCategory, BoatCategory::Tanker, root.Member("missionCategory"), changed);
  DropUnknown(record.showOneTime, root.Member("showOneTime"), changed);
  DropUnknown(record.newBoats, root.Member("newBoats"), changed);
  return changed;
}
