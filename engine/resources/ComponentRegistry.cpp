/*
 * Keeps component factories by name and names by type, so that a component can be made from its
 * name and a type turned back into it.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct Tables {
  std::map<std::string, ComponentRegistry::Factory> byName;
  std::unordered_map<std::type_index, std::string> nameByType;
};

// Built on first use, because REGISTER_COMPONENT runs in static initialisers, whose order across
// source files C++ leaves open.
Tables& Get() {
  static Tables tables;
  return tables;
}

}  // namespace

void ComponentRegistry::Register(const std::string& name, std::type_index type, Factory factory) {
  Get().byName[name] = std::move(factory);
  Get().nameByType[type] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
  auto it = Get().byName.find(name);
  if (it == Get().byName.end()) return nullptr;
  return it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Get().byName.count(name) > 0; }

const std::string* ComponentRegistry::NameOf(std::type_index type) {
  auto it = Get().nameByType.find(type);
  return it == Get().nameByType.end() ? nullptr : &it->second;
}

// The names come out sorted, since byName is an ordered map.
std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (auto& [name, factory] : Get().byName) names.push_back(name);
  return names;
}

}  // namespace engine
