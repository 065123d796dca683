/*
 * Holds one ship's camera settings, which Load fills from an asset chosen by the ship's name. Load
 * starts from a default-built object, so the initial values below double as the fallback framing.
 */
#pragma once
#include <string>

#include "engine/resources/FieldVisitor.h"
#include "game/core/enums/BoatName.h"

// How the harbor's showcase camera frames one ship. A missing or damaged asset is
// logged and leaves the defaults below, which frame any ship from a distance.
struct CameraHarborProperties {
  // Each new setting needs an initial value here, used when no asset loads, and a line in Fields,
  // without which the asset can't change it.
  float distanceSemiaxaMare = 20;
  float heightSemiaxaMare = 20;
  float distanceSemiaxaMica = 10;
  float heightSemiaxaMica = 6;
  float maxZoomIn = 3;
  float maxZoomOut = 6;
  float maxRotationsOnX = 20;
  float lookAtPointHeight = 10;
  // The default angle of 220 lies between backAngleLimit at 100 and frontAngleLimit at 250; keep
  // that order when changing one of them.
  float defaultAngle = 220;
  float frontAngleLimit = 250;
  float backAngleLimit = 100;
  // The text and flag views have separate settings that merely start out equal, so each can be
  // tuned alone.
  float textAngle = 20;
  float textHeight = 10;
  float textDistance = 5;
  float textLookAtPointHeight = 10;
  float flagAngle = 20;
  float flagHeight = 10;
  float flagDistance = 5;
  float flagLookAtPointHeight = 10;
  float backFocarZ = -40;

  static std::string Path(BoatName boat);
  static CameraHarborProperties Load(BoatName boat);

  void Fields(engine::FieldVisitor& v) {
    v.Field("distanceSemiaxaMare", distanceSemiaxaMare);
    v.Field("heightSemiaxaMare", heightSemiaxaMare);
    v.Field("distanceSemiaxaMica", distanceSemiaxaMica);
    v.Field("heightSemiaxaMica", heightSemiaxaMica);
    v.Field("maxZoomIn", maxZoomIn);
    v.Field("maxZoomOut", maxZoomOut);
    v.Field("maxRotationsOnX", maxRotationsOnX);
    v.Field("lookAtPointHeight", lookAtPointHeight);
    v.Field("defaultAngle", defaultAngle);
    v.Field("frontAngleLimit", frontAngleLimit);
    v.Field("backAngleLimit", backAngleLimit);
    v.Field("textAngle", textAngle);
    v.Field("textHeight", textHeight);
    v.Field("textDistance", textDistance);
    v.Field("textLookAtPointHeight", textLookAtPointHeight);
    v.Field("flagAngle", flagAngle);
    v.Field("flagHeight", flagHeight);
    v.Field("flagDistance", flagDistance);
    v.Field("flagLookAtPointHeight", flagLookAtPointHeight);
    v.Field("backFocarZ", backFocarZ);
  }
};
