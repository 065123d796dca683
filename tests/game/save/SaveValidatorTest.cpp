/*
 * Feeds the save validator one damaged value at a time and checks the exact repair, the return
 * value and the warning. Each table row carries two edits, one that damages a sound record and one
 * that describes the expected result. ExpectRepairs applies them to separate copies of the same
 * sound record, then compares whole records, so a repair that disturbs a neighbouring value fails
 * as well. The engine log is shared by all rows and has to be cleared before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "game/core/save/SaveValidator.h"

namespace {

// One row of a repair table for record type R. Both edits start from the sound record, so an empty
// `repaired` means the check must bring the sound record back exactly, for instance by dropping a
// bad list entry.
template <class R>
struct Repair {
  // Also the text searched for in the log, and the label printed when the row fails.
  const char* field;                   // named in the warning
  std::function<void(R&)> damage;      // what a bad file holds
  std::function<void(R&)> repaired;    // what the check must make of it
};

template <class R>
void ExpectRepairs(const R& sound, const std::vector<Repair<R>>& repairs) {
  for (const Repair<R>& repair : repairs) {
    // Several rows share a field name such as "selectedBoat"; without this, a warning left by an
    // earlier row would satisfy the check for a later one.
    engine::Log::Clear();
    R record = sound;
    repair.damage(record);
    // Built from the sound record and not from the damaged one, so whatever `repaired` leaves out
    // must equal the sound value.
    R expected = sound;
    repair.repaired(expected);
    // True means the record was changed. The expectations don't stop the loop, so one failing row
    // doesn't hide the rows after it.
    EXPECT_TRUE(SaveValidator::Validate(record)) << repair.field;
    EXPECT_EQ(record, expected) << repair.field;
    EXPECT_TRUE(engine::Log::Contains(repair.field, engine::LogLevel::Warning)) << repair.field;
  }
}

MyBoat Ship(BoatName name) { return {name, 1000, 80, UpgradeVisual({}, {{}}, FlagsEnum::Tarvik, {FlagsEnum::Tarvik})}; }

// The baseline for every player row, which must itself pass validation. The second of its two
// boats is the selected one, so falling back to the first is a visible change.
SavedPlayerProperties SoundPlayer() {
  SavedPlayerProperties player;
  player.owenedBoats = {Ship(BoatName::Tanker_Ship_0), Ship(BoatName::Cruise_Ship_3)};
  player.selectedBoat = "cruise_ship_3";  // the store reads it ignoring case
  player.currentPort = "Bari";
  player.destinationPort = "TelAviv";
  // These four are nonzero so that the "destinationPort" row can show them being cleared.
  player.prize = 900;
  player.missionDistance = 300;
  player.missionXP = 40;
  player.bonusXP = 5;
  player.showOneTime = {ShowOneTime::TutorialAnchor};
  player.newBoats = {BoatName::Cruise_Ship_8};
  return player;
}

// Turns a raw number into an enum value without a check, so a row can hold a value that has no
// enumerator. Negative numbers are used too, which tests the lower bound as well as the upper.
template <class E>
E Bad(int value) {
  return static_cast<E>(value);
}

TEST(SaveValidator, SoundRecordsAreLeftAlone) {
  SavedPlayerProperties player = SoundPlayer();
  EXPECT_FALSE(SaveValidator::Validate(player));
  // Validate edits its argument in place, so a false result alone would not show that nothing was
  // altered.
  EXPECT_EQ(player, SoundPlayer());
  // Default-constructed records must pass as well, before anything has been filled in.
  SavedPlayerProperties fresh;
  EXPECT_FALSE(SaveValidator::Validate(fresh));
  SavedGameProperties game;
  EXPECT_FALSE(SaveValidator::Validate(game));
}

TEST(SaveValidator, RepairsEachUnusablePlayerValue) {
  using P = SavedPlayerProperties;
  // Numbers are clamped to the nearest limit: fuel 5000 on the first boat becomes 1600, fuel -3
  // becomes 0 and damage 250 becomes 100. Lists lose only the bad entry. A selected boat that is
  // unknown, empty or simply not owned falls back to the first owned boat. A port in the wrong
  // case, "telaviv", is respelled "TelAviv", while an unknown one becomes empty.
  const std::vector<Repair<P>> repairs = {
      {"dockingMode", [](P& p) { p.dockingMode = Bad<DockingMode>(3); },
       [](P& p) { p.dockingMode = DockingMode::None; }},
      {"speedBoostType", [](P& p) { p.speedBoostType = Bad<SpeedBoostCategory>(-1); },
       [](P& p) { p.speedBoostType = SpeedBoostCategory::Coins; }},
      {"missionCategory", [](P& p) { p.missionCategory = Bad<BoatCategory>(3); },
       [](P& p) { p.missionCategory = BoatCategory::Tanker; }},
      {"showOneTime", [](P& p) { p.showOneTime.push_back(Bad<ShowOneTime>(12)); }, [](P&) {}},
      {"newBoats", [](P& p) { p.newBoats.insert(p.newBoats.begin(), Bad<BoatName>(18)); }, [](P&) {}},
      {"owenedBoats", [](P& p) { p.owenedBoats.push_back(Ship(Bad<BoatName>(40))); }, [](P&) {}},
      {"owenedBoats[0].fuel", [](P& p) { p.owenedBoats[0].fuel = 5000; },
       [](P& p) { p.owenedBoats[0].fuel = 1600; }},
      {"owenedBoats[1].fuel", [](P& p) { p.owenedBoats[1].fuel = -3; }, [](P& p) { p.owenedBoats[1].fuel = 0; }},
      {"owenedBoats[0].damage", [](P& p) { p.owenedBoats[0].damage = 250; },
       [](P& p) { p.owenedBoats[0].damage = 100; }},
      {"owenedBoats[0].upgradeVisual.currentFlag", [](P& p) { p.owenedBoats[0].upgradeVisual.currentFlag = Bad<FlagsEnum>(30); },
       [](P& p) { p.owenedBoats[0].upgradeVisual.currentFlag = FlagsEnum::Tarvik; }},
      {"owenedBoats[1].upgradeVisual.ownedFlags", [](P& p) { p.owenedBoats[1].upgradeVisual.AddFlag(Bad<FlagsEnum>(77)); },
       [](P&) {}},
      {"owenedBoats[0].upgradeVisual.textBody[0].textPosition",
       [](P& p) { p.owenedBoats[0].upgradeVisual.textBody[0].textPosition = Bad<TextPosition>(1); }, [](P&) {}},
      {"selectedBoat", [](P& p) { p.selectedBoat = "Titanic"; }, [](P& p) { p.selectedBoat = "Tanker_Ship_0"; }},
      {"selectedBoat", [](P& p) { p.selectedBoat = "Cruise_Ship_8"; }, [](P& p) { p.selectedBoat = "Tanker_Ship_0"; }},
      {"selectedBoat", [](P& p) { p.selectedBoat = ""; }, [](P& p) { p.selectedBoat = "Tanker_Ship_0"; }},
      {"selectedBoat", [](P& p) { p.owenedBoats.clear(); }, [](P& p) {
         // With no boats left there is nothing to fall back to, so the selection becomes empty.
         p.owenedBoats.clear();
         p.selectedBoat = "";
       }},
      {"currentPort", [](P& p) { p.currentPort = "Atlantis"; }, [](P& p) { p.currentPort = ""; }},
      {"currentPort", [](P& p) { p.currentPort = "telaviv"; }, [](P& p) { p.currentPort = "TelAviv"; }},
      {"destinationPort", [](P& p) { p.destinationPort = "Atlantis"; }, [](P& p) {
         // Losing the destination voids the mission: prize 900, distance 300, XP 40 and bonus 5
         // all drop to 0.
         p.destinationPort = "";
         p.prize = p.missionDistance = p.missionXP = p.bonusXP = 0;
       }},
      {"boatVelocity.y", [](P& p) { p.boatVelocity.y = NAN; }, [](P&) {}},
      {"mapTransform.position.y", [](P& p) { p.mapTransform.position.y = -INFINITY; }, [](P&) {}},
      {"owenedBoats[1].upgradeVisual.bodyColor[0].g",
       [](P& p) { p.owenedBoats[1].upgradeVisual.bodyColor = {{1, NAN, 1, 1}}; },
       [](P& p) { p.owenedBoats[1].upgradeVisual.bodyColor = {{1, 0, 1, 1}}; }},
      {"realGameTime", [](P& p) { p.realGameTime = NAN; }, [](P&) {}},
  };
  ExpectRepairs(SoundPlayer(), repairs);
}

TEST(SaveValidator, RepairsEachUnusableGameValue) {
  using G = SavedGameProperties;
  G sound;
  // The rows reach through `settings`, so it must be filled first. Language, input, metric and
  // both quality levels differ from their fallbacks, which makes a reset distinguishable from a
  // value left alone: language 6 must give EN, not the IT set here.
  sound.settings = SettingsProperties{1, Metrics::Imperial, {1280, 720}, {QualityLevel::High, QualityLevel::Low},
                                      SuportedLanguages::IT, InputOptions::Wheel, 1};
  sound.freeCoinsGived = {FreeCoinsCategory::InstallGame};
  const std::vector<Repair<G>> repairs = {
      {"settings.language", [](G& g) { g.settings->language = Bad<SuportedLanguages>(6); },
       [](G& g) { g.settings->language = SuportedLanguages::EN; }},
      {"settings.quality.qualityLevel", [](G& g) { g.settings->quality.qualityLevel = Bad<QualityLevel>(3); },
       [](G& g) { g.settings->quality.qualityLevel = QualityLevel::Medium; }},
      {"settings.quality.resolutionLevel", [](G& g) { g.settings->quality.resolutionLevel = Bad<QualityLevel>(-1); },
       [](G& g) { g.settings->quality.resolutionLevel = QualityLevel::Medium; }},
      {"settings.input", [](G& g) { g.settings->input = Bad<InputOptions>(4); },
       [](G& g) { g.settings->input = InputOptions::Arrows; }},
      {"settings.metric", [](G& g) { g.settings->metric = Bad<Metrics>(3); },
       [](G& g) { g.settings->metric = Metrics::Knots; }},
      {"settings.soundVolume", [](G& g) { g.settings->soundVolume = NAN; },
       [](G& g) { g.settings->soundVolume = 0; }},
      {"freeCoinsGived", [](G& g) { g.freeCoinsGived.push_back(Bad<FreeCoinsCategory>(4)); }, [](G&) {}},
  };
  ExpectRepairs(sound, repairs);
}

}  // namespace
