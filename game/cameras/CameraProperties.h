#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"

// A ship's camera settings: how far the orbit camera keeps from the hull and how far
// the bridge and deck cameras may look around.
struct CameraProperties {
  // Orbit camera (world units).
  float distanceSemiaxaMare = 20;
  float heightSemiaxaMare = 20;
  float distanceSemiaxaMica = 10;
  float heightSemiaxaMica = 6;
  float maxZoomIn = 0;
  float maxZoomOut = 30;
  float maxRotationsOnX = 20;
  // Bridge camera (degrees).
  float upLimit = -44;
  float downLimit = 34;
  float leftLimit = -45;
  float rightLimit = 28;
  // Deck camera (degrees).
  float upLimitDeck = -44;
  float downLimitDeck = 34;

  // The data asset at `path` ("Boats/Cameras/Tanker_Ship_0"). A missing or damaged
  // asset, or a value that can't be used, is logged and replaced by the default.
  static CameraProperties Load(const std::string& path);

  void Fields(engine::FieldVisitor& v) {
    v.Field("distanceSemiaxaMare", distanceSemiaxaMare);
    v.Field("heightSemiaxaMare", heightSemiaxaMare);
    v.Field("distanceSemiaxaMica", distanceSemiaxaMica);
    v.Field("heightSemiaxaMica", heightSemiaxaMica);
    v.Field("maxZoomIn", maxZoomIn);
    v.Field("maxZoomOut", maxZoomOut);
    v.Field("maxRotationsOnX", maxRotationsOnX);
    v.Field("upLimit", upLimit);
    v.Field("downLimit", downLimit);
    v.Field("leftLimit", leftLimit);
    v.Field("rightLimit", rightLimit);
    v.Field("upLimitDeck", upLimitDeck);
    v.Field("downLimitDeck", downLimitDeck);
  }
};
