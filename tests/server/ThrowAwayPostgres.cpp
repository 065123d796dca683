/*
 * Runs one private PostgreSQL server per test process, shared by all callers. The first successful
 * Start creates the cluster and registers StopAll for process exit; later calls return the same
 * connection string. FreshDatabase needs a running server and adds a new database to it.
 */
#include "ThrowAwayPostgres.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string folder, base;
// A nonzero serverPort means the server is running; it is set only after pg_ctl succeeds.
int serverPort = 0, databases = 0;

fs::path BinaryFolder() {
  for (const char* candidate : {"/usr/lib/postgresql/17/bin", "/usr/lib/postgresql/16/bin", "/usr/lib/postgresql/15/bin"})
    if (fs::exists(fs::path(candidate) / "initdb")) return candidate;
  return {};
}

// Binding to port 0 makes the system choose a port, and getsockname reads it back.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  close(s);
  return ntohs(address.sin_port);
}

// Runs a command line as the server's user, quietly.
bool Run(const std::string& command) {
  const std::string as = geteuid() == 0 ? "runuser -u nobody -- " : "";
  return std::system((as + command + " >>" + folder + "/log 2>&1").c_str()) == 0;
}

}  // namespace

std::optional<std::string> ThrowAwayPostgres::Start(std::string& why) {
  if (serverPort) return base;
  const fs::path bin = BinaryFolder();
  if (bin.empty()) {
    why = "PostgreSQL is not installed (no initdb under /usr/lib/postgresql); scripts/install-deps installs it";
    return std::nullopt;
  }
  // mkdtemp writes the final name into this array, so it cannot be a string literal.
  char pattern[] = "/tmp/mn-postgres-XXXXXX";
  if (!mkdtemp(pattern)) {
    why = "cannot make a temporary folder";
    return std::nullopt;
  }
  folder = pattern;
  if (geteuid() == 0 && std::system(("chown nobody " + folder).c_str()) != 0) {
    why = "cannot hand the folder to nobody";
    return std::nullopt;
  }
  const int port = FreePort();
  const std::string data = folder + "/data";
  // The -w flag waits until the server accepts connections, and -k keeps its Unix socket inside
  // the temporary folder.
  if (!Run(bin.string() + "/initdb -A trust -U cloud --no-sync -D " + data) ||
      !Run(bin.string() + "/pg_ctl -w -D " + data + " -l " + folder + "/server.log -o \"-k " + folder +
           " -h 127.0.0.1 -p " + std::to_string(port) + " -c shared_buffers=16MB\" start")) {
    why = "PostgreSQL would not start; see " + folder + "/log";
    return std::nullopt;
  }
  serverPort = port;
  base = "host=127.0.0.1 port=" + std::to_string(port) + " user=cloud";
  std::atexit(StopAll);
  return base;
}

void ThrowAwayPostgres::StopAll() {
  if (!serverPort) return;
  // Immediate mode skips the orderly shutdown, as the data is deleted next; -w waits for the
  // server to end before its folder goes.
  Run(BinaryFolder().string() + "/pg_ctl -w -m immediate -D " + folder + "/data stop");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  serverPort = 0;
}

std::string ThrowAwayPostgres::FreshDatabase() {
  // The counter gives each call its own name: cloud1, then cloud2.
  const std::string name = "cloud" + std::to_string(++databases);
  Run(BinaryFolder().string() + "/createdb -h 127.0.0.1 -p " + std::to_string(serverPort) + " -U cloud " + name);
  return base + " dbname=" + name;
}
