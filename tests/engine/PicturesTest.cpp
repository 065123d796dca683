/*
 * Checks how kept screenshots are numbered and which folder they go to. The environment variables
 * that choose the folder are pointed into a temporary one, so the user's own pictures stay out of
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Pictures.h"

namespace {

class PicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    // setenv copies the text, so the string built here only has to last for the call.
    setenv("XDG_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
    setenv("HOME", folder.path().c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_PICTURES_DIR");
    if (home) setenv("HOME", home->c_str(), 1);
  }
  TempFolder folder;
  // Initialized when the fixture is constructed, before SetUp overwrites HOME; read any later, it
  // would hold the temporary path.
  std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
};

// Each kept picture takes the next free number; an earlier one is never overwritten,
// and the folder is made when missing.
TEST_F(PicturesTest, KeepingNeverOverwritesAKeptPicture) {
  const std::string shot = folder.Write("Screenshot-0.png", "first");
  const std::string first = engine::Pictures::Keep(shot);
  folder.Write("Screenshot-0.png", "second");
  const std::string second = engine::Pictures::Keep(shot);
  EXPECT_EQ(first, folder / "Pictures/MareNostrum-1.png");
  EXPECT_EQ(second, folder / "Pictures/MareNostrum-2.png");
  EXPECT_EQ(engine::FileSystem::ReadText(first).value_or(""), "first");
  EXPECT_EQ(engine::FileSystem::ReadText(second).value_or(""), "second");
}

TEST_F(PicturesTest, WithoutTheXdgFolderThePicturesGoUnderHome) {
  // HOME already points at the temporary folder, so the fallback is "Pictures" below it.
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(engine::Pictures::Folder(), folder / "Pictures");
  EXPECT_EQ(engine::Pictures::Keep(folder / "missing.png"), "") << "a capture that is not there is not kept";
}

}  // namespace
