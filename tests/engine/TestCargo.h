#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"

// A plain nested record with its own fields.
struct TestCargo {
  std::string good;
  int amount = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("good", good);
    v.Field("amount", amount);
  }
};
