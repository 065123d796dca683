/*
 * Kills the real cloud program with SIGKILL while several players are writing, restarts it on the
 * same store and checks that no acknowledged save is gone. CloudProcess starts the program and
 * learns its port from its first output line. Each writer thread records the last number the
 * service confirmed, and the restarted service must return that number or a later one.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

#include "CloudTestParts.h"

using nlohmann::json;

namespace {

// The real marenostrum-cloud program, started on a free port and killed without warning.
class CloudProcess {
 public:
  explicit CloudProcess(const std::vector<std::string>& storeArgs) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::freopen("/dev/null", "w", stderr);
      std::vector<std::string> args = {MN_CLOUD_BINARY, "--port", "0", "--threads", "8"};
      args.insert(args.end(), storeArgs.begin(), storeArgs.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only if execv fails. Unlike exit, _exit skips the handlers inherited from the
      // parent, among them the one that stops the shared PostgreSQL server.
      _exit(127);
    }
    // With the parent's copy of the write end closed, a child that dies early gives end of file,
    // so fgets returns and the port stays 0.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[128] = {};
    if (in && std::fgets(line, sizeof line, in)) std::sscanf(line, "listening on 127.0.0.1:%d", &port_);
    if (in) std::fclose(in);
  }
  ~CloudProcess() { Kill(); }
  int port() const { return port_; }
  // Resetting pid_ makes a second call harmless, so the destructor can follow an explicit Kill.
  // The wait ensures the process is gone before a restart.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class CloudCrash : public testing::TestWithParam<std::string> {};

TEST_P(CloudCrash, KilledDuringAStreamOfWritesItLosesNoWriteItAcknowledged) {
  ScratchFolder folder;
  std::vector<std::string> storeArgs = {"--db", folder.path() + "/cloud.db"};
  if (GetParam() == "PostgreSQL") {
    std::string why;
    if (!ThrowAwayPostgres::Start(why)) GTEST_SKIP() << why;
    storeArgs = {"--postgres", ThrowAwayPostgres::FreshDatabase()};
  }
  constexpr int kPlayers = 4;
  std::vector<CloudPlayer> players(kPlayers);
  std::vector<std::atomic<int>> acknowledged(kPlayers);
  {
    CloudProcess service(storeArgs);
    ASSERT_GT(service.port(), 0) << "marenostrum-cloud did not start";
    std::atomic<bool> stop = false;
    std::vector<std::thread> writers;
    for (int p = 0; p < kPlayers; ++p) {
      httplib::Client signIn("127.0.0.1", service.port());
      players[p] = SignIn(signIn, std::string(32, char('a' + p)));
      ASSERT_FALSE(players[p].id.empty());
      acknowledged[p] = 0;
      writers.emplace_back([&, p] {
        httplib::Client client("127.0.0.1", service.port());
        for (int n = 1; !stop; ++n) {
          const auto answer = client.Post("/players/" + players[p].id + "/data", Bearer(players[p].token),
                                          SaveBody(std::to_string(n)), "application/json");
          if (!answer || answer->status != 200) return;
          // Recorded only after a 200, so this number never runs ahead of what the service has
          // confirmed.
          acknowledged[p] = n;
        }
      });
    }
    while (acknowledged[kPlayers - 1] < 20) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The kill comes before the stop flag so that it lands among live writes; writers then leave
    // on their first failed request.
    service.Kill();
    stop = true;
    for (std::thread& writer : writers) writer.join();
  }
  CloudProcess restarted(storeArgs);
  ASSERT_GT(restarted.port(), 0);
  httplib::Client client("127.0.0.1", restarted.port());
  // The old tokens must still work, so sessions have to survive too. With 20 acknowledged, a
  // stored 20 or 21 passes and 19 fails.
  for (int p = 0; p < kPlayers; ++p) {
    const auto answer = client.Get("/players/" + players[p].id + "/data", Bearer(players[p].token));
    ASSERT_TRUE(answer && answer->status == 200) << "player " << p;
    // The write in flight at the kill may or may not have landed; every answered one has.
    EXPECT_GE(std::stoi(json::parse(answer->body)["data"]["GameSave"].get<std::string>()), acknowledged[p].load())
        << "player " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CloudCrash, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

}  // namespace
