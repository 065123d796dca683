#pragma once
#include "engine/core/Component.h"

// A component with an animated "alpha", standing in for the UI's canvas group.
class AlphaProbe : public engine::Component {
 public:
  float alpha = 1;
};
