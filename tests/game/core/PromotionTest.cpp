/*
 * Follows the promotion of another game from a descriptor file, through its picture, to the state
 * kept in the game record. A descriptor holds three comma-separated fields: game name, store
 * address and picture address. The tests serve these from local files, boot the game, and step
 * frames until both downloads have been handled. Then they check the manager's fields, the stored
 * name and counter, and the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/GameFixture.h"

namespace {

// A 1x1 RGBA picture.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class Promotion : public GameFixture {
 protected:
  std::string FileUrl(const std::string& name) const { return "file://" + (assets / name); }

  // Starts the game with a descriptor text served from a file, after a previous run
  // that stored the given promoted game and counter.
  GameManager& BootWithDescriptor(const std::string& descriptor, const std::string& storedGame = "Game1",
                                  int storedCounter = 3) {
    // The stored record and the served files must exist before Boot(), because the game loads them
    // while it starts and runs.
    SavedGameProperties game;
    game.promoGameName = storedGame;
    game.crossPromo = storedCounter;
    WriteSave("Game", game);
    assets.Write("promo.txt", descriptor);
    // The bytes contain zeros, so the string is built from a range; a plain C string would end at
    // the first zero.
    assets.Write("pic.png", std::string(std::begin(kPng), std::end(kPng)));
    UseAssets({{"settings.json", R"({"promoDescriptorUrl": ")" + FileUrl("promo.txt") + "\"}"}});
    GameManager& manager = Boot();
    // The picture is asked for only once the descriptor is in.
    FinishDownloads();
    FinishDownloads();
    return manager;
  }

  // The downloader works in order, so once a later request is done every earlier one
  // has been handed to its routine.
  void FinishDownloads() {
    auto marker = engine::WebRequest::Get(FileUrl("pic.png"));
    // Downloads finish outside the frame loop, so each round sleeps 5 ms and then runs a frame.
    // After 2000 rounds, at least 10 seconds, the wait gives up.
    for (int i = 0; i < 2000 && !marker->isDone(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
    }
    ASSERT_TRUE(marker->isDone());
    // One more frame lets a routine that waits on a finished request carry on.
    Frames(1);
  }

  std::string Picture() const { return FileUrl("pic.png"); }
};

TEST_F(Promotion, ANewGameRestartsTheCounterAndLoadsThePicture) {
  GameManager& manager = BootWithDescriptor("Game2,https://store/x," + Picture());
  EXPECT_TRUE(Logged("LOAD PROMO3"));
  EXPECT_EQ(manager.PromoGame, "Game2");
  EXPECT_EQ(manager.PromoURL, "https://store/x");
  EXPECT_EQ(Status().PromoGameName(), "Game2");
  // The stored counter was 3; a different game name sets it back to 0.
  EXPECT_EQ(Status().CrossPromo(), 0);
  EXPECT_TRUE(Logged("PROMO GAME CHANGED"));
  ASSERT_TRUE(manager.PromoImage);
  EXPECT_EQ(manager.PromoImage->size, (engine::Vector2{1, 1}));
  EXPECT_EQ(manager.PromoImage->pivot, (engine::Vector2{0.5f, 0.5f}));
  EXPECT_FALSE(Logged("ERROR", engine::LogLevel::Error));
}

TEST_F(Promotion, TheSameGameKeepsItsCounter) {
  GameManager& manager = BootWithDescriptor("Game1,https://store/x," + Picture());
  EXPECT_EQ(Status().CrossPromo(), 3);
  EXPECT_FALSE(Logged("PROMO GAME CHANGED"));
  EXPECT_TRUE(Logged("Promo Game Name Game1"));
  EXPECT_TRUE(manager.PromoImage);
}

TEST_F(Promotion, ALineBreakAfterTheDescriptorIsNotPartOfThePictureAddress) {
  // Blanks and tabs around the commas are trimmed as well. Left in place, the line break would
  // become part of the file address and the picture would not be found.
  GameManager& manager = BootWithDescriptor("Game2, https://store/x ,\t" + Picture() + "\r\n");
  EXPECT_EQ(manager.PromoURL, "https://store/x");
  EXPECT_TRUE(manager.PromoImage);
}

TEST_F(Promotion, ADescriptorWithFewerThanThreeFieldsIsIgnored) {
  // Two fields, one field and no text at all: in each case the stored name and counter stay as
  // they were.
  for (const char* descriptor : {"Game2,https://store/x", "Game2", ""}) {
    SCOPED_TRACE(descriptor);
    GameManager& manager = BootWithDescriptor(descriptor);
    EXPECT_EQ(manager.PromoGame, "");
    EXPECT_EQ(Status().PromoGameName(), "Game1");
    EXPECT_EQ(Status().CrossPromo(), 3);
    EXPECT_FALSE(manager.PromoImage);
    // The next round boots again with newly written files, so this run has to end first.
    Quit();
  }
}

TEST_F(Promotion, APictureThatFailsIsLoggedAndLeavesNoPicture) {
  // Three ways to fail: no such file, a file that is not a picture, and an address with the ftp
  // scheme.
  for (const std::string& picture : {FileUrl("missing.png"), FileUrl("promo.txt"), std::string("ftp://x/y.png")}) {
    SCOPED_TRACE(picture);
    // An error logged in an earlier round would otherwise satisfy the check below.
    engine::Log::Clear();
    GameManager& manager = BootWithDescriptor("Game2,https://store/x," + picture);
    EXPECT_TRUE(Logged("ERROR ", engine::LogLevel::Error));
    EXPECT_FALSE(manager.PromoImage);
    // The new game's name is stored even though its picture could not be loaded.
    EXPECT_EQ(Status().PromoGameName(), "Game2");
    Quit();
  }
}

TEST_F(Promotion, AMissingDescriptorChangesNothing) {
  SavedGameProperties game;
  game.promoGameName = "Game1";
  WriteSave("Game", game);
  UseAssets({{"settings.json", R"({"promoDescriptorUrl": ")" + FileUrl("none.txt") + "\"}"}});
  GameManager& manager = Boot();
  // This test never writes the picture that the marker asks for. A failed request also counts as
  // done, so the wait still ends.
  FinishDownloads();
  EXPECT_EQ(manager.PromoGame, "");
  EXPECT_EQ(Status().PromoGameName(), "Game1");
  EXPECT_FALSE(Logged("ERROR", engine::LogLevel::Error));
}

}  // namespace
