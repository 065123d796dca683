// The test-only component types templates in these tests name.
#include "TestFinder.h"
#include "TestHelm.h"
#include "TestShip.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(TestFinder);
REGISTER_COMPONENT(TestHelm);
REGISTER_COMPONENT(TestShip);
