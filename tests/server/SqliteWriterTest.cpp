/*
 * Sends 64 concurrent inserts through one SqliteWriter, a quarter of which throw after inserting,
 * then reads the file back to see that just the failed ones are missing. Each thread must get its
 * own write's exception from Run, whichever writes shared its batch.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/SqliteStatement.h"
#include "server/SqliteWriter.h"
#include "support/ScratchFolder.h"

namespace {

// Writes arriving together share a commit; one that fails must not take the others with
// it, nor be answered as done.
TEST(SqliteWriter, AFailingWriteInABatchIsUndoneAloneAndThrowsToItsCaller) {
  ScratchFolder folder;
  const std::string path = folder.path() + "/w.db";
  SqliteWriter writer(path);
  writer.Run([](sqlite3* db) {
    SqliteStatement::Execute(db, "CREATE TABLE t (n INTEGER PRIMARY KEY)");
    return std::string();
  });
  constexpr int kWrites = 64;
  std::atomic<int> refused = 0;
  std::vector<std::thread> writers;
  for (int n = 0; n < kWrites; ++n)
    writers.emplace_back([&, n] {
      try {
        writer.Run([n](sqlite3* db) {
          SqliteStatement(db, "INSERT INTO t (n) VALUES (?)").Bind(int64_t(n)).Step();
          if (n % 4 == 0) throw std::runtime_error("refused");  // after its insert: the savepoint undoes it
          return std::string();
        });
      } catch (const std::runtime_error&) {
        ++refused;
      }
    });
  for (std::thread& t : writers) t.join();
  // Multiples of 4 from 0 to 60 are refused, 16 in all, which leaves 48 rows.
  EXPECT_EQ(refused, kWrites / 4);

  sqlite3* reader = SqliteStatement::Open(path);
  // A separate connection sees only committed rows. The inner block finalizes the statement first,
  // since sqlite3_close refuses to close a connection with one still open.
  std::vector<int64_t> kept;
  {
    SqliteStatement rows(reader, "SELECT n FROM t ORDER BY n");
    while (rows.Step()) kept.push_back(rows.Integer(0));
  }
  sqlite3_close(reader);
  ASSERT_EQ(kept.size(), size_t(kWrites - kWrites / 4));
  for (int64_t n : kept) EXPECT_NE(n % 4, 0) << n;
}

}  // namespace
