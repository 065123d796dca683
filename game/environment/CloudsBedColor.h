#pragma once
#include "engine/core/Component.h"

// A bed of cloud particles in the voyage, recoloured once a second to the clear sky's
// clouds of the hour. Outside a voyage it keeps its own colour.
class CloudsBedColor : public engine::Component {
 public:
  float restartCourutine = 1;

  void Start() override;

 private:
  engine::Routine Recolor();
};
