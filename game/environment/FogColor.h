#pragma once
#include "engine/core/Component.h"

// A fog particle object in the voyage, recoloured once a second to the clear sky's fog
// of the hour. Outside a voyage it keeps its own colour.
class FogColor : public engine::Component {
 public:
  float restartCourutine = 1;

  void Start() override;

 private:
  engine::Routine Recolor();
};
