/*
 * Builds live object trees from JSON descriptions. Build holds Awake, lets BuildNode create each
 * object with its fields, components and children, then resolves references once the whole tree
 * exists, and only then releases and activates. A BuildContext carries the file name and the
 * readers through the recursion, and errors are logged and counted while the rest of the tree goes
 * on building.
 */
#include "engine/resources/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonFieldReader.h"

namespace engine {

using nlohmann::json;

namespace {

// Shared by all builds, so the count runs on across files until ResetErrors.
int errors = 0;

struct BuildContext {
  std::string file;
  GameObject* root = nullptr;
  // Kept until the whole tree is built, because a component may refer to an object that comes
  // later in the file.
  std::vector<std::unique_ptr<JsonFieldReader>> readers;

  void Error(const std::string& where, const std::string& what) {
    ++errors;
    Log::Error(file + ": " + where + ": " + what);
  }
  // The sink captures this, so the context must stay in place for as long as a reader may report.
  JsonFieldReader::ErrorSink Sink() {
    return [this](const std::string& where, const std::string& what) { Error(where, what); };
  }
};

const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position",
                                           "rotation", "scale", "components", "children"};

void ApplyObjectFields(GameObject* object, const json& node, BuildContext& ctx, const std::string& where) {
  JsonFieldReader reader(node, where, ctx.Sink());
  // These values stand when a member is absent: the object keeps its current tag, sits at the
  // origin unrotated and has scale 1.
  std::string tag = object->tag(), layer = "Default";
  bool active = true;
  Vector3 position(0), rotation(0), scale(1);
  reader.Field("tag", tag);
  reader.Field("layer", layer);
  reader.Field("active", active);
  reader.Field("position", position);
  reader.Field("rotation", rotation);
  reader.Field("scale", scale);
  object->SetTag(tag);
  const int layerIndex = LayerMask::NameToLayer(layer);
  if (layerIndex < 0) ctx.Error(where, "unknown layer '" + layer + "'");
  // An unknown layer gives a negative index; after the error the object goes to layer 0.
  object->SetLayer(std::max(layerIndex, 0));
  object->transform()->SetLocalPosition(position);
  object->transform()->SetLocalEulerAngles(rotation);
  object->transform()->SetLocalScale(scale);
  object->SetActive(active);
  // Catches misspelt members. Checking against the fixed set, not against what this reader has
  // read, keeps "name", "components" and "children" from being reported, as they are read
  // elsewhere.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kObjectKeys.count(it.key())) ctx.Error(where, "unknown member '" + it.key() + "'");
}

void AddComponents(GameObject* object, const json& node, BuildContext& ctx, const std::string& where) {
  auto it = node.find("components");
  if (it == node.end()) return;
  if (!it->is_array()) return ctx.Error(where, "'components' must be a list");
  for (size_t i = 0; i < it->size(); ++i) {
    const json& c = (*it)[i];
    const std::string at = where + ".components[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      ctx.Error(at, "a component needs a \"type\"");
      continue;
    }
    const std::string type = c["type"].get<std::string>();
    std::unique_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) {
      ctx.Error(at, "unknown component '" + type + "'");
      continue;
    }
    // Attach takes ownership, so the returned pointer is used from here on.
    Component* attached = object->Attach(std::move(component));
    auto reader = std::make_unique<JsonFieldReader>(c, at + "(" + type + ")", ctx.Sink());
    attached->Fields(*reader);
    // Must follow Fields, since only then is it known which members were read. "type" is exempt
    // because it was read directly from the JSON above.
    reader->ReportUnreadMembers({"type"});
    ctx.readers.push_back(std::move(reader));
  }
}

GameObject* BuildNode(const json& node, BuildContext& ctx, Transform* parent, Scene* scene,
                      const std::string& where) {
  if (!node.is_object()) {
    ctx.Error(where, "an object description must be a JSON object");
    return nullptr;
  }
  std::string name = "GameObject";
  // A name of the wrong type is reported, and the object is still built as "GameObject".
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      ctx.Error(where.empty() ? name : where + "/" + name, "'name' must be a text");
  }
  GameObject* object = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
  // The place grows with the depth, so an error may read "Menu/Play.components[0](Button)".
  const std::string at = where.empty() ? name : where + "/" + name;
  ApplyObjectFields(object, node, ctx, at);
  AddComponents(object, node, ctx, at);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array())
      ctx.Error(at, "'children' must be a list");
    else
      for (const json& child : *it) BuildNode(child, ctx, object->transform(), scene, at);
  }
  return object;
}

}  // namespace

GameObject* TemplateBuilder::Build(const json& node, const std::string& file, Transform* parent, Scene* scene) {
  World& world = World::Get();
  BuildContext ctx;
  ctx.file = file;
  world.HoldAwake();
  GameObject* root = BuildNode(node, ctx, parent, scene, "");
  // References name objects by their path below the template root ("" is the root).
  auto find = [root](const std::string& path) -> GameObject* {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  };
  // References are filled in before Awake is released, so Awake can already use them.
  for (auto& reader : ctx.readers) reader->Resolve(find);
  world.ReleaseAwake();
  // Inside an outer hold (a whole scene being built) the outer builder activates.
  if (root && !world.awakeHeld()) world.ActivateTree(root);
  return root;
}

int TemplateBuilder::errorCount() { return errors; }
void TemplateBuilder::ResetErrors() { errors = 0; }

}  // namespace engine
