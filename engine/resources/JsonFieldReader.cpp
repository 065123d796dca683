/*
 * Fills fields from a JSON tree while the visited type walks its own list of fields. A stack of
 * frames follows the nesting: Member looks a name up in the top frame, BeginRecord and BeginList
 * push a frame, and EndRecord and EndList pop it. A rejected value goes to the error sink with its
 * place, and the walk goes on. References are only queued on the way; Resolve has to run once
 * their targets exist and while the fields they write to are still in place.
 */
#include "engine/resources/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

using nlohmann::json;

// Frames point into the JSON, so it must stay alive and unchanged during the walk.
JsonFieldReader::JsonFieldReader(const json& node, std::string where, ErrorSink error)
    : error_(std::move(error)) {
  frames_.push_back({&node, std::move(where), {}, nullptr, {}});
}

std::string JsonFieldReader::Where(const char* name) const {
  const Frame& f = frames_.back();
  return name ? f.where + "." + name : f.where;
}

void JsonFieldReader::Fail(const char* name, const std::string& what) { error_(Where(name), what); }

// A null name yields the current list element, or the frame's own node outside a list. A null
// result means absent. A member that is found counts as read even if its value is then rejected,
// so it isn't reported a second time as unknown.
const json* JsonFieldReader::Member(const char* name) {
  Frame& f = frames_.back();
  if (!name) return f.element ? f.element : f.node;
  if (!f.node->is_object()) return nullptr;
  auto it = f.node->find(name);
  if (it == f.node->end()) return nullptr;
  f.read.insert(name);
  return &*it;
}

// Looks at the top frame only: EndRecord calls it for nested records, and for the outermost node
// it belongs after the walk, when the fields have been read.
void JsonFieldReader::ReportUnreadMembers(const std::set<std::string>& ignore) {
  const Frame& f = frames_.back();
  if (!f.node->is_object()) return;
  for (auto it = f.node->begin(); it != f.node->end(); ++it)
    if (!f.read.count(it.key()) && !ignore.count(it.key())) error_(f.where, "unknown field '" + it.key() + "'");
}

template <class T, class Read>
void JsonFieldReader::ReadValue(const char* name, T& value, Read read) {
  const json* node = Member(name);
  if (!node) return;
  // Read into a copy so a value rejected halfway leaves the field untouched.
  T parsed = value;
  if (read(*node, parsed))
    value = std::move(parsed);
  else
    Fail(name, "unexpected value " + node->dump());
}

void JsonFieldReader::Field(const char* name, bool& value) {
  ReadValue(name, value, [](const json& j, bool& v) { return j.is_boolean() && ((v = j.get<bool>()), true); });
}

void JsonFieldReader::Field(const char* name, int& value) {
  ReadValue(name, value, [](const json& j, int& v) {
    if (!j.is_number_integer()) return false;
    // Read wide first, so that 3000000000 is seen to be out of range and rejected instead of
    // wrapping. A 2.0 is a float to the library and already failed above.
    const auto n = j.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    v = int(n);
    return true;
  });
}

namespace {

bool ReadFloat(const json& j, float& v) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d)) return false;
  v = float(d);
  return true;
}

// May have filled part of `out` when it returns false; callers pass a copy or a local array, so
// the field itself stays whole.
bool ReadFloats(const json& j, float* out, size_t minCount, size_t maxCount) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (!ReadFloat(j[i], out[i])) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ReadHexColor(const std::string& s, Color& c) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  // Each step takes two digits: "#FF8000" gives 255 / 255 = 1, 128 / 255 = about 0.5, and 0, and
  // the alpha keeps its preset 1. Nine characters add a fourth pair for the alpha.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = float(hi * 16 + lo) / 255.0f;
  }
  c = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace

void JsonFieldReader::Field(const char* name, float& value) { ReadValue(name, value, ReadFloat); }

void JsonFieldReader::Field(const char* name, std::string& value) {
  ReadValue(name, value,
            [](const json& j, std::string& v) { return j.is_string() && ((v = j.get<std::string>()), true); });
}

void JsonFieldReader::Field(const char* name, Vector2& value) {
  ReadValue(name, value, [](const json& j, Vector2& v) { return ReadFloats(j, &v.x, 2, 2); });
}

