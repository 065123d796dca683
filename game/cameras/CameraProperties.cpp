/*
 * Loads a ship's camera settings from JSON and repairs values the cameras couldn't work with. Load
 * starts from the defaults, lets the reader overwrite them, then has Sanitize check the result, so
 * callers get a usable set whatever the asset holds. Problems are logged with the asset's path and
 * don't stop the load.
 */
#include "game/cameras/CameraProperties.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/JsonFieldReader.h"
#include "engine/resources/Resources.h"

namespace {

void Finite(float& value, float fallback, const char* name, const std::string& path) {
  // Infinity is replaced as well as NaN.
  if (std::isfinite(value)) return;
  engine::Log::Error(path + ": " + name + " is not a number; using the default.");
  value = fallback;
}

// A lower limit above its upper one leaves no room to move: both go back to the defaults.
void Ordered(float& low, float& high, float lowDefault, float highDefault, const char* names,
             const std::string& path) {
  // Equal limits pass; they simply hold the value still. Otherwise both are replaced, as one
  // default beside the other authored value could still be out of order.
  if (low <= high) return;
  engine::Log::Error(path + ": " + names + " are the wrong way round; using the defaults.");
  low = lowDefault;
  high = highDefault;
}

void Sanitize(CameraProperties& p, const std::string& path) {
  const CameraProperties d;
  std::pair<float*, std::pair<float, const char*>> all[] = {
      {&p.distanceSemiaxaMare, {d.distanceSemiaxaMare, "distanceSemiaxaMare"}},
      {&p.heightSemiaxaMare, {d.heightSemiaxaMare, "heightSemiaxaMare"}},
      {&p.distanceSemiaxaMica, {d.distanceSemiaxaMica, "distanceSemiaxaMica"}},
      {&p.heightSemiaxaMica, {d.heightSemiaxaMica, "heightSemiaxaMica"}},
      {&p.maxZoomIn, {d.maxZoomIn, "maxZoomIn"}},
      {&p.maxZoomOut, {d.maxZoomOut, "maxZoomOut"}},
      {&p.maxRotationsOnX, {d.maxRotationsOnX, "maxRotationsOnX"}},
      {&p.upLimit, {d.upLimit, "upLimit"}},
      {&p.downLimit, {d.downLimit, "downLimit"}},
      {&p.leftLimit, {d.leftLimit, "leftLimit"}},
      {&p.rightLimit, {d.rightLimit, "rightLimit"}},
      {&p.upLimitDeck, {d.upLimitDeck, "upLimitDeck"}},
      {&p.downLimitDeck, {d.downLimitDeck, "downLimitDeck"}}};
  // This runs before the order checks because a default put in here can clash with its partner: a
  // maxZoomIn of 40 with an infinite maxZoomOut becomes 40 and 30, which Ordered then resets to 0
  // and 30.
  for (auto& [value, fallback] : all) Finite(*value, fallback.first, fallback.second, path);
  Ordered(p.maxZoomIn, p.maxZoomOut, d.maxZoomIn, d.maxZoomOut, "maxZoomIn and maxZoomOut", path);
  // Looking up is the negative direction, so upLimit is the lower number, as in -44 to 34.
  Ordered(p.upLimit, p.downLimit, d.upLimit, d.downLimit, "upLimit and downLimit", path);
  Ordered(p.leftLimit, p.rightLimit, d.leftLimit, d.rightLimit, "leftLimit and rightLimit", path);
  Ordered(p.upLimitDeck, p.downLimitDeck, d.upLimitDeck, d.downLimitDeck, "upLimitDeck and downLimitDeck", path);
  // The orbit camera adds this to its starting height to get its highest one, so a negative value
  // would put the top below the bottom. Zero is allowed and fixes the height.
  if (p.maxRotationsOnX < 0) {
    engine::Log::Error(path + ": maxRotationsOnX is below 0; using the default.");
    p.maxRotationsOnX = d.maxRotationsOnX;
  }
}

}  // namespace

CameraProperties CameraProperties::Load(const std::string& path) {
  CameraProperties properties;
  auto json = engine::Resources::LoadJson(path);
  if (!json) return properties;  // already logged with the path
  if (!json->is_object()) {
    engine::Log::Error(path + ": the camera data must be a JSON object; using the defaults.");
    return properties;
  }
  engine::JsonFieldReader reader(*json, path, [](const std::string& where, const std::string& what) {
    engine::Log::Error(where + ": " + what);
  });
  properties.Fields(reader);
  // Has to follow Fields, since only then is it known which members were read.
  reader.ReportUnreadMembers();
  Sanitize(properties, path);
  return properties;
}
