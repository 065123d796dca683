/*
 * Launches a list of ships and keeps them sailing without a player. Start builds each one, hands
 * its engine a livery made from the ship's own visual and keeps those that could be built;
 * FixedUpdate then drives the kept ships on each physics tick.
 */
#include "game/ship/ShipTrialsStage.h"

#include "engine/math/Quaternion.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatVisual.h"

REGISTER_COMPONENT(ShipTrialsStage);

void ShipTrialsStage::Fields(engine::FieldVisitor& v) { v.Field("ships", ships); }

void ShipTrialsStage::Start() {
  for (const TrialShip& trial : ships) {
    BoatLoader::Ship ship = BoatLoader::Instantiate(
        trial.boat, trial.position, engine::EulerToQuaternion(engine::Vector3(0, trial.heading, 0)));
    if (!ship) continue;
    ship.engine->InitalizeBoat(ship.visual.get(), Livery(trial, *ship.visual), 0, 0, engine::Vector3(0), -1, -1,
                               QualityLevel::High, 300);
    ship.engine->ResumeBoat();
    launched_.push_back(ship);
  }
}

UpgradeVisual ShipTrialsStage::Livery(const TrialShip& trial, const BoatVisual& visual) const {
  UpgradeVisual livery;
  // Starting from the visual's own colours and words sizes both lists to this hull, so the loops
  // below only change entries the model already has.
  livery.bodyColor = visual.BodyColors();
  livery.textBody = visual.DefaultTexts();
  if (!trial.customLivery) return livery;
  const engine::Color paints[] = {trial.hullColor, trial.secondColor};
  // Only the first two slots take trial paints: a hull with one material uses hullColor alone, and
  // a third slot keeps its colour.
  for (size_t slot = 0; slot < livery.bodyColor.size() && slot < std::size(paints); ++slot)
    livery.bodyColor[slot] = {paints[slot].r, paints[slot].g, paints[slot].b, paints[slot].a};
  const engine::Color& w = trial.wordColor;
  for (TextBodyProperties& text : livery.textBody) {
    text.word = trial.hullWord;
    constexpr float scale = TextBodyProperties::kWordColorScale;
    // Word colours are stored multiplied by the scale, unlike the hull colours above.
    text.colorWord = {w.r * scale, w.g * scale, w.b * scale, w.a * scale};
  }
  livery.currentFlag = trial.flag;
  return livery;
}

void ShipTrialsStage::FixedUpdate() {
  for (size_t i = 0; i < launched_.size() && i < ships.size(); ++i) {
    if (!launched_[i].engine) continue;
    InputProperties input;
    input.accelerationEngineMainPercent = ships[i].main;
    input.turn = ships[i].helm;
    input.lightsOn = true;
    launched_[i].engine->Move(input, 1, false, 1000, 0, 12);
  }
}
