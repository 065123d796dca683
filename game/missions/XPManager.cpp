/*
 * Registers XPManager as a component; its methods are written inline in the class.
 */
#include "game/missions/XPManager.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(XPManager);
