/*
 * Maps each saved record type to a compile-time tuple that pairs a name with a member pointer, and
 * gives generic code the means to walk it. ForEachField hands the entries to a visitor, which
 * applies each member pointer to an object it holds itself, so the same list serves writing,
 * reading and repair. The Record concept and the kIsList and kIsOptional flags let such a visitor
 * choose a branch by field type and recurse into nested records.
 */
#pragma once
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/core/save/SavedProperties.h"

// The saved fields of every record, in declaration order: the one list the JSON
// binding and the save checks walk. A field missing here is never saved.

template <class R, class T>
struct Field {
  // The constructor lets the compiler deduce R and T from the member pointer, so the lists below
  // need no template arguments. Only the pointer to the name is kept, so the text must live as
  // long as the list, as a string literal does.
  constexpr Field(const char* name, T R::*member) : name(name), member(member) {}
  // Also the key in the JSON object: after a rename, a file holding the old key loads the fresh
  // value for this field.
  const char* name;
  T R::*member;
};

// The primary template has no body, so a type without a specialisation fails the Record test
// instead of passing with an empty list.
template <class R>
struct RecordFields;

// A specialisation must be declared before this is first tested for its type, because the answer
// must not change within a program.
template <class T>
concept Record = requires { RecordFields<T>::list; };

// The comma fold calls visit once per entry from left to right, which gives the JSON members their
// order. Entries differ in type, so visit must be generic, like the lambdas with an auto parameter
// in SaveJson.cpp.
template <Record R, class Visit>
constexpr void ForEachField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, RecordFields<R>::list);
}

// The fresh record, the reference for values that are missing or unusable.
template <Record R>
const R& Fresh() {
  // Built once, on the first call, even if several threads arrive together; later calls return the
  // same object.
  static const R fresh{};
  return fresh;
}

// Matches the bare type only: a const or reference-qualified vector gives false, so callers must
// pass T without qualifiers.
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

// Kept apart from lists because an optional holds at most one value and adds no index step to a
// field path.
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <>
struct RecordFields<DeviceResolution> {
  using R = DeviceResolution;
  static constexpr std::tuple list{Field("width", &R::width), Field("height", &R::height)};
};

template <>
struct RecordFields<Quality> {
  using R = Quality;
  static constexpr std::tuple list{Field("qualityLevel", &R::qualityLevel),
                                   Field("resolutionLevel", &R::resolutionLevel)};
};

template <>
struct RecordFields<SettingsProperties> {
  using R = SettingsProperties;
  // Entry order sets the order of members in the text, but reading finds members by name, so
  // moving an entry does not change what an older file loads.
  static constexpr std::tuple list{
      Field("soundVolume", &R::soundVolume), Field("metric", &R::metric),
      Field("defaultDeviceResolution", &R::defaultDeviceResolution), Field("quality", &R::quality),
      Field("language", &R::language), Field("input", &R::input),
      Field("tiltSensitivity", &R::tiltSensitivity)};
};

template <>
struct RecordFields<SavedGameProperties> {
  using R = SavedGameProperties;
  static constexpr std::tuple list{
      Field("rateSeen", &R::rateSeen), Field("settings", &R::settings),
      Field("numberOfGameEnteries", &R::numberOfGameEnteries), Field("playerRate", &R::playerRate),
      Field("shareOnFacebook", &R::shareOnFacebook), Field("freeCoinsGived", &R::freeCoinsGived),
      Field("crossPromo", &R::crossPromo), Field("promoGameName", &R::promoGameName)};
};

template <>
struct RecordFields<CustomColor> {
  using R = CustomColor;
  static constexpr std::tuple list{Field("r", &R::r), Field("g", &R::g), Field("b", &R::b),
                                   Field("a", &R::a)};
};

template <>
struct RecordFields<TextBodyProperties> {
  using R = TextBodyProperties;
  static constexpr std::tuple list{Field("textPosition", &R::textPosition), Field("word", &R::word),
                                   Field("colorWord", &R::colorWord)};
};

template <>
struct RecordFields<UpgradeVisual> {
  using R = UpgradeVisual;
  static constexpr std::tuple list{Field("bodyColor", &R::bodyColor), Field("textBody", &R::textBody),
                                   Field("currentFlag", &R::currentFlag),
                                   Field("ownedFlags", &R::ownedFlags)};
};

template <>
struct RecordFields<MyBoat> {
  using R = MyBoat;
  static constexpr std::tuple list{Field("name", &R::name), Field("fuel", &R::fuel),
                                   Field("damage", &R::damage),
                                   Field("upgradeVisual", &R::upgradeVisual)};
};

template <>
struct RecordFields<IncomeOverview> {
  using R = IncomeOverview;
  static constexpr std::tuple list{Field("income", &R::income), Field("spending", &R::spending)};
};

template <>
struct RecordFields<TimeHolder> {
  using R = TimeHolder;
  static constexpr std::tuple list{Field("timeName", &R::timeName), Field("time", &R::time),
                                   Field("expireTime", &R::expireTime)};
};

template <>
struct RecordFields<SerializableTransform> {
  using R = SerializableTransform;
  static constexpr std::tuple list{Field("position", &R::position), Field("rotation", &R::rotation),
                                   Field("scale", &R::scale)};
};

template <>
struct RecordFields<SavedPlayerProperties> {
  using R = SavedPlayerProperties;
  // Keys repeat the members' spelling, as in owenedBoats; changing a key here would leave that
  // value unread in files already written.
  static constexpr std::tuple list{
      Field("totalCredits", &R::totalCredits),
      Field("totalCoins", &R::totalCoins),
      Field("totalXp", &R::totalXp),
      Field("allTimeCredits", &R::allTimeCredits),
      Field("allTimeCoins", &R::allTimeCoins),
      Field("jobsDone", &R::jobsDone),
      Field("distanceTraveled", &R::distanceTraveled),
      Field("gameTime", &R::gameTime),
      Field("realGameTime", &R::realGameTime),
      Field("owenedBoats", &R::owenedBoats),
      Field("selectedBoat", &R::selectedBoat),
      Field("currentPort", &R::currentPort),
      Field("coinsCurrentBalance", &R::coinsCurrentBalance),
      Field("creditsCurrentBalance", &R::creditsCurrentBalance),
      Field("coinsPreviousBalance", &R::coinsPreviousBalance),
      Field("creditsPreviousBalance", &R::creditsPreviousBalance),
      Field("boatTransform", &R::boatTransform),
      Field("mapTransform", &R::mapTransform),
      Field("boatVelocity", &R::boatVelocity),
      Field("accMainPercent", &R::accMainPercent),
      Field("accFrontPercent", &R::accFrontPercent),
      Field("accBackPercent", &R::accBackPercent),
      Field("fuel", &R::fuel),
      Field("life", &R::life),
      Field("lightsOn", &R::lightsOn),
      Field("RPM", &R::RPM),
      Field("missionXP", &R::missionXP),
      Field("bonusXP", &R::bonusXP),
      Field("dockingMode", &R::dockingMode),
      Field("haveSpeedBoost", &R::haveSpeedBoost),
      Field("speedBoostType", &R::speedBoostType),
      Field("destinationPort", &R::destinationPort),
      Field("missionCategory", &R::missionCategory),
      Field("prize", &R::prize),
      Field("missionDistance", &R::missionDistance),
      Field("selectMissionPort", &R::selectMissionPort),
      Field("timeHolder", &R::timeHolder),
      Field("showOneTime", &R::showOneTime),
      Field("newBoats", &R::newBoats)};
};
