/*
 * Registers SkyBackdrop as a component and shows its colour, sun, horizon, wave and cloud fields
 * to a FieldVisitor. Nothing is drawn here: Renderer::Draw looks the component up and passes it to
 * the GL renderer.
 */
#include "engine/render/SkyBackdrop.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(SkyBackdrop);

void SkyBackdrop::Fields(FieldVisitor& v) {
  v.Field("skyTopColor", skyTopColor);
  v.Field("skyMidColor", skyMidColor);
  v.Field("horizonColor", horizonColor);
  v.Field("seaColor", seaColor);
  v.Field("seaGlowColor", seaGlowColor);
  v.Field("sunColor", sunColor);
  v.Field("sunAzimuth", sunAzimuth);
  v.Field("sunElevation", sunElevation);
  v.Field("horizon", horizon);
  v.Field("waveHeight", waveHeight);
  v.Field("waveSpeed", waveSpeed);
  v.Field("cloudCover", cloudCover);
}

}  // namespace engine
