#pragma once
#include "engine/core/Component.h"
#include "engine/resources/FieldVisitor.h"

// A component other components refer to by path.
class TestHelm : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override { v.Field("course", course); }
  int course = 0;
};
