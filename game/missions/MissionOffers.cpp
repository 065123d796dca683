/*
 * Builds the list of jobs offered at a port. Candidates makes one offer per reachable place for
 * the ship's own category; Generate then hands some to the two other categories, splits the offers
 * by sortOrder and trims each group to its share. Cargo and trimming are random, so the same
 * request can give different boards.
 */
#include "game/missions/MissionOffers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/missions/PrizeManager.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/world/terrain/SeaRoutes.h"

namespace {

constexpr int kCategories = 3;
constexpr size_t kNearestOwn = 2;

// Adding kCategories keeps the remainder from going negative: category 0 shifted by -1 gives 2.
BoatCategory Shifted(BoatCategory category, int by) {
  return BoatCategory((int(category) + by + kCategories) % kCategories);
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Stable, so places equally far away keep their order in the request.
void SortByDistance(std::vector<MissionInfo>& offers) {
  std::stable_sort(offers.begin(), offers.end(),
                   [](const MissionInfo& a, const MissionInfo& b) { return a.distance < b.distance; });
}

}  // namespace

// Level 4 gets 5 offers, levels 5 to 10 get 8, and 11 gets 12.
int MissionOffers::OfferCount(int level) { return level < 5 ? 5 : level <= 10 ? 8 : 12; }

// Rolled anew on each call and rounded down to a whole hundred: 1870 becomes 1800.
int MissionOffers::CargoFor(BoatCategory category) {
  const int cargo = engine::Random::Range(BoatCharacteristicList::GetMinCapacity(category),
                                          BoatCharacteristicList::GetMaxCapacity(category));
  return cargo / 100 * 100;
}

// Without a sea route to the place, falls back to the straight line from the ship itself, not from
// its port, ignoring height.
float MissionOffers::Distance(const Request& request, const Place& place) {
  if (request.seaRoutes)
    if (const auto sea = request.seaRoutes->Distance(request.currentPort, std::string(EnumName(place.name))))
      return *sea;
  return FlatDistance(request.shipPosition, place.position);
}

std::vector<MissionInfo> MissionOffers::Candidates(const Request& request) {
  const BoatCategory own = BoatCharacteristicList::Get(request.ship).boatCategory;
  std::vector<MissionInfo> offers;
  for (const Place& place : request.places) {
    if (EnumName(place.name) == request.currentPort) continue;
    const float d = Distance(request, place) / 10;
    // Written as a negation so that a NaN distance is dropped too. The limit applies to the
    // distance already divided by 10.
    if (!(d <= maxDistance)) continue;
    offers.push_back({.portName = place.name,
                      .category = own,
                      .distance = d,
                      .prize = PrizeManager::GetPrize(d, false, request.ship),
                      .cargo = CargoFor(own),
                      .isOilRig = place.isOilRig,
                      .sortOrder = 0});
  }
  return offers;
}

// The distance stays, but cargo and prize depend on the category change and are worked out again.
// sortOrder later indexes the groups, so it must be 0 to 2.
void MissionOffers::Redirect(MissionInfo& offer, BoatCategory category, int sortOrder, BoatName ship) {
  offer.sortOrder = sortOrder;
  offer.category = category;
  offer.cargo = CargoFor(category);
  offer.prize = PrizeManager::GetPrize(offer.distance, true, ship);
}

// Rigs are passed over without counting. With k 2 and port, rig, port, port, it changes the first
// and third and returns 3, where the next call can carry on without touching them again.
size_t MissionOffers::RedirectPorts(std::vector<MissionInfo>& offers, size_t from, int k, BoatCategory category,
                                    int sortOrder, BoatName ship) {
  size_t i = from;
  for (int marked = 0; marked < k && i < offers.size(); ++i) {
    if (offers[i].isOilRig) continue;
    Redirect(offers[i], category, sortOrder, ship);
    ++marked;
  }
  return i;
}

// Removes at random but keeps the order of what remains. Range must exclude its upper end, or the
// erase could reach past the last offer.
void MissionOffers::KeepRandom(std::vector<MissionInfo>& group, size_t keep) {
  while (group.size() > keep) group.erase(group.begin() + engine::Random::Range(0, int(group.size())));
}

std::vector<MissionInfo> MissionOffers::Generate(const Request& request) {
  const int n = OfferCount(request.level);
  std::vector<MissionInfo> offers = Candidates(request);
  // The tutorial gets simply the nearest offers, all for the ship's own category.
  if (request.tutorial) {
    SortByDistance(offers);
    if (offers.size() > size_t(n)) offers.resize(n);
    return offers;
  }
  const BoatCategory own = BoatCharacteristicList::Get(request.ship).boatCategory;
  bool atOilRig = false;
  for (const Place& place : request.places)
    if (EnumName(place.name) == request.currentPort) {
      atOilRig = place.isOilRig;
      break;
    }
  int k = n * percentToChangeMission / 100;
  int rigGroup = 0;
  if (atOilRig) {
    // Only a tanker can load at a rig, whatever ship came to it.
    for (MissionInfo& offer : offers) Redirect(offer, BoatCategory::Tanker, 0, request.ship);
    // With no share for other categories, the own group below can fill all n places.
    k = 0;
  } else {
    const BoatCategory next = Shifted(own, 1), previous = Shifted(own, -1);
    // The first k ports in request order go to the next category and the following k to the
    // previous one; the offers are not yet sorted by distance.
    const size_t stop = RedirectPorts(offers, 0, k, next, 1, request.ship);
    RedirectPorts(offers, stop, k, previous, 2, request.ship);
    // Rigs take only tankers, so they join whichever group stands for tankers; 0 remains right
    // when the ship is one itself.
    if (next == BoatCategory::Tanker) rigGroup = 1;
    if (previous == BoatCategory::Tanker) rigGroup = 2;
  }
  for (MissionInfo& offer : offers)
    if (offer.isOilRig) Redirect(offer, BoatCategory::Tanker, rigGroup, request.ship);

  std::vector<MissionInfo> groups[kCategories];
  for (const MissionInfo& offer : offers) groups[offer.sortOrder].push_back(offer);
  for (auto& group : groups) SortByDistance(group);

  std::vector<MissionInfo>& ownGroup = groups[0];
  const size_t nearest = std::min(kNearestOwn, ownGroup.size());
  std::vector<MissionInfo> result(ownGroup.begin(), ownGroup.begin() + nearest);
  std::vector<MissionInfo> rest(ownGroup.begin() + nearest, ownGroup.end());
  // For n 8 and k 2, the own group gives its 2 nearest and up to 2 random others, and each other
  // group up to 2. The max stops a negative count from turning into a huge size_t. A group that
  // falls short is not made up from the others.
  KeepRandom(rest, size_t(std::max(0, n - 2 * k - int(kNearestOwn))));
  result.insert(result.end(), rest.begin(), rest.end());
  for (int g = 1; g < kCategories; ++g) {
    KeepRandom(groups[g], size_t(k));
    result.insert(result.end(), groups[g].begin(), groups[g].end());
  }
  return result;
}
