/*
 * Writes a scene as indented JSON by walking down from each root object. DescribeObject records an
 * object's own settings, passes its components to a JsonFieldWriter and calls itself for the
 * children, carrying the top object along so that references become paths below it.
 */
#include "engine/resources/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/resources/JsonFieldWriter.h"

namespace engine {

using nlohmann::ordered_json;

namespace {

ordered_json Numbers(const Vector3& v) {
  ordered_json out;
  JsonFieldWriter writer(out, nullptr);
  // Field takes a non-const reference, so the const vector needs a copy. The null name makes the
  // list the whole of out.
  Vector3 copy = v;
  writer.Field(nullptr, copy);
  return out;
}

ordered_json DescribeComponent(Component& component, const GameObject& root) {
  // The writer adds the component's fields to this same object, so "type" comes first.
  ordered_json out = {{"type", component.TypeName()}};
  JsonFieldWriter writer(out, &root);
  component.Fields(writer);
  return out;
}

ordered_json DescribeObject(const GameObject& object, const GameObject& root) {
  const Transform& t = *object.transform();
  ordered_json out = {{"name", object.name()},
                      {"tag", object.tag()},
                      {"layer", LayerMask::LayerToName(object.layer())},
                      {"active", object.activeSelf()},
                      {"position", Numbers(t.localPosition())},
                      {"rotation", Numbers(t.localEulerAngles())},
                      {"scale", Numbers(t.localScale())}};
  ordered_json components = ordered_json::array();
  // The transform is left out because position, rotation and scale above already describe it.
  for (auto& c : object.components())
    if (c->IsAlive() && c.get() != object.transform()) components.push_back(DescribeComponent(*c, root));
  if (!components.empty()) out["components"] = std::move(components);
  ordered_json children = ordered_json::array();
  for (auto& child : object.children()) children.push_back(DescribeObject(*child, root));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

}  // namespace

std::string SceneDump::Dump(const Scene& scene) {
  ordered_json objects = ordered_json::array();
  // Each root object is its own reference root, so a reference into another root's tree is written
  // as null.
  for (auto& root : scene.rootObjects()) objects.push_back(DescribeObject(*root, *root));
  return ordered_json{{"scene", scene.name()}, {"objects", std::move(objects)}}.dump(2);
}

}  // namespace engine
