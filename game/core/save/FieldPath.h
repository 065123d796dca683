#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Where a value sits inside a record ("owenedBoats[2].fuel"), for messages. Each
// step lives on the stack of the walk that made it; the text is built only when needed.
class FieldPath {
 public:
  FieldPath() = default;
  FieldPath Member(std::string_view name) const { return FieldPath(this, name, kNoIndex); }
  FieldPath Element(size_t index) const { return FieldPath(this, {}, index); }
  std::string ToString() const;

 private:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  FieldPath(const FieldPath* parent, std::string_view name, size_t index)
      : parent_(parent), name_(name), index_(index) {}
  void Append(std::string& text) const;

  const FieldPath* parent_ = nullptr;
  std::string_view name_;
  size_t index_ = kNoIndex;
};
