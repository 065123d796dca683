/*
 * Registers the mask component and hands its one setting to field visitors.
 */
#include "engine/ui/Mask.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine::ui {

REGISTER_COMPONENT(Mask);

void Mask::Fields(FieldVisitor& v) { v.Field("showMaskGraphic", showMaskGraphic_); }

}  // namespace engine::ui
