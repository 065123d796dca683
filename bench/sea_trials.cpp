// Sea trials of every ship with the real motion model, in open water (a physics
// world with nothing but the ship): turning circle at full helm, crash stop from full
// ahead to full astern, the 10/10 zig-zag, the top speed the driving interface
// shows and how far a full tank lasts at full ahead (a tenth of the catalogue's
// range, in km: the same order and ratios, and still a tank to plan in a sea
// 4,000 km across). Prints a table with the IMO manoeuvring standards (MSC.137(76))
// and writes sea_trials.csv. Run it on purpose; it is not a test.
//
// The standards, with L the ship's length and V its trial speed:
//   advance <= 4.5 L, tactical diameter <= 5 L,
//   crash-stop track reach <= 15 L (20 L allowed for the largest ships),
//   first 10/10 overshoot: 10 deg if L/V < 10 s, 5 + 0.5 L/V deg if 10 s <= L/V < 30 s,
//   20 deg from 30 s; second overshoot: 25 deg below 10 s, 17.5 + 0.75 L/V up to 30 s,
//   40 deg from 30 s.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatLoader.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kWarmUp = 120;      // seconds at full ahead before a manoeuvre
constexpr float kGiveUp = 600;      // seconds of a manoeuvre before it counts as failed
constexpr float kDisplayFactor = 5;  // the driving interface shows km/h x 5

struct Result {
  std::string ship;
  float length = 0, trialSpeed = 0;
  float tacticalDiameter = 0, advance = 0, crashStop = 0, zigzag1 = 0, zigzag2 = 0, speedLoss = 0, topSpeed = 0;
  float rangeKm = 0;
};

// One ship in an empty world, steaming on the test heading (north).
class Trial {
 public:
  explicit Trial(BoatName name) {
    engine::World::Get().Reset();
    engine::Time::Reset();
    ship_ = BoatLoader::Instantiate(name);
    if (!ship_) return;
    ship_.engine->InitalizeBoat(ship_.visual.get(), UpgradeVisual{}, 0, 0, engine::Vector3(0), -1, -1, QualityLevel::Low, 300);
    ship_.engine->ResumeBoat();
  }
  bool ok() const { return bool(ship_); }
  BoatEngine& engine() { return *ship_.engine; }

  void Tick(const InputProperties& input) {
    engine::Time::BeginFrame(kStep);
    engine::Time::BeginFixedStep();
    ship_.engine->Move(input, 1, false, 1000, 0, 12);
    engine::PhysicsWorld::Get().Step(kStep);
    engine::Time::EndFixedStep();
    const float yaw = Yaw();
    heading_ += engine::Mathf::DeltaAngle(lastYaw_, yaw);
    lastYaw_ = yaw;
  }
  // Runs until `done` says so or time is up; false when it timed out.
  bool Run(const InputProperties& input, float seconds, const std::function<bool()>& done = [] { return false; }) {
    for (float t = 0; t < seconds; t += kStep) {
      Tick(input);
      if (done()) return true;
    }
    return false;
  }
  void SteadyAhead() {
    Run(Ahead(0), kWarmUp);
    origin_ = Position();
    heading_ = 0;
    lastYaw_ = Yaw();
  }

  static InputProperties Ahead(float helm) {
    InputProperties input;
    input.accelerationEngineMainPercent = 1;
    input.turn = helm;
    return input;
  }
  float Heading() const { return heading_; }  // degrees turned since SteadyAhead, + to starboard
  // Metres ahead of and to starboard of where the manoeuvre began.
  float Advance() const { return Position().z - origin_.z; }
  float Transfer() const { return Position().x - origin_.x; }
  float Speed() const { return glm::length(ship_.engine->Velocity()); }

 private:
  engine::Vector3 Position() const { return ship_.engine->transform()->position(); }
  float Yaw() const {
    const engine::Vector3 f = ship_.engine->transform()->forward();
    return std::atan2(f.x, f.z) * 180 / float(M_PI);
  }

  BoatLoader::Ship ship_;
  engine::Vector3 origin_{0};
  float heading_ = 0, lastYaw_ = 0;
};

void TurningCircle(BoatName name, Result& r) {
  Trial trial(name);
  trial.SteadyAhead();
  const float approach = trial.Speed();
  r.trialSpeed = approach;
  r.topSpeed = trial.engine().GetBoatSpeed() * kDisplayFactor;
  trial.Run(Trial::Ahead(1), kGiveUp, [&] { return trial.Heading() >= 90; });
  r.advance = trial.Advance() / r.length;
  trial.Run(Trial::Ahead(1), kGiveUp, [&] { return trial.Heading() >= 180; });
  r.tacticalDiameter = trial.Transfer() / r.length;
  trial.Run(Trial::Ahead(1), kGiveUp, [&] { return trial.Heading() >= 720; });  // settle into the steady turn
  r.speedLoss = 100 * (1 - trial.Speed() / approach);
}

