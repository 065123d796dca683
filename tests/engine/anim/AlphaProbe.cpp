/*
 * Registers AlphaProbe as a component and exposes its alpha as an animated property that templates
 * can name.
 */
#include "AlphaProbe.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AlphaProbe);

[[maybe_unused]] static const bool registered_alpha = engine::AnimatedProperty::Register<AlphaProbe>(
    "alpha", [](AlphaProbe& p) { return p.alpha; }, [](AlphaProbe& p, float a) { p.alpha = a; });
