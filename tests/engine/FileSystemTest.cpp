/*
 * Exercises atomic writes and whole-file reads in a temporary folder. A write must either replace
 * the target completely or fail with a reason and leave the old content, with "<path>.tmp" as the
 * name used in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "TempFolder.h"
#include "engine/platform/FileSystem.h"

using engine::FileSystem;

namespace {

class FileSystemTest : public testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(FileSystemTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
  const std::string path = folder / "save.dat";
  // The lengths go up and then down to zero, so leftovers of a longer old text would show. The
  // empty file must read back as an empty text, not as a failed read.
  for (const char* text : {"first", "second, longer", ""}) {
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAtomic(path, std::string(text), &error)) << error;
    EXPECT_EQ(FileSystem::ReadText(path), text);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  }
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFile) {
  struct Case {
    const char* name;
    std::function<std::string(const TempFolder&)> target;  // sets up the trap, returns the path to write
    const char* error;
  };
  const Case cases[] = {
      {"temporary name is taken by a folder",
       [](const TempFolder& f) {
         f.Write("a.dat", "old");
         std::filesystem::create_directory(f / "a.dat.tmp");
         return f / "a.dat";
       },
       "cannot create"},
      {"target is a folder",
       [](const TempFolder& f) {
         // The file inside keeps the folder from being empty, and the last check of the test reads
         // it to show that the failed replacement left it alone.
         f.Write("b.dat/inside", "old");
         return f / "b.dat";
       },
       "cannot replace"},
      {"folder is missing", [](const TempFolder& f) { return f / "missing/c.dat"; }, "cannot create"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.target(folder);
    const bool hadFile = FileSystem::Exists(path);
    std::string error;
    EXPECT_FALSE(FileSystem::WriteAtomic(path, std::string("new"), &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (hadFile) {
      EXPECT_EQ(FileSystem::ReadText(path), "old");
    }
    // Asks for a regular file rather than for existence, because in the first case the test's own
    // folder still sits at that name.
    EXPECT_EQ(std::filesystem::is_regular_file(path + ".tmp"), false) << "no half-written temporary left";
  }
  EXPECT_EQ(FileSystem::ReadText(folder / "b.dat/inside"), "old");
}

TEST_F(FileSystemTest, ReadingWhatIsNotAFileFailsWithItsName) {
  std::filesystem::create_directory(folder / "saves");
  for (const char* name : {"nothing", "saves"}) {
    std::string error;
    EXPECT_FALSE(FileSystem::ReadAll(folder / name, &error)) << name;
    EXPECT_NE(error.find(folder / name), std::string::npos) << error;
  }
}

}  // namespace
