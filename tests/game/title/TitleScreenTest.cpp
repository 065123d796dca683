/*
 * Boots the game to its title screen, taps buttons by name and checks the popups, the saved
 * progress and the log. Saves and assets have to be in place before the boot, since the title
 * chooses its buttons by the save and the popups choose their links by the settings. Popups take
 * time to open and close, so the tests run frames until the popup or the title is usable before
 * they tap again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "game/core/FpsCounter.h"
#include "game/core/SettingsManager.h"
#include "game/screens/ScreenFixture.h"
#include "game/title/AboutPopup.h"

namespace {

class TitleScreen : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Pages the popups open must not reach a real browser.
    engine::Application::SetHeadless(true);
  }
  void TearDown() override {
    // Headless mode ends last, so whatever runs while the game is torn down cannot open a page
    // either.
    ScreenFixture::TearDown();
    engine::Application::SetHeadless(false);
  }

  // A player well into the game: past the first voyage, with experience and a ship.
  void WriteSaveInProgress() const {
    SavedPlayerProperties player;
    player.showOneTime = {ShowOneTime::TutorialAnchor};
    player.totalXp = 500;
    player.owenedBoats = {MyBoat{}};
    player.owenedBoats[0].name = BoatName::Container_Ship_0;
    // The selected ship is stored by name, so the text has to match the ship added above.
    player.selectedBoat = "Container_Ship_0";
    WriteSave("Player", player);
  }

  // The game's own assets with the web and store addresses set.
  void UseEveryAddress() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(MN_DEFAULT_ASSETS_DIR)) {
      const std::string name = entry.path().filename().string();
      // The other assets are linked rather than copied. settings.json is left out because a new
      // one is written below, and writing through a link would change the real file.
      if (name != "Scenes" && name != "settings.json") fs::create_symlink(entry.path(), fs::path(assets.path()) / name);
    }
    UseAssets({{"settings.json", R"({"makerWebsiteUrl": "https://maker.example", "facebookPageUrl": "https://f.example",
      "instagramPageUrl": "https://i.example", "youtubeChannelUrl": "https://y.example",
      "privacyPolicyUrl": "https://p.example", "storeDeveloperPageUrl": "https://s.example"})"}});
  }

  static std::vector<BoatName> OwnedBoats() {
    std::vector<BoatName> owned;
    for (const MyBoat& boat : Status().GetUserSavedProperties().owenedBoats) owned.push_back(boat.name);
    return owned;
  }
};

class TitleButtons : public TitleScreen, public testing::WithParamInterface<bool> {};

TEST_P(TitleButtons, OfferToContinueOnlyWithASave) {
  const bool saved = GetParam();
  if (saved) WriteSaveInProgress();
  TitleScreenInterface& title = BootToTitle();

  EXPECT_EQ(title.continueButton->activeSelf(), saved);
  EXPECT_EQ(title.newGameDownButton->activeSelf(), saved);
  EXPECT_EQ(title.newGameUpButton->activeSelf(), !saved);
  EXPECT_EQ(engine::ui::FindButton("ContinueButton") != nullptr, saved);
  // Both New Game buttons answer to this name, so the lookup has to skip the hidden one and return
  // the one on show.
  engine::ui::Button* newGame = engine::ui::FindButton("NewGameButton");
  ASSERT_NE(newGame, nullptr);
  EXPECT_EQ(newGame->gameObject(), saved ? title.newGameDownButton.get() : title.newGameUpButton.get());
  EXPECT_EQ(title.continueText->text(), "CONTINUE");
  EXPECT_EQ(title.newGameUpText->text(), "NEW GAME");
  EXPECT_EQ(title.newGameDownText->text(), "NEW GAME");
}

INSTANTIATE_TEST_SUITE_P(TitleScreen, TitleButtons, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Saved" : "Fresh"; });

TEST_F(TitleScreen, AFreshPlayersNewGameGoesStraightToTheHomePortMap) {
  BootToTitle();
  ASSERT_TRUE(Tap("NewGameButton"));
  // The frame gives a popup the chance to appear, so that its absence below means something.
  Frames(1);
  EXPECT_EQ(PopupNamed("NewGamePopup"), nullptr) << "nothing to confirm without a save";
  EXPECT_TRUE(RunUntil([] { return PopupUsable("MapPopup"); }, 2));
}

TEST_F(TitleScreen, NoKeepsTheSaveAndReturnsToTheTitle) {
  WriteSaveInProgress();
  TitleScreenInterface& title = BootToTitle();
  OpenFromTitle("NewGameButton", "NewGamePopup");
  // The title's own buttons are off while the popup is open, so a tap cannot reach them behind it.
  EXPECT_FALSE(title.buttonsAreEnabled());
  ASSERT_TRUE(Tap("NoButton"));
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_TRUE(Status().HasSave());
  EXPECT_EQ(Status().TotalXP(), 500);
  EXPECT_NE(engine::ui::FindButton("ContinueButton"), nullptr);
}

struct NewGameCase {
  const char* name;
  bool sharedOnFacebook;
  // The order counts, because the list is compared with the stored ships one by one.
  std::vector<BoatName> owned;
  std::string selected;
};

class ConfirmedNewGame : public TitleScreen, public testing::WithParamInterface<NewGameCase> {};

TEST_P(ConfirmedNewGame, ClearsTheProgressAndAsksForTheHomePort) {
  WriteSaveInProgress();
  BootToTitle();
  // Sharing is set after the boot and before the confirmation, as the new game reads it to decide
  // whether the reward ships are handed out again.
  Status().SetShareOnFacebook(GetParam().sharedOnFacebook);
  OpenFromTitle("NewGameButton", "NewGamePopup");
  ASSERT_TRUE(Tap("YesButton"));
  ASSERT_TRUE(RunUntil([] { return PopupUsable("MapPopup"); }, 3)) << "the home-port chart follows";

  EXPECT_FALSE(Status().HasSave());
  EXPECT_EQ(Status().TotalXP(), 0);
  EXPECT_EQ(OwnedBoats(), GetParam().owned);
  EXPECT_EQ(Status().GetUserSavedProperties().selectedBoat, GetParam().selected);
  // Reads the file itself, because the status in memory would show 0 even if nothing had been
  // saved.
  EXPECT_EQ(ReadPlayerFile().totalXp, 0) << "written at once";
}

INSTANTIATE_TEST_SUITE_P(
    TitleScreen, ConfirmedNewGame,
    testing::Values(NewGameCase{"WithoutReward", false, {}, ""},
                    NewGameCase{"WithTheShareReward", true, {BoatName::Cruise_Ship_2, BoatName::Tanker_Ship_0},
                                "Tanker_Ship_0"}),
    [](const testing::TestParamInfo<NewGameCase>& info) { return std::string(info.param.name); });

TEST_F(TitleScreen, ExitAsksFirstAndYesQuits) {
  BootToTitle();
  GenericPopup& exit = OpenFromTitle("ExitButton", "ExitPopup");
  EXPECT_EQ(TextOf(*exit.gameObject(), "Header/Title"), "DO YOU WANT TO QUIT?");
  EXPECT_EQ(TextOf(*exit.gameObject(), "Body/Answers/YesButton/YesText"), "YES");
  EXPECT_EQ(TextOf(*exit.gameObject(), "Body/Answers/NoButton/NoText"), "NO");
  EXPECT_EQ(engine::ui::FindButton("MoreGamesButton"), nullptr) << "no store page to open";
  // Answering No first shows that opening the popup and closing it again does not quit by
  // themselves.
  ASSERT_TRUE(Tap("NoButton"));
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_FALSE(engine::Application::quitRequested());

  OpenFromTitle("ExitButton", "ExitPopup");
  ASSERT_TRUE(Tap("YesButton"));
  // Quitting is only a request that the engine records, so the test process lives on to check it.
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(TitleScreen, ExitOffersTheMakersGamesWhenTheirStorePageIsSet) {
  UseEveryAddress();
  BootToTitle();
  GenericPopup& exit = OpenFromTitle("ExitButton", "ExitPopup");
  EXPECT_EQ(TextOf(*exit.gameObject(), "Body/MoreGamesButton/Label"), "TAKE A LOOK AT MORE GAMES FROM TARVIK");
  ASSERT_TRUE(Tap("MoreGamesButton"));
  // In headless mode the address goes to the log instead of a browser, and that is what can be
  // checked.
  EXPECT_TRUE(Logged("OpenURL https://s.example"));
}

// The about page shows a link only where it has an address; the maker's name stays.
class AboutLinks : public TitleScreen, public testing::WithParamInterface<bool> {};

TEST_P(AboutLinks, ShowOnlyWithAnAddress) {
  const bool addresses = GetParam();
  if (addresses) UseEveryAddress();
  BootToTitle();
  OpenFromTitle("AboutButton", "AboutPopup");
  for (const char* link : {"FacebookButton", "InstagramButton", "YoutubeButton", "PrivacyPolicyButton", "TarvikButton"})
    EXPECT_EQ(engine::ui::FindButton(link) != nullptr, addresses) << link;
  // Without an address the maker's entry stops being a button, yet its object stays visible to
  // show the name.
  EXPECT_TRUE(engine::GameObject::Find("TarvikButton")->activeInHierarchy());
  // Without addresses there is no link left to tap.
  if (!addresses) return;
  ASSERT_TRUE(Tap("YoutubeButton"));
  EXPECT_TRUE(Logged("OpenURL https://y.example"));
}

INSTANTIATE_TEST_SUITE_P(TitleScreen, AboutLinks, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Set" : "Unset"; });

TEST_F(TitleScreen, TheYoutubeCaptionIsReadableOnItsPlate) {
  UseEveryAddress();
  BootToTitle();
  // The cast relies on the popup loaded under this name being an AboutPopup.
  auto& about = static_cast<AboutPopup&>(OpenFromTitle("AboutButton", "AboutPopup"));
  // The white "YOU" against what lies right behind it: at least the 4.5 of body text.
  auto* plate = about.youtubeText->transform()->parent()->gameObject()->GetComponent<engine::ui::Image>();
  ASSERT_NE(plate, nullptr);
  // Undoes the sRGB curve, because the weights below apply to linear light: a channel of 0.5
  // becomes about 0.21.
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  const engine::Color back = plate->color();
  const float luminance = 0.2126f * linear(back.r) + 0.7152f * linear(back.g) + 0.0722f * linear(back.b);
  // White has a luminance of 1, so the contrast is (1 + 0.05) / (luminance + 0.05). To reach 4.5
  // the plate's luminance may be at most about 0.183.
  EXPECT_GE(1.05f / (luminance + 0.05f), 4.5f);
}

struct RateCase {
  const char* button;
  const char* event;
  bool rateSeen;
};

class Rating : public TitleScreen, public testing::WithParamInterface<RateCase> {};

TEST_P(Rating, SendsTheVerdictAndCloses) {
  TitleScreenInterface& title = BootToTitle();
  // The popup is loaded directly instead of through a title button, so the test itself has to wait
  // until it accepts taps.
  Loader().Load("RatePopup", &title);
  ASSERT_TRUE(RunUntil([] { return PopupUsable("RatePopup"); }, 2));
  ASSERT_TRUE(Tap(GetParam().button));
  ASSERT_TRUE(WaitForTitleUsable());

  // The count catches a verdict sent twice, or a second one sent along with the expected event.
  EXPECT_EQ(LoggedCount("Rate:"), 1);
  EXPECT_TRUE(Logged(GetParam().event));
  EXPECT_EQ(Status().RateSeen(), GetParam().rateSeen);
  EXPECT_EQ(ReadGameFile().rateSeen, GetParam().rateSeen);
}

// Only the good verdict marks the rating as seen; after the other one the mark stays off, both in
// memory and in the file.
INSTANTIATE_TEST_SUITE_P(TitleScreen, Rating,
                         testing::Values(RateCase{"Great", "Rate:Great", true},
                                         RateCase{"SoAndSo", "Rate:NeedsWork", false}),
                         [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.button); });

TEST_F(TitleScreen, PopupsSpeakTheChosenLanguage) {
  WriteSaveInProgress();
  TitleScreenInterface& title = BootToTitle();
  // The title is already on screen in English here, so its texts are out of date until a popup
  // closes, while popups opened from now on are built in French.
  GameManager::Instance()->SettingsManager()->SetLanguage(SuportedLanguages::FR);

  GenericPopup& about = OpenFromTitle("AboutButton", "AboutPopup");
  EXPECT_EQ(TextOf(*about.gameObject(), "Header/Title"), "À PROPOS");
  EXPECT_EQ(TextOf(*about.gameObject(), "Body/PrivacyPolicyButton/Label"), "POLITIQUE DE CONFIDENTIALITÉ");
  ASSERT_TRUE(Tap("CloseButton"));
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_EQ(title.continueText->text(), "CONTINUER") << "the title re-reads its texts when a popup closes";

  GenericPopup& newGame = OpenFromTitle("NewGameButton", "NewGamePopup");
  EXPECT_EQ(TextOf(*newGame.gameObject(), "Header/Title"), "NOUVELLE PARTIE");
  EXPECT_EQ(TextOf(*newGame.gameObject(), "YesButton/YesText"), "OUI");
  EXPECT_EQ(TextOf(*newGame.gameObject(), "NoButton/NoText"), "NON");
}

TEST_F(TitleScreen, OnTheFirstStartItStartsTheFrameCounterAfterAFifthOfASecond) {
  Boot();
  // The title is awaited by hand, so that the time is counted from its first appearance.
  ASSERT_TRUE(RunUntil([] { return Title() != nullptr; }, 3));
  Frames(1);  // the screen starts
  // 0.15 s is still short of the 0.2 s delay, and the 0.1 s that follows brings the total to 0.25
  // s, just past it.
  RunFor(0.15f);
  EXPECT_EQ(engine::GameObject::Find("FPSCounter"), nullptr);
  RunFor(0.1f);
  ASSERT_NE(engine::GameObject::Find("FPSCounter"), nullptr);
  Frames(3);
  EXPECT_GE(FpsCounter::Instance()->frames(), 3);

  Restart();
  // Far longer than the delay, so a counter on the second start would have appeared by now.
  RunFor(3);
  EXPECT_NE(Title(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("FPSCounter"), nullptr) << "only the first start measures";
}

}  // namespace
