/*
 * Turns the fields an object reports into JSON by keeping a stack of open containers. The
 * constructor pushes the caller's node, BeginList and BeginRecord push the node they just made,
 * and the matching End call pops it, so a value lands in the innermost open container through
 * Slot. Begin and End must therefore balance, and the caller's node must outlive the writer
 * because frames hold plain pointers.
 */
#include "engine/resources/JsonFieldWriter.h"

#include <cstdlib>

#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"

namespace engine {

using nlohmann::ordered_json;

namespace {

// The shortest decimal that reads back as the same float, so 0.1f is written "0.1"
// rather than the 0.10000000149... of its double.
double Shortest(float value) { return std::strtod(ShortestText(value).c_str(), nullptr); }

}  // namespace

JsonFieldWriter::JsonFieldWriter(ordered_json& out, const GameObject* root) : root_(root) {
  frames_.push_back({&out});
}

// A null name means the value is the container itself: the current list element if there is one,
// else the frame's node. A name adds or reuses that member.
ordered_json& JsonFieldWriter::Slot(const char* name) {
  Frame& f = frames_.back();
  if (name) return (*f.node)[name];
  return f.element ? *f.element : *f.node;
}

// Climbs from the target and puts each name in front: for B under A under the root, "B" becomes
// "A/B" and the root's own name is left out. A null target, or a climb that never meets root_,
// gives null.
ordered_json JsonFieldWriter::PathTo(const GameObject* target) const {
  std::string path;
  for (const GameObject* o = target; o; o = o->parentObject()) {
    if (o == root_) return path.empty() ? "." : path;
    path = path.empty() ? o->name() : o->name() + "/" + path;
  }
  return nullptr;
}

void JsonFieldWriter::Field(const char* name, bool& value) { Slot(name) = value; }
void JsonFieldWriter::Field(const char* name, int& value) { Slot(name) = value; }
void JsonFieldWriter::Field(const char* name, float& value) { Slot(name) = Shortest(value); }
void JsonFieldWriter::Field(const char* name, std::string& value) { Slot(name) = value; }

void JsonFieldWriter::Field(const char* name, Vector2& value) {
  Slot(name) = {Shortest(value.x), Shortest(value.y)};
}

void JsonFieldWriter::Field(const char* name, Vector3& value) {
  Slot(name) = {Shortest(value.x), Shortest(value.y), Shortest(value.z)};
}

void JsonFieldWriter::Field(const char* name, Color& value) {
  Slot(name) = {Shortest(value.r), Shortest(value.g), Shortest(value.b), Shortest(value.a)};
}

void JsonFieldWriter::Field(const char* name, Ref<GameObject>& value) { Slot(name) = PathTo(value.get()); }

void JsonFieldWriter::EnumField(const char* name, int& value, std::span<const std::string_view> names) {
  // The sign test comes before the cast, which would turn -1 into a huge index.
  if (value >= 0 && size_t(value) < names.size())
    Slot(name) = std::string(names[size_t(value)]);
  else
    Slot(name) = value;  // not a named value; the number is all there is to show
}

void JsonFieldWriter::ComponentField(const char* name, Component* current, std::function<void(Component*)>,
                                     bool (*)(Component*)) {
  Slot(name) = current ? PathTo(current->gameObject()) : ordered_json(nullptr);
}

bool JsonFieldWriter::BeginList(const char* name, size_t&) {
  ordered_json& list = Slot(name);
  list = ordered_json::array();
  frames_.push_back({&list});
  return true;
}

void JsonFieldWriter::Element(size_t) {
  Frame& f = frames_.back();
  // The null placeholder is overwritten through Slot. push_back may move the earlier elements, so
  // the pointer is taken afresh for each one.
  f.node->push_back(nullptr);
  f.element = &f.node->back();
}

void JsonFieldWriter::EndList() { frames_.pop_back(); }

bool JsonFieldWriter::BeginRecord(const char* name) {
  ordered_json& record = Slot(name);
  record = ordered_json::object();
  frames_.push_back({&record});
  return true;
}

void JsonFieldWriter::EndRecord() { frames_.pop_back(); }

}  // namespace engine
