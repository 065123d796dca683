/*
 * Measures the way left by sea, staying on the route chosen earlier while one of its corners is in
 * sight, so the figure does not hop between routes.
 */
#include "game/radar/RouteProgress.h"

#include <cmath>

#include "game/world/terrain/SeaRoute.h"

using engine::Vector2;

void RouteProgress::Start(std::vector<std::vector<Vector2>> routes) {
  routes_ = std::move(routes);
  // One past the end means no route is chosen yet.
  chosen_ = routes_.size();
}

float RouteProgress::Along(const std::vector<Vector2>& route, Vector2 ship, Vector2 berth) {
  const LandMask& mask = LandMask::Get();
  float rest = route.empty() ? 0 : glm::length(berth - route.back());
  // Walks back from the berth, adding up legs, so the first corner in sight is the farthest along
  // the route.
  for (size_t i = route.size(); i-- > 0;) {
    if (SeaRoute::InSight(mask, ship, route[i])) return rest + glm::length(route[i] - ship);
    if (i > 0) rest += glm::length(route[i] - route[i - 1]);
  }
  return -1;
}

float RouteProgress::Remaining(Vector2 ship, Vector2 berth) {
  const float straight = glm::length(berth - ship);
  if (routes_.empty() || straight <= kStraightWithin || SeaRoute::InSight(LandMask::Get(), ship, berth))
    return straight;
  if (chosen_ < routes_.size())
    if (const float along = Along(routes_[chosen_], ship, berth); along >= 0) return along;
  // Lost sight of the route followed (or none chosen yet): the shortest way among all of them.
  float best = -1;
  for (size_t i = 0; i < routes_.size(); ++i)
    if (const float along = Along(routes_[i], ship, berth); along >= 0 && (best < 0 || along < best)) {
      best = along;
      chosen_ = i;
    }
  // No corner of any route in sight: the straight line stands in.
  return best >= 0 ? best : straight;
}
