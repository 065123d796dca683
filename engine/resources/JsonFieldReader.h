#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/FieldVisitor.h"

namespace engine {

// Reads field values from JSON. Absent fields keep their values; wrong types and
// fields the type doesn't have are reported through `error` (with the place they
// occur) and skipped. References are recorded and resolved later against the
// template root by Resolve.
class JsonFieldReader final : public FieldVisitor {
 public:
  using ErrorSink = std::function<void(const std::string& where, const std::string& what)>;

  JsonFieldReader(const nlohmann::json& node, std::string where, ErrorSink error);
  // Reports members of the outermost node that no Field call read.
  void ReportUnreadMembers(const std::set<std::string>& ignore = {});
  // Binds the recorded references; `find` turns a path into an object.
  void Resolve(const std::function<GameObject*(const std::string& path)>& find);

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
    const nlohmann::json* node;
    std::string where;
    std::set<std::string> read;
    const nlohmann::json* element = nullptr;  // lists: the current element
    std::string listWhere;                     // lists: the place of the list itself
  };
  struct PendingRef {
    std::string where;
    std::string path;
    std::function<void(GameObject*)> assign;
  };

  const nlohmann::json* Member(const char* name);
  std::string Where(const char* name) const;
  void Fail(const char* name, const std::string& what);
  template <class T, class Read> void ReadValue(const char* name, T& value, Read read);

  std::vector<Frame> frames_;
  std::vector<PendingRef> refs_;
  ErrorSink error_;
};

}  // namespace engine
