#pragma once
#include "game/core/Singleton.h"
#include "game/core/enums/DockingMode.h"

// The experience of the running job. The voyage controller adds it to its own object
// and restores it from the save; the job board sets it when a job is accepted.
class XPManager : public Singleton<XPManager> {
 public:
  int constantXP = 1000;
  int parkingOnNightXP = 200;
  static inline int parkingWithoutHelpXP = 500;
  int missionXP = 0;
  int bonusXP = 0;

  // Restores the saved values as they are: they already include constantXP.
  void Initialize(int _missionXP, int _bonusXP) {
    missionXP = _missionXP;
    bonusXP = _bonusXP;
  }

  int MissionXP() const { return missionXP; }
  void SetMissionXP(int value) { missionXP = value + constantXP; }
  int BonusXP() const { return bonusXP < 0 ? 0 : bonusXP; }
  void SetBonusXP(int value) { bonusXP = value; }
  int BonusXPNightParking() const { return parkingOnNightXP; }
  static int GetDockingBonus(DockingMode type) { return type == DockingMode::Captain ? parkingWithoutHelpXP : 0; }

  static bool IsNight(float hourOfDay) { return hourOfDay < 7.0f || hourOfDay > 21.0f; }
  // What completing the running job earns: its own and distance experience, the
  // docking bonus and, after dark, the night bonus.
  int JobXP(DockingMode mode, float hourOfDay) const {
    return MissionXP() + BonusXP() + GetDockingBonus(mode) + (IsNight(hourOfDay) ? parkingOnNightXP : 0);
  }
};
