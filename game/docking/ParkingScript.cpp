/*
 * Polls the berth's trigger volumes on a timer and turns them into one verdict. IsParked gathers
 * the floor's reported heading and whether a wall is touched, Rate decides from those values
 * alone, and the result goes to the lights and then to the static onParking event.
 * ScaleParkingSpot separately sizes the volumes and the drawing to a ship.
 */
#include "game/docking/ParkingScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/docking/BerthLights.h"
#include "game/docking/ColliderHit.h"

REGISTER_COMPONENT(ParkingScript);

namespace {

constexpr float kVolumeHeightScale = 3;

// The signed difference b - a folded into [-180, 180].
float HeadingError(float a, float b) {
  // Subtracting whole turns brings the difference into 0 to 360. For headings 350 and 10 it is
  // -340 + 360 = 20; for 10 and 350 it is 340, which becomes -20 below and is returned as 20.
  float delta = (b - a) - std::floor((b - a) / 360.f) * 360.f;
  delta = std::fmin(std::fmax(delta, 0.f), 360.f);
  if (delta > 180) delta -= 360;
  return std::fabs(delta);
}

}  // namespace

void ParkingScript::Fields(engine::FieldVisitor& v) {
  v.Field("floor", floor);
  v.Field("walls", walls);
  v.Field("updateParkingTime", updateParkingTime);
  v.Field("collidersHolder", collidersHolder);
  v.Field("graphicHolder", graphicHolder);
  v.Field("defaultBoatWidth", defaultBoatWidth);
  v.Field("defaultBoatHeight", defaultBoatHeight);
  v.Field("lights", lights);
}

void ParkingScript::Awake() {
  // A reference filled in by the template wins; otherwise the lights are looked up on this object.
  if (!lights) lights = GetComponent<BerthLights>();
}

void ParkingScript::Update() {
  elapsedUpdateParkingTime += engine::Time::deltaTime();
  if (elapsedUpdateParkingTime < updateParkingTime) return;
  // The surplus is dropped, so a long frame gives one rating and not several to catch up.
  elapsedUpdateParkingTime = 0;
  IsParked();
}

void ParkingScript::TriggerParkingEvent(ParkingResult result, float angle) {
  if (onParking.HasHandlers()) onParking.Invoke(result, angle);
}

void ParkingScript::ScaleParkingSpot(float width, float height) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes; the
  // divisions below need positive defaults.
  if (!(width > 0) || !(height > 0) || !(defaultBoatWidth > 0) || !(defaultBoatHeight > 0)) {
    engine::Log::Warning("ParkingScript: cannot fit the berth to a ship " + std::to_string(width) + " by " +
                         std::to_string(height) + "; keeping its size");
    return;
  }
  // With the default 8 by 1.5, a ship 12 by 3 gives a length scale of 1.5 and a beam scale of 2.
  const float lengthScale = width / defaultBoatWidth, beamScale = height / defaultBoatHeight;
  // The holders are authored crosswise: the volumes run along z, the drawing along x.
  if (auto* c = collidersHolder.get()) c->SetLocalScale({beamScale, kVolumeHeightScale, lengthScale});
  if (auto* g = graphicHolder.get()) g->SetLocalScale({lengthScale, 1, beamScale});
}

ParkingScript::Verdict ParkingScript::Rate(float floorReport, bool wallTouched, float berthHeading) {
  // The exact comparison works because real headings are never negative. An empty floor is tested
  // first, so touching a wall from outside still counts as Outside.
  if (floorReport == -1) return {ParkingResult::Outside, 0};
  if (wallTouched) return {ParkingResult::OnParking, 0};
  const float angle = HeadingError(berthHeading, floorReport);
  if (angle < kMaxHeadingError) return {ParkingResult::Correct, angle};
  // The angle is 0 here too, so a listener must read the result before it trusts the angle.
  return {ParkingResult::WrongWay, 0};
}

void ParkingScript::IsParked() {
  ColliderHit* floorVolume = floor.get();
  const float floorReport = floorVolume ? floorVolume->CheckCollisionStatus() : -1;
  bool wallTouched = false;
  for (engine::Ref<ColliderHit>& wall : walls)
    if (ColliderHit* w = wall.get(); w && w->CheckCollisionStatus() != -1) {
      wallTouched = true;
      break;
    }
  // Without a floor the report is already -1, so the 0 used here cannot affect the verdict.
  const float berthHeading = floorVolume ? ColliderHit::Heading(*floorVolume->transform()) : 0;
  const Verdict verdict = Rate(floorReport, wallTouched, berthHeading);
  if (BerthLights* l = lights.get()) l->Show(verdict.result);
  TriggerParkingEvent(verdict.result, verdict.angle);
}
