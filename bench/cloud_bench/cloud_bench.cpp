// The cloud service under load: simulated players, each on a new connection per call
// as the game makes them, arrive over the ramp, sign in, then save and load their
// record a few times with a pause before each call, against marenostrum-cloud
// in-process on loopback. Bounded in players, rounds and time. Prints throughput and
// p50/p99 latency per call for SQLite and PostgreSQL.
//   cloud_bench [--players N] [--rounds N] [--think-ms N] [--ramp-ms N] [--threads N]
//               [--store sqlite|postgres|both]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ThrowAwayPostgres.h"
#include "server/CloudService.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Takes its own copy, so sorting leaves the caller's samples in order. The index is share times
// the count, rounded down and capped at the last element: for 200 values, 0.5 picks index 100 and
// 0.99 picks index 198, the second largest. The list must hold at least one value.
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// The defaults come to 200 sign-ins plus 200 x 5 x 2 = 2000 saves and loads. No option sets
// limitSeconds.
struct Settings {
  int players = 200, rounds = 5, thinkMs = 100, rampMs = 1000, threads = 64;
  std::string store = "both";
  double limitSeconds = 120;
};

// Shared by all player threads of one run. The mutex guards the map; failures is atomic because it
// is raised outside that lock. Run reads both without locking, once the players are joined.
struct Latencies {
  std::mutex mutex;
  std::map<std::string, std::vector<double>> byCall;
  std::atomic<int> failures = 0;
  void Add(const std::string& call, double ms) {
    std::lock_guard lock(mutex);
    byCall[call].push_back(ms);
  }
};

// A player record of the size the game sends (a few kB of Base64).
std::string RecordValue(int player, int round) {
  // The letter moves on with each round, so successive saves differ: player 3 in round 1 sends
  // 6000 times 'E'.
  std::string value(6000, 'A' + char((player + round) % 26));
  return value + "==";
}

void Player(int index, int port, const Settings& settings, Clock::time_point deadline, Latencies& out) {
  // Times one call and files it under its name, failed calls included, so they count in the
  // percentiles too. No answer or any status but 200 raises failures and gives an empty string.
  auto timed = [&](const char* call, auto request) {
    const auto start = Clock::now();
    const httplib::Result answer = request();
    out.Add(call, MsSince(start));
    if (!answer || answer->status != 200) {
      ++out.failures;
      return std::string();
    }
    return answer->body;
  };
  // Multiplied before dividing, or a ramp shorter than the player count would round to 0. With
  // 1000 ms and 200 players, player 3 waits 15 ms and the last one 995 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(settings.rampMs * index / settings.players));
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  char secret[65];
  // 64 hex digits and the terminator fill the 65 bytes; the padded index gives each player of a
  // run a different secret.
  std::snprintf(secret, sizeof secret, "%064x", index + 1);
  const std::string signIn = timed("signin", [&] {
    return client.Post("/signin", nlohmann::json{{"deviceSecret", secret}}.dump(), "application/json");
  });
  // The path and the token both come from this answer, so without it the player has nothing more
  // to do.
  if (signIn.empty()) return;
  const auto session = nlohmann::json::parse(signIn);
  const std::string path = "/players/" + session["playerId"].get<std::string>() + "/data";
  const httplib::Headers auth = {{"Authorization", "Bearer " + session["sessionToken"].get<std::string>()}};
  // The deadline is looked at only between rounds: a round once begun still finishes both its
  // calls.
  for (int round = 0; round < settings.rounds && Clock::now() < deadline; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settings.thinkMs));
    const std::string body = nlohmann::json{{"data", {{"GameSave", RecordValue(index, round)}}}}.dump();
    timed("save", [&] { return client.Post(path, auth, body, "application/json"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(settings.thinkMs));
    timed("load", [&] { return client.Get(path, auth); });
  }
}

