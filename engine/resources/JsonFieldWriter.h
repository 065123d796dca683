#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/resources/FieldVisitor.h"

namespace engine {

// Writes field values as JSON in the form JsonFieldReader reads back: vectors and colours
// as number lists, enums by name, references as paths below `root` ("." for the root
// itself, null when empty or outside the tree).
class JsonFieldWriter final : public FieldVisitor {
 public:
  JsonFieldWriter(nlohmann::ordered_json& out, const GameObject* root);

  void Field(const char* name, bool& value) override;
  void Field(const char* name, int& value) override;
  void Field(const char* name, float& value) override;
  void Field(const char* name, std::string& value) override;
  void Field(const char* name, Vector2& value) override;
  void Field(const char* name, Vector3& value) override;
  void Field(const char* name, Color& value) override;
  void Field(const char* name, Ref<GameObject>& value) override;
  void EnumField(const char* name, int& value, std::span<const std::string_view> names) override;
  void ComponentField(const char* name, Component* current, std::function<void(Component*)> assign,
                      bool (*isType)(Component*)) override;
  bool BeginList(const char* name, size_t& count) override;
  void Element(size_t index) override;
  void EndList() override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;

  using FieldVisitor::Field;

 private:
  struct Frame {
    nlohmann::ordered_json* node;
    nlohmann::ordered_json* element = nullptr;  // lists: the current element
  };

  nlohmann::ordered_json& Slot(const char* name);
  nlohmann::ordered_json PathTo(const GameObject* target) const;

  std::vector<Frame> frames_;
  const GameObject* root_;
};

}  // namespace engine
