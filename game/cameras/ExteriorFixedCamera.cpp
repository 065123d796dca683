/*
 * Registers the hull camera, whose behaviour comes wholly from the base class.
 */
#include "game/cameras/ExteriorFixedCamera.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(ExteriorFixedCamera);