void Run(const std::string& name, CloudStore& store, const Settings& settings) {
  CloudOptions options;
  options.port = 0;
  options.threads = settings.threads;
  CloudService service(store, options);
  if (!service.Bind()) {
    std::printf("%s: cannot bind a loopback port\n", name.c_str());
    return;
  }
  // Listening blocks, so it gets its own thread. Bind has to come first, as the players need the
  // port it obtained.
  std::thread serving([&] { service.Listen(); });
  Latencies latencies;
  const auto start = Clock::now();
  const Clock::time_point deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.limitSeconds));
  std::vector<std::thread> players;
  for (int i = 0; i < settings.players; ++i)
    players.emplace_back(Player, i, service.port(), std::cref(settings), deadline, std::ref(latencies));
  for (std::thread& player : players) player.join();
  // Ramp and pauses are part of this time, so the throughput depends on them: with the defaults
  // the last player needs at least 995 + 10 x 100 ms, which holds 2200 calls to about 1100 a
  // second.
  const double seconds = MsSince(start) / 1000;
  service.Stop();
  // The thread uses service by reference and must be joined before either is destroyed.
  serving.join();

  std::vector<double> all;
  for (const auto& [call, values] : latencies.byCall) all.insert(all.end(), values.begin(), values.end());
  std::printf("%-10s %d players x %d rounds, think %d ms, ramp %d ms, %d server threads: %zu calls in %.2f s = "
              "%.0f calls/s, %d failed\n",
              name.c_str(), settings.players, settings.rounds, settings.thinkMs, settings.rampMs, settings.threads,
              all.size(), seconds, double(all.size()) / seconds, latencies.failures.load());
  for (auto& [call, values] : latencies.byCall)
    std::printf("  %-7s n=%-5zu p50 %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", call.c_str(), values.size(),
                Percentile(values, 0.5), Percentile(values, 0.99), *std::max_element(values.begin(), values.end()));
  if (!all.empty()) std::printf("  %-7s p50 %7.2f ms  p99 %7.2f ms\n", "all", Percentile(all, 0.5), Percentile(all, 0.99));
}

bool Parse(int argc, char** argv, Settings& s) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--players") s.players = std::clamp(std::stoi(value), 1, 2000);
    else if (name == "--rounds") s.rounds = std::clamp(std::stoi(value), 1, 100);
    else if (name == "--think-ms") s.thinkMs = std::clamp(std::stoi(value), 0, 10000);
    else if (name == "--ramp-ms") s.rampMs = std::clamp(std::stoi(value), 0, 60000);
    else if (name == "--threads") s.threads = std::clamp(std::stoi(value), 1, 1024);
    else if (name == "--store") s.store = value;
    else return false;
  }
  // The loop reads pairs, so a last option without its value is never seen there; it makes argc
  // even and is refused here.
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    std::fprintf(stderr, "usage: cloud_bench [--players N] [--rounds N] [--think-ms N] [--ramp-ms N] "
                         "[--threads N] [--store sqlite|postgres|both]\n");
    return 2;
  }
  // The service logs every call; a load run would drown in it.
  std::freopen("/dev/null", "w", stderr);
  // Each store is skipped only when the other is named, so "both" passes the two tests.
  if (settings.store != "postgres") {
    const std::string folder = std::filesystem::temp_directory_path() / ("mn-cloud-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
      // The inner scope closes the database before its folder is removed.
      SqliteStore store(folder + "/cloud.db");
      Run("SQLite", store, settings);
    }
    std::filesystem::remove_all(folder);
  }
  if (settings.store != "sqlite") {
    std::string why;
    // A PostgreSQL that cannot start is reported and skipped with exit code 0, keeping any SQLite
    // figures valid.
    if (!ThrowAwayPostgres::Start(why)) {
      std::printf("PostgreSQL skipped: %s\n", why.c_str());
      return 0;
    }
    PostgresStore store(ThrowAwayPostgres::FreshDatabase(), settings.threads);
    Run("PostgreSQL", store, settings);
  }
  return 0;
}
