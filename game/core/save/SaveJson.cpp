/*
 * Turns saved records into JSON text and back by recursing over their types at compile time.
 * ToJson copies the record, replaces non-finite floats in the copy and passes it to ToValue;
 * FromJson parses the text and lets FromValue fill a new record, with a FieldPath tracking the
 * position. Problems travel up the recursion as exceptions, and the two entry points turn them
 * into an empty result and an error text. ToValue and FromValue must agree on the form of each
 * type, or saved fields would not read back.
 */
#include "game/core/save/SaveJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "game/core/save/FieldPath.h"
#include "game/core/save/NonFiniteFloats.h"
#include "game/core/save/RecordFields.h"

namespace {

using Json = nlohmann::ordered_json;

// The double nearest to the float's shortest text; the JSON writer prints a double
// in its shortest form, so 0.1f comes out as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float value) { return engine::ParseDouble(engine::ShortestText(value)).value_or(value); }

// Special cases come first; a type that reaches the last branch must convert to Json by itself.
template <class T>
Json ToValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return ShortestDouble(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    return Json{{"x", ShortestDouble(value.x)}, {"y", ShortestDouble(value.y)}, {"z", ShortestDouble(value.z)}};
  } else if constexpr (kIsList<T>) {
    // An explicit array makes an empty vector come out as [] rather than null, which FromValue
    // would refuse.
    Json list = Json::array();
    for (const auto& entry : value) list.push_back(ToValue(entry));
    return list;
  } else if constexpr (kIsOptional<T>) {
    // An absent record is written with its fresh values.
    return ToValue(value ? *value : typename T::value_type{});
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    // ordered_json keeps insertion order, so the members follow the field list.
    ForEachField<T>([&](const auto& field) { object.emplace(field.name, ToValue(value.*field.member)); });
    return object;
  } else {
    return value;  // bool, int, int64_t, double, std::string
  }
}

// The exception ends the whole read. For example, the text [] gives "(record): expected an object,
// found array".
[[noreturn]] void Fail(const FieldPath& path, const std::string& problem) {
  throw std::runtime_error(path.ToString() + ": " + problem);
}

[[noreturn]] void FailType(const FieldPath& path, const std::string& expected, const Json& json) {
  Fail(path, "expected " + expected + ", found " + json.type_name());
}

template <class Int>
Int ReadInteger(const Json& json, const FieldPath& path) {
  using Limits = std::numeric_limits<Int>;
  // A number written as 3.0 counts as floating-point to the parser and is refused here.
  if (!json.is_number_integer()) FailType(path, "an integer", json);
  // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
  // compared in its own 64-bit type. For an int, 3000000000 exceeds 2147483647 and fails; for an
  // int64_t, 2^63 read as signed would turn negative and slip through.
  const bool inRange = json.is_number_unsigned()
                           ? json.get<uint64_t>() <= static_cast<uint64_t>(Limits::max())
                           : json.get<int64_t>() >= Limits::min() && json.get<int64_t>() <= Limits::max();
  if (!inRange) Fail(path, "integer " + json.dump() + " out of range");
  return static_cast<Int>(json.get<int64_t>());
}

// Doubles from here up round to an infinite float (FLT_MAX plus half its last step).
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Integers are accepted too, so 5 reads as 5.0. The range is checked before the cast, so 1e39
// fails with its field's path instead of becoming an infinite float.
template <class Real>
Real ReadReal(const Json& json, const FieldPath& path) {
  if (!json.is_number()) FailType(path, "a number", json);
  const double value = json.get<double>();
  const double limit = std::is_same_v<Real, float> ? kFloatOverflow : std::numeric_limits<double>::infinity();
  // The comparison also turns away NaN.
  if (!(std::fabs(value) < limit)) Fail(path, "number " + json.dump() + " out of range");
  return static_cast<Real>(value);
}

// Declared ahead because ReadMember and FromValue call each other.
template <class T>
void FromValue(const Json& json, T& value, const FieldPath& path);

// An absent key leaves value untouched; a null counts as present and goes to FromValue, where only
// optional fields accept it.
template <class T>
void ReadMember(const Json& object, const char* name, T& value, const FieldPath& path) {
  const auto member = object.find(name);
  if (member != object.end()) FromValue(*member, value, path.Member(name));
}

template <class T>
void FromValue(const Json& json, T& value, const FieldPath& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) FailType(path, "true or false", json);
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<int>(json, path));  // the save checks handle unknown values
  } else if constexpr (std::is_integral_v<T>) {
    value = ReadInteger<T>(json, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    value = ReadReal<T>(json, path);
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    if (!json.is_object()) FailType(path, "an object", json);
    ReadMember(json, "x", value.x, path);
    ReadMember(json, "y", value.y, path);
    ReadMember(json, "z", value.z, path);
  } else if constexpr (kIsList<T>) {
    if (!json.is_array()) FailType(path, "an array", json);
    // A new list is filled and then assigned, so entries start from their defaults and nothing of
    // the old list remains.
    T list(json.size());
    for (size_t i = 0; i < list.size(); ++i) FromValue(json[i], list[i], path.Element(i));
    value = std::move(list);
  } else if constexpr (kIsOptional<T>) {
    // Absent records are written with their fresh values, so those read back as absent.
    using Entry = typename T::value_type;
    if (json.is_null()) {
      value.reset();
      return;
    }
    Entry entry = value.value_or(Entry{});
    FromValue(json, entry, path);
    // A present entry equal to a fresh one also becomes absent, since both have the same text.
    value = entry == Entry{} ? std::nullopt : std::optional<Entry>(std::move(entry));
  } else if constexpr (Record<T>) {
    if (!json.is_object()) FailType(path, "an object", json);
    ForEachField<T>([&](const auto& field) { ReadMember(json, field.name, value.*field.member, path); });
  } else {
    static_assert(std::is_same_v<T, std::string>, "no JSON form for this field type");
    if (!json.is_string()) FailType(path, "a string", json);
    value = json.get_ref<const std::string&>();
  }
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

template <class R>
std::optional<std::string> SaveJson::ToJson(const R& record, std::string& error) {
  try {
    R clean = record;
    const std::vector<std::string> replaced = ReplaceNonFiniteFloats(clean);
    if (!replaced.empty()) engine::Log::Warning("Saved non-finite values as their defaults: " + Join(replaced));
    // The -1 keeps the text on one line, and false leaves non-ASCII characters unescaped. The
    // replace handler substitutes U+FFFD for invalid UTF-8, where the default handler would throw
    // and fail the save.
    return ToValue(clean).dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

template <class R>
std::optional<R> SaveJson::FromJson(std::string_view text, std::string& error) {
  try {
    // Throws on malformed text, which includes empty text and anything but whitespace after the
    // value.
    const Json json = Json::parse(text);
    R record;
    FromValue(json, record, FieldPath{});
    return record;
  } catch (const std::exception& e) {
    // One bad member discards the whole record; a half-filled one is not returned.
    error = e.what();
    return std::nullopt;
  }
}

// The template bodies live in this file, so other files can link only to the record types
// instantiated here. Another record type needs its own pair of lines.
template std::optional<std::string> SaveJson::ToJson(const SavedGameProperties&, std::string&);
template std::optional<std::string> SaveJson::ToJson(const SavedPlayerProperties&, std::string&);
template std::optional<SavedGameProperties> SaveJson::FromJson(std::string_view, std::string&);
template std::optional<SavedPlayerProperties> SaveJson::FromJson(std::string_view, std::string&);
