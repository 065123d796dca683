// Plans the route by sea between every two places on the land mask and writes them, with their
// lengths, to assets/WorldMap/searoutes.json. Run after the map or the places change:
//   build/test/tools/searoutes/make_sea_routes assets/WorldMap/searoutes.json
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "game/world/ports/PortProperties.h"
#include "game/world/terrain/SeaRoute.h"

namespace {

// a and b index the place list, with a < b; points stays empty until a worker fills it.
struct Pair {
  size_t a, b;
  std::vector<engine::Vector2> points;
};

// Rounding as a double keeps the JSON short: 12.34f gives 12.3, where a float 12.3f would print as
// 12.300000190734863.
double Tenths(float v) { return std::round(double(v) * 10) / 10; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
    return 2;
  }
  const LandMask& mask = LandMask::Get();
  const std::vector<PortSettings> places = PortProperties::Load().portList;
  if (!mask.IsLoaded() || places.size() < 2) {
    std::fprintf(stderr, "no land mask or no places to route between\n");
    return 1;
  }
  std::vector<engine::Vector2> at;
  // The world z goes into the vector's y, so it becomes the second number of each point written.
  for (const PortSettings& place : places) at.push_back({place.portPosition.position.x, place.portPosition.position.z});
  std::vector<Pair> pairs;
  // Starting b after a takes each pair in one direction: 4 places give 6 pairs, not 12.
  for (size_t a = 0; a < places.size(); ++a)
    for (size_t b = a + 1; b < places.size(); ++b) pairs.push_back({a, b, {}});

  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0, hence the minimum of one worker.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
    workers.emplace_back([&] {
      // The atomic increment hands each index to one worker, so writing to pairs needs no lock as
      // long as the vector isn't resized.
      for (size_t i = next++; i < pairs.size(); i = next++) {
        Pair& pair = pairs[i];
        pair.points = SeaRoute::Plan(mask, at[pair.a], at[pair.b]);
        // With the start put in front, points is never empty, which the front() call below relies
        // on.
        pair.points.insert(pair.points.begin(), at[pair.a]);
      }
    });
  for (std::thread& worker : workers) worker.join();

  // One route a line keeps the committed table's diffs readable.
  std::ofstream out(argv[1]);
  out << "{\"routes\": [\n";
  for (const Pair& pair : pairs) {
    nlohmann::json points = nlohmann::json::array();
    for (const engine::Vector2& p : pair.points) points.push_back({Tenths(p.x), Tenths(p.y)});
    const nlohmann::json route{{"from", places[pair.a].portName},
                               {"to", places[pair.b].portName},
                               {"length", Tenths(SeaRoute::Length(pair.points.front(), pair.points))},
                               {"points", points}};
    // Comparing addresses finds the last route, which must have no comma after it.
    out << " " << route.dump() << (&pair == &pairs.back() ? "\n" : ",\n");
  }
  out << "]}\n";
  std::printf("%zu routes between %zu places\n", pairs.size(), places.size());
  return out ? 0 : 1;
}
