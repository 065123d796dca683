#pragma once
#include "engine/render/Image.h"

namespace engine::ui {

// Pixels in memory. Inside the interface "Image" is the component that draws one.
using Picture = engine::Image;

}  // namespace engine::ui
