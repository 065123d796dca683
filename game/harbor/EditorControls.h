#pragma once
#include <initializer_list>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/save/SavedProperties.h"

namespace engine {
class GameObject;
}

// A picked colour as the livery stores it, each channel held to [0, 1] and scaled.
CustomColor ClampedColor(const engine::Color& color, float scale);
// An apply button offered or not: interactable, and its parts at full or half alpha.
void DimApply(const engine::Ref<engine::GameObject>& button, std::initializer_list<engine::GameObject*> parts,
              bool offered);
