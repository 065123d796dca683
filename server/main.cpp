// marenostrum-cloud: the game's cloud-save service.
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "server/CloudService.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace {

CloudService* running = nullptr;

void StopOnSignal(int) {
  if (running) running->Stop();
}

std::unique_ptr<CloudStore> OpenStore(const CloudOptions& options) {
  if (!options.postgres.empty()) return std::make_unique<PostgresStore>(options.postgres, options.threads);
  return std::make_unique<SqliteStore>(options.sqlitePath);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<CloudOptions> options = CloudOptions::Parse({argv + 1, argv + argc}, error);
  if (!options) {
    std::fprintf(stderr, "marenostrum-cloud: %s\n%s", error.c_str(), CloudOptions::Usage());
    return 2;
  }
  try {
    const std::unique_ptr<CloudStore> store = OpenStore(*options);
    CloudService service(*store, *options);
    if (!service.Bind()) {
      std::fprintf(stderr, "marenostrum-cloud: cannot listen on %s:%d\n", options->host.c_str(), options->port);
      return 1;
    }
    running = &service;
    // A player who hangs up mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    // The first line says where it listens, so a script that asked for port 0 can find it.
    std::printf("listening on %s:%d %s\n", options->host.c_str(), service.port(),
                options->certFile.empty() ? "http" : "https");
    std::fflush(stdout);
    service.Listen();
    running = nullptr;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marenostrum-cloud: %s\n", e.what());
    return 1;
  }
  return 0;
}
