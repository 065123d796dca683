/*
 * Looks up the running job's destination among the given places and, when it is not there, clears
 * the job with its experience and saves the status.
 */
#include "game/missions/MissionValidator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameStatusTracker.h"

bool MissionValidator::CancelUnreachableJob(GameStatusTracker& status, const std::vector<AllPorts>& places) {
  if (!status.ActiveMission()) return false;
  const std::string destination = status.GetDestinationPort();
  const auto port = ParseEnum<AllPorts>(destination);
  // A name that is no AllPorts value parses to nothing and counts as unreachable, like a known
  // port missing from `places`.
  if (port && std::find(places.begin(), places.end(), *port) != places.end()) return false;
  engine::Log::Warning("The job to '" + destination + "' was cancelled: it is no place of PortProperties.");
  status.SaveMission(false, AllPorts{}, 0, 0);
  status.SetMissionXP(0);
  status.SetBonusXP(0);
  status.SaveGameStatus(false);
  return true;
}