void JsonFieldReader::Field(const char* name, Vector3& value) {
  ReadValue(name, value, [](const json& j, Vector3& v) {
    if (j.is_object())
      return j.size() == 3 && j.contains("x") && j.contains("y") && j.contains("z") && ReadFloat(j["x"], v.x) &&
             ReadFloat(j["y"], v.y) && ReadFloat(j["z"], v.z);
    return ReadFloats(j, &v.x, 3, 3);
  });
}

void JsonFieldReader::Field(const char* name, Color& value) {
  ReadValue(name, value, [](const json& j, Color& c) {
    if (j.is_string()) return ReadHexColor(j.get<std::string>(), c);
    float parts[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, parts, 3, 4)) return false;
    c = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  });
}

void JsonFieldReader::EnumField(const char* name, int& value, std::span<const std::string_view> names) {
  ReadValue(name, value, [names](const json& j, int& v) {
    // A number is taken as an index into names; text has to match a name exactly, capitals
    // included.
    if (j.is_number_integer()) {
      const auto n = j.get<int64_t>();
      if (n < 0 || n >= int64_t(names.size())) return false;
      v = int(n);
      return true;
    }
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        v = int(i);
        return true;
      }
    return false;
  });
}

void JsonFieldReader::Field(const char* name, Ref<GameObject>& value) {
  const json* node = Member(name);
  // An explicit null is treated like an absent field and keeps the present reference.
  if (!node || node->is_null()) return;
  if (!node->is_string()) return Fail(name, "a reference must be a path text");
  // The field is captured by reference, so it must not move before Resolve. List elements meet
  // this because the list is resized before its elements are visited, as long as it doesn't grow
  // afterwards.
  refs_.push_back({Where(name), node->get<std::string>(), [&value](GameObject* o) { value = Ref<GameObject>(o); }});
}

void JsonFieldReader::ComponentField(const char* name, Component*, std::function<void(Component*)> assign,
                                     bool (*isType)(Component*)) {
  const json* node = Member(name);
  if (!node || node->is_null()) return;
  if (!node->is_string()) return Fail(name, "a reference must be a path text");
  const std::string where = Where(name);
  ErrorSink error = error_;
  refs_.push_back({where, node->get<std::string>(), [assign, isType, where, error](GameObject* o) {
                     // The first component that fits is taken.
                     for (auto& c : o->components())
                       if (isType(c.get())) return assign(c.get());
                     error(where, "'" + o->name() + "' has no component of the referenced type");
                   }});
}

bool JsonFieldReader::BeginList(const char* name, size_t& count) {
  const json* node = Member(name);
  if (!node) return false;
  if (!node->is_array()) {
    Fail(name, "expected a list");
    return false;
  }
  // The visitor resizes its list to this count: a shorter JSON list drops the old tail, and
  // elements that remain keep their old values where fields are absent.
  count = node->size();
  const std::string where = Where(name);
  frames_.push_back({node, where, {}, nullptr, where});
  return true;
}

void JsonFieldReader::Element(size_t index) {
  Frame& f = frames_.back();
  f.element = &(*f.node)[index];
  // Built from listWhere each time, so the place goes from "list[0]" to "list[1]" and not to
  // "list[0][1]".
  f.where = f.listWhere + "[" + std::to_string(index) + "]";
}

void JsonFieldReader::EndList() { frames_.pop_back(); }

bool JsonFieldReader::BeginRecord(const char* name) {
  const json* node = Member(name);
  if (!node) return false;
  if (!node->is_object()) {
    Fail(name, "expected a record");
    return false;
  }
  frames_.push_back({node, Where(name), {}, nullptr, {}});
  return true;
}

void JsonFieldReader::EndRecord() {
  // Has to come before the pop, which discards the set of names read.
  ReportUnreadMembers();
  frames_.pop_back();
}

void JsonFieldReader::Resolve(const std::function<GameObject*(const std::string& path)>& find) {
  for (auto& ref : refs_) {
    if (GameObject* target = find(ref.path))
      ref.assign(target);
    else
      error_(ref.where, "dangling reference '" + ref.path + "'");
  }
  // Emptied so that a second call doesn't bind or report the same references again.
  refs_.clear();
}

}  // namespace engine
