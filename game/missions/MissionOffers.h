#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/enums/AllPorts.h"
#include "game/core/enums/BoatName.h"
#include "game/core/save/SavedProperties.h"

class SeaRoutes;

// Draws the job board's offers: the two nearest jobs of the ship's category, random
// further ones, and a share of better paid jobs for the two other categories that
// draw the player to change ship. Oil-rig jobs are always tanker jobs. A job's distance,
// and so its prize, is the way by sea from the current place where the routes know it.
class MissionOffers {
 public:
  static constexpr int percentToChangeMission = 20;
  // Farther places (in km) are never offered.
  static constexpr float maxDistance = 1000000;

  struct Place {
    AllPorts name = AllPorts::Alexandria;
    engine::Vector3 position;  // world position of the place's point
    bool isOilRig = false;
  };
  struct Request {
    std::vector<Place> places{};  // in PortProperties order
    engine::Vector3 shipPosition{};
    std::string currentPort;
    BoatName ship = BoatName::Tanker_Ship_0;
    int level = 0;
    bool tutorial = false;
    const SeaRoutes* seaRoutes = nullptr;  // none: straight lines from the ship
  };

  // 5 below level 5, 8 up to level 10, 12 above.
  static int OfferCount(int level);
  static std::vector<MissionInfo> Generate(const Request& request);
  // A random cargo between the category's smallest and largest ship, in hundreds.
  static int CargoFor(BoatCategory category);

 private:
  static std::vector<MissionInfo> Candidates(const Request& request);
  // World units to the place.
  static float Distance(const Request& request, const Place& place);
  static void Redirect(MissionInfo& offer, BoatCategory category, int sortOrder, BoatName ship);
  // Marks k ports (not rigs) from `from` on; returns where the walk stopped.
  static size_t RedirectPorts(std::vector<MissionInfo>& offers, size_t from, int k, BoatCategory category,
                              int sortOrder, BoatName ship);
  static void KeepRandom(std::vector<MissionInfo>& group, size_t keep);
};
