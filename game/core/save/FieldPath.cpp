/*
 * Builds a path's text by recursing to the root first, so the outermost step is written first.
 */
#include "game/core/save/FieldPath.h"

std::string FieldPath::ToString() const {
  std::string text;
  Append(text);
  return text.empty() ? "(record)" : text;
}

void FieldPath::Append(std::string& text) const {
  if (!parent_) return;
  parent_->Append(text);
  if (index_ != kNoIndex) {
    text += '[' + std::to_string(index_) + ']';
    return;
  }
  if (!text.empty()) text += '.';
  text += name_;
}
