#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/enums/AllPorts.h"
#include "game/core/enums/BoatCategory.h"
#include "game/core/enums/BoatName.h"
#include "game/core/enums/DockingMode.h"
#include "game/core/enums/FlagsEnum.h"
#include "game/core/enums/FreeCoinsCategory.h"
#include "game/core/enums/InputOptions.h"
#include "game/core/enums/Metrics.h"
#include "game/core/enums/QualityLevel.h"
#include "game/core/enums/ShowOneTime.h"
#include "game/core/enums/SpeedBoostCategory.h"
#include "game/core/enums/SuportedLanguages.h"
#include "game/core/enums/TextPosition.h"

// The records kept in the save files. Fields are saved in declaration order under
// their own names (see RecordFields.h), so neither may change without the files.
// The initialisers are the values of a fresh record.

struct DeviceResolution {
  float width = 0;
  float height = 0;
  bool operator==(const DeviceResolution&) const = default;
};

struct Quality {
  QualityLevel qualityLevel = QualityLevel::Low;
  QualityLevel resolutionLevel = QualityLevel::Low;
  bool operator==(const Quality&) const = default;
};

struct SettingsProperties {
  float soundVolume = 0;
  Metrics metric = Metrics::Knots;
  DeviceResolution defaultDeviceResolution;
  Quality quality;
  SuportedLanguages language = SuportedLanguages::EN;
  InputOptions input = InputOptions::Keyboard;
  float tiltSensitivity = 0;
  bool operator==(const SettingsProperties&) const = default;
};

struct SavedGameProperties {
  bool rateSeen = false;
  // Absent until the settings are first created with the device's defaults.
  std::optional<SettingsProperties> settings;
  int numberOfGameEnteries = 0;
  bool playerRate = false;
  bool shareOnFacebook = false;
  std::vector<FreeCoinsCategory> freeCoinsGived;
  int crossPromo = 0;
  std::string promoGameName;
  bool operator==(const SavedGameProperties&) const = default;
};

// Colour components are stored unscaled (a hull word's white is 255, 255, 255, 255).
struct CustomColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const CustomColor&) const = default;
};

struct TextBodyProperties {
  static constexpr float kWordColorScale = 255;  // colorWord is kept in 0..255
  TextPosition textPosition = TextPosition::Body;
  std::string word;
  CustomColor colorWord;
  bool operator==(const TextBodyProperties&) const = default;
};

// A ship's livery.
struct UpgradeVisual {
  std::vector<CustomColor> bodyColor;
  std::vector<TextBodyProperties> textBody;
  FlagsEnum currentFlag = FlagsEnum::Tarvik;
  std::vector<FlagsEnum> ownedFlags;

  UpgradeVisual() = default;
  UpgradeVisual(std::vector<CustomColor> bodyColor, std::vector<TextBodyProperties> textBody,
                FlagsEnum currentFlag, std::vector<FlagsEnum> ownedFlags)
      : bodyColor(std::move(bodyColor)),
        textBody(std::move(textBody)),
        currentFlag(currentFlag),
        ownedFlags(std::move(ownedFlags)) {}

  bool OwnedFlag(FlagsEnum flag) const {
    return std::find(ownedFlags.begin(), ownedFlags.end(), flag) != ownedFlags.end();
  }
  void AddFlag(FlagsEnum flag) { ownedFlags.push_back(flag); }

  bool operator==(const UpgradeVisual&) const = default;
};

// One owned ship.
struct MyBoat {
  static constexpr float fullTank = 1600;
  static constexpr float intactHull = 100;

  BoatName name = BoatName::Container_Ship_0;
  float fuel = 0;    // 0..fullTank
  float damage = 0;  // the remaining hull life, 0..intactHull (the name is historical)
  UpgradeVisual upgradeVisual;
  bool operator==(const MyBoat&) const = default;
};

struct IncomeOverview {
  int income = 0;
  int spending = 0;
  bool operator==(const IncomeOverview&) const = default;
};

// A named real-time timer; the texts are written and read by the timers themselves.
struct TimeHolder {
  std::string timeName;
  std::string time;
  std::string expireTime;
  bool operator==(const TimeHolder&) const = default;
};

// A transform's local pose; rotation in Euler degrees.
struct SerializableTransform {
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
  engine::Vector3 scale{1, 1, 1};

  SerializableTransform() = default;
  SerializableTransform(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale)
      : position(position), rotation(rotation), scale(scale) {}
  explicit SerializableTransform(engine::Vector3 position) : position(position) {}

  bool operator==(const SerializableTransform&) const = default;
};

struct SavedPlayerProperties {
  int totalCredits = 50;
  int totalCoins = 0;
  int totalXp = 0;
  int allTimeCredits = 0;
  int allTimeCoins = 0;
  int jobsDone = 0;
  float distanceTraveled = 0;
  int64_t gameTime = 0;  // ticks of 100 ns
  double realGameTime = 0;  // seconds
  std::vector<MyBoat> owenedBoats;
  std::string selectedBoat;  // a BoatName name; empty until the first ship is given
  std::string currentPort;   // an AllPorts name; empty means the default port
  IncomeOverview coinsCurrentBalance;
  IncomeOverview creditsCurrentBalance;
  IncomeOverview coinsPreviousBalance;
  IncomeOverview creditsPreviousBalance;
  SerializableTransform boatTransform;
  SerializableTransform mapTransform{engine::Vector3{0, -128, 0}};
  engine::Vector3 boatVelocity{0, 0, 0};
  float accMainPercent = 0;
  float accFrontPercent = 0;
  float accBackPercent = 0;
  float fuel = -1;  // unused: fuel and life are kept per ship
  float life = -1;
  bool lightsOn = false;
  float RPM = 0;
  int missionXP = 0;
  int bonusXP = 0;
  DockingMode dockingMode = DockingMode::None;
  bool haveSpeedBoost = false;
  SpeedBoostCategory speedBoostType = SpeedBoostCategory::Coins;
  std::string destinationPort;  // an AllPorts name; empty when no mission runs
  BoatCategory missionCategory = BoatCategory::Tanker;
  int prize = 0;
  int missionDistance = 0;
  std::string selectMissionPort;  // unused
  std::vector<TimeHolder> timeHolder;
  std::vector<ShowOneTime> showOneTime;
  std::vector<BoatName> newBoats;  // new-ship notices already seen
  bool operator==(const SavedPlayerProperties&) const = default;
};

// A mission offer; held in memory only, never saved.
struct MissionInfo {
  AllPorts portName = AllPorts::Alexandria;
  BoatCategory category = BoatCategory::Tanker;
  float distance = 0;
  int prize = 0;
  int cargo = 0;
  bool isOilRig = false;
  int sortOrder = 0;
  bool operator==(const MissionInfo&) const = default;
};
