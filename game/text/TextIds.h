/*
 * Gives each text a compile-time id and the string it is looked up by. TextLoaderManager turns an
 * id into its name through EnumTraits and compares that name with the stringID of the table rows.
 * The enum and the names array are two hand-kept lists that must agree position by position. A new
 * id therefore goes into both lists at the same place, and into the text table under the same
 * spelling.
 */
#pragma once
#include "game/core/enums/EnumNames.h"

// The ids of the texts the code and the templates ask for. A text is looked up by
// the name of its id, so the numbering carries no meaning.
enum class TextIds : int {
  // Values count up from 0 without gaps, because each value is also the index of its name: About
  // is 0 and PrivacyPolicy is 1.
  About, PrivacyPolicy, Cloud, Save, Load, Login, Game, Register, CoolGames, TakeALookAtMoreGames,
  Free, Coins, Install, Successful, Failed, Waiting, Settings, Units, Language, Volume, Graphics,
  Resolution, Antialiasing, On, Off, Mirror, Notifications, Subscribe, Follow, FollowUs, Us, Main,
  Front, Back, Damage, Fuel, Select, Jobs, MissionComplete, Statistics, Credits, Points,
  ParkingQuality, Continue, Service, Repair, YourCoins, Refill, DockingOptions, Auto, Captain, Dock,
  InfoSOS, Rescue, SpeedBoost, InfoSpeedBoost, Buy, Video, ChangeBoat, InfoChangeBoat, Yes, No, Play,
  SelectYourHomePort, Legend, Player, DestinationPort, OtherPorts, DestinationOilRig, OtherOilRigs,
  ShallowWater, Text, Paint, Slot, Apply, Discard, ColorText, Write, TopSpeed, Range, Cargo, Length,
  Share, GetMoney, CustomizeBoat, Map, Watch, DailyReward, Shop, PlayTime, JobsDone, ViewScore,
  SubmitScore, Level, Achievements, DistanceTraveled, RateOurGame, ItsGreat, NeedsWork,
  YourProgressWillBeLost, New, SteeringMode, TiltSensitivity, TutorialPause, Resume, ChooseControl,
  Welcome, GetLicence, TiltCalibrateInfo1, TiltCalibrateInfo2, SetAcceleration, TutorialRadar,
  Direction, Path, Destination, TutorialSkipTime, TutorialParking, TutorialSideEngines, TutorialAnchor,
  TutorialBuySpeedboost, TutorialUseSpeedboost, CurrentPosition, Navigation, FastForward, Throttle,
  Park, Tutorial, TutorialLicense, LicenseAquired, OutOfFuel, EngineFailure, DockAreaCleared, DockArea,
  MainMenu, TutorialReset, Weight, Flags, IncomeOverview, Finances, PreviousMonth, CurrentMonth,
  // Earnings has to stay the last id, since the check at the end of the file uses it to know how
  // many there are. Put new ids before it; one added after it without a name would pass the check.
  CurrentBalance, Income, Spending, Balance, Bonus, SecondInfoChangeBoat, Earnings,
};

template <>
struct EnumTraits<TextIds> {
  // The lines break at other places than in the enum, so compare the lists by position, not line
  // by line: TakeALookAtMoreGames ends the first line there and starts the second here, yet is
  // entry 9 in both. The spelling must match the table exactly, capitals included; a name changed
  // only here finds no row and its text comes back empty.
  static constexpr std::string_view names[] = {
    "About", "PrivacyPolicy", "Cloud", "Save", "Load", "Login", "Game", "Register", "CoolGames",
    "TakeALookAtMoreGames", "Free", "Coins", "Install", "Successful", "Failed", "Waiting", "Settings",
    "Units", "Language", "Volume", "Graphics", "Resolution", "Antialiasing", "On", "Off", "Mirror",
    "Notifications", "Subscribe", "Follow", "FollowUs", "Us", "Main", "Front", "Back", "Damage",
    "Fuel", "Select", "Jobs", "MissionComplete", "Statistics", "Credits", "Points", "ParkingQuality",
    "Continue", "Service", "Repair", "YourCoins", "Refill", "DockingOptions", "Auto", "Captain",
    "Dock", "InfoSOS", "Rescue", "SpeedBoost", "InfoSpeedBoost", "Buy", "Video", "ChangeBoat",
    "InfoChangeBoat", "Yes", "No", "Play", "SelectYourHomePort", "Legend", "Player", "DestinationPort",
    "OtherPorts", "DestinationOilRig", "OtherOilRigs", "ShallowWater", "Text", "Paint", "Slot",
    "Apply", "Discard", "ColorText", "Write", "TopSpeed", "Range", "Cargo", "Length", "Share",
    "GetMoney", "CustomizeBoat", "Map", "Watch", "DailyReward", "Shop", "PlayTime", "JobsDone",
    "ViewScore", "SubmitScore", "Level", "Achievements", "DistanceTraveled", "RateOurGame", "ItsGreat",
    "NeedsWork", "YourProgressWillBeLost", "New", "SteeringMode", "TiltSensitivity", "TutorialPause",
    "Resume", "ChooseControl", "Welcome", "GetLicence", "TiltCalibrateInfo1", "TiltCalibrateInfo2",
    "SetAcceleration", "TutorialRadar", "Direction", "Path", "Destination", "TutorialSkipTime",
    "TutorialParking", "TutorialSideEngines", "TutorialAnchor", "TutorialBuySpeedboost",
    "TutorialUseSpeedboost", "CurrentPosition", "Navigation", "FastForward", "Throttle", "Park",
    "Tutorial", "TutorialLicense", "LicenseAquired", "OutOfFuel", "EngineFailure", "DockAreaCleared",
    "DockArea", "MainMenu", "TutorialReset", "Weight", "Flags", "IncomeOverview", "Finances",
    "PreviousMonth", "CurrentMonth", "CurrentBalance", "Income", "Spending", "Balance", "Bonus",
    "SecondInfoChangeBoat", "Earnings",
  };
};

// Catches a name missing from or added to one list, but not a wrong order. With "Yes" and "No"
// swapped in the array the counts still agree, and each id would fetch the other's text.
static_assert(EnumCount<TextIds>() == static_cast<int>(TextIds::Earnings) + 1, "one name per id");
