#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/core/EnumField.h"
#include "game/core/enums/TextPosition.h"

// The 3-D texts that show one hull word (one per side of the hull).
struct BodyTextComponents {
  TextPosition textPosition = TextPosition::Body;
  std::vector<engine::Ref<engine::TextMesh>> texts;

  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "textPosition", textPosition);
    v.Field("texts", texts);
  }
};
