#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Component types by name, so templates and scenes can name them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  static bool Add(const char* name) {
    Register(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    return true;
  }
  static void Register(const std::string& name, std::type_index type, Factory factory);
  static std::unique_ptr<Component> Create(const std::string& name);
  static bool Has(const std::string& name);
  // The registered name of a type, or nullptr.
  static const std::string* NameOf(std::type_index type);
  static std::vector<std::string> Names();
};

}  // namespace engine

// Registers a component type under its class name; place it in the type's .cpp file.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool registered_component_##Type = ::engine::ComponentRegistry::Add<Type>(#Type)