void CrashStop(BoatName name, Result& r) {
  Trial trial(name);
  trial.SteadyAhead();
  InputProperties astern;
  astern.accelerationEngineMainPercent = -1;
  float track = 0, lastAdvance = 0, lastTransfer = 0;
  const bool stopped = trial.Run(astern, kGiveUp, [&] {
    track += std::hypot(trial.Advance() - lastAdvance, trial.Transfer() - lastTransfer);
    lastAdvance = trial.Advance();
    lastTransfer = trial.Transfer();
    return trial.engine().Velocity().z <= 0;
  });
  r.crashStop = stopped ? track / r.length : INFINITY;
}

void ZigZag(BoatName name, Result& r) {
  Trial trial(name);
  trial.SteadyAhead();
  const float helm = 10 / trial.engine().maxRudderRotationAngle;
  trial.Run(Trial::Ahead(helm), kGiveUp, [&] { return trial.Heading() >= 10; });
  float peak = 0;
  trial.Run(Trial::Ahead(-helm), kGiveUp, [&] {
    peak = std::max(peak, trial.Heading());
    return trial.Heading() <= -10;
  });
  r.zigzag1 = peak - 10;
  float trough = 0;
  trial.Run(Trial::Ahead(helm), kGiveUp, [&] {
    trough = std::min(trough, trial.Heading());
    return trial.Heading() >= 10;
  });
  r.zigzag2 = -trough - 10;
}

void FuelRange(BoatName name, Result& r) {
  constexpr float kLeg = 300, kFullTank = 1600, kUnitsPerKm = 10;
  Trial trial(name);
  trial.SteadyAhead();
  const float before = trial.engine().GetBoatFuel();
  trial.Run(Trial::Ahead(0), kLeg);
  const float burnt = before - trial.engine().GetBoatFuel();
  r.rangeKm = burnt > 0 ? trial.Advance() * kFullTank / burnt / kUnitsPerKm : INFINITY;
}

float FirstOvershootLimit(float lv) { return lv < 10 ? 10 : lv < 30 ? 5 + 0.5f * lv : 20; }
float SecondOvershootLimit(float lv) { return lv < 10 ? 25 : lv < 30 ? 17.5f + 0.75f * lv : 40; }
bool LargestTanker(BoatName name) { return name == BoatName::Tanker_Ship_3 || name == BoatName::Tanker_Ship_4; }

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  std::ofstream csv("sea_trials.csv");
  csv << "ship,tactical_diameter_L,advance_L,crash_stop_L,zigzag1_deg,zigzag2_deg,turn_speed_loss_pct,top_speed_kmh\n";
  std::printf("%-17s %6s %6s %6s %7s %7s %7s %6s %8s %6s %6s  %s\n", "ship", "L", "L/V s", "TD/L", "adv/L",
              "stop/L", "zz1 deg", "zz2 deg", "loss %", "top", "km", "standards");
  int failures = 0;
  for (const BoatCharacteristic& row : BoatCharacteristicList::boatCharacteristicList) {
    Result r;
    r.ship = std::string(EnumName(row.boatName));
    {
      Trial probe(row.boatName);
      if (!probe.ok()) {
        std::printf("%-17s could not be built\n", r.ship.c_str());
        ++failures;
        continue;
      }
      r.length = probe.engine().GetBoatDimmensionMare();
    }
    TurningCircle(row.boatName, r);
    CrashStop(row.boatName, r);
    ZigZag(row.boatName, r);
    FuelRange(row.boatName, r);
    const float lv = r.length / r.trialSpeed;
    const bool pass = r.tacticalDiameter <= 5 && r.advance <= 4.5f &&
                      r.crashStop <= (LargestTanker(row.boatName) ? 20 : 15) && r.zigzag1 <= FirstOvershootLimit(lv) &&
                      r.zigzag2 <= SecondOvershootLimit(lv) && std::abs(r.topSpeed - float(row.topSpeed)) <= 2 &&
                      std::abs(r.rangeKm * 10 - float(row.range)) <= 0.05f * float(row.range);
    failures += !pass;
    std::printf("%-17s %6.2f %6.2f %6.2f %7.2f %7.2f %7.2f %7.2f %8.1f %6.1f %6.0f  %s (catalogue %d km/h, %d)\n",
                r.ship.c_str(), r.length, lv, r.tacticalDiameter, r.advance, r.crashStop, r.zigzag1, r.zigzag2,
                r.speedLoss, r.topSpeed, r.rangeKm, pass ? "meets" : "FAILS", row.topSpeed, row.range);
    char line[256];
    std::snprintf(line, sizeof line, "%s,%.3f,%.3f,%.3f,%.3f,%.3f,%.2f,%.2f\n", r.ship.c_str(), r.tacticalDiameter,
                  r.advance, r.crashStop, r.zigzag1, r.zigzag2, r.speedLoss, r.topSpeed);
    csv << line;
  }
  std::printf("%d of %zu ships outside the standards; written sea_trials.csv\n", failures,
              BoatCharacteristicList::boatCharacteristicList.size());
  engine::World::Get().Reset();
  return 0;
}
