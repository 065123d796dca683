/*
 * Plays popups opening, replacing one another and closing over the title screen, frame by frame. A
 * request made while a popup is open first lets that popup finish its end animation, and only then
 * is the next one placed; the title stays disabled until the last popup is gone. The list of
 * previous popups and the close event are static, so the tests read them directly, and the fixture
 * collects the names from the event in `closed`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/ScreenFixture.h"

namespace {

// Used as a lower bound on how long a popup takes to go: at 1/60 s a frame, 0.2 s is 12 frames.
constexpr float kEndAnimation = 0.2f;

class PopupChain : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AssetsLoaderManager::onPopupWasClosed.Add(this, [this](const std::string& name) { closed.push_back(name); });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, and the listener captures `this`, so it must
    // be removed before the fixture is destroyed.
    AssetsLoaderManager::onPopupWasClosed.RemoveAll(this);
    ScreenFixture::TearDown();
  }

  // Plays until `next` takes taps, checking on every frame that the title stays
  // disabled and that `next` appears only once `closing` is gone.
  static void ExpectReplaced(engine::Ref<engine::GameObject> closing, const std::string& next) {
    TitleScreenInterface& title = *Title();
    int frames = 0;
    for (; !PopupUsable(next) && frames < FramesFor(2); ++frames) {
      EXPECT_FALSE(title.buttonsAreEnabled()) << "the interface stays disabled through the chain";
      if (PopupNamed(next)) {
        EXPECT_FALSE(closing) << next << " is placed only after the closing popup is gone";
      }
      Frames(1);
    }
    // A failure here leaves only this helper, and the calling test carries on. It has to come
    // before the last check, which dereferences the popup.
    ASSERT_TRUE(PopupUsable(next));
    EXPECT_GE(frames, FramesFor(kEndAnimation)) << "the end animation played";
    EXPECT_EQ(PopupNamed(next)->parent(), &title) << "the chain keeps the interface it was opened from";
  }

  // Names in the order the close event delivered them. A popup that is merely replaced by another
  // adds nothing.
  std::vector<std::string> closed;
};

TEST_F(PopupChain, APopupDisablesItsInterfaceUntilItsEndAnimationHasFinished) {
  TitleScreenInterface& title = BootToTitle();
  ASSERT_TRUE(Tap("AboutButton"));
  EXPECT_FALSE(title.buttonsAreEnabled());
  EXPECT_EQ(CurrentPopupName(), "AboutPopup");
  ASSERT_TRUE(RunUntil([] { return PopupUsable("AboutPopup"); }, 2));
  EXPECT_EQ(PopupNamed("AboutPopup")->transform()->localPosition(), engine::Vector3(0, 0, 0));

  ASSERT_TRUE(Tap("CloseButton"));
  // Held as a Ref so the loop ends in the very frame the popup goes, and the check after it can
  // demand that the title is enabled by then.
  engine::Ref<engine::GameObject> about(PopupNamed("AboutPopup")->gameObject());
  int frames = 0;
  for (; about && frames < FramesFor(2); ++frames) {
    EXPECT_FALSE(title.buttonsAreEnabled());
    Frames(1);
  }
  EXPECT_GE(frames, FramesFor(kEndAnimation));
  EXPECT_TRUE(title.buttonsAreEnabled()) << "enabled in the frame the popup went";
  EXPECT_EQ(closed, std::vector<std::string>{"AboutPopup"});
  EXPECT_EQ(CurrentPopupName(), "");
  EXPECT_EQ(engine::GameObject::Find("PopupBg"), nullptr);
  EXPECT_TRUE(Tap("AboutButton"));
}

TEST_F(PopupChain, TheBackKeyClosesThePopupOnceAndDoesNothingOnTheInterface) {
  TitleScreenInterface& title = BootToTitle();
  PressBack();
  EXPECT_TRUE(title.buttonsAreEnabled());
  EXPECT_EQ(CurrentPopupName(), "");

  OpenFromTitle("AboutButton", "AboutPopup");
  PressBack();
  // Each press plays two frames, well inside the 12-frame end animation, so this one reaches a
  // popup already closing and must not report a second close.
  PressBack();
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_EQ(closed, std::vector<std::string>{"AboutPopup"});
  PressBack();
  EXPECT_TRUE(title.buttonsAreEnabled());
  EXPECT_EQ(CurrentPopupName(), "");
}

TEST_F(PopupChain, ChainedPopupsReplaceEachOtherAndParentPopupGoesBack) {
  TitleScreenInterface& title = BootToTitle();
  engine::Ref<engine::GameObject> about(OpenFromTitle("AboutButton", "AboutPopup").gameObject());

  Loader().Load("RatePopup", nullptr);
  // The replaced popup is recorded at once, before it has left the screen.
  EXPECT_EQ(AssetsLoaderManager::previosPopup, std::vector<std::string>{"AboutPopup"});
  ExpectReplaced(about, "RatePopup");
  EXPECT_TRUE(closed.empty()) << "the first popup closed without enabling the interface";

  engine::Ref<engine::GameObject> rate(PopupNamed("RatePopup")->gameObject());
  // "ParentPopup" is a request to go back: it takes AboutPopup off the list immediately, then
  // opens it in place of RatePopup.
  Loader().Load("ParentPopup", nullptr);
  EXPECT_TRUE(AssetsLoaderManager::previosPopup.empty());
  ExpectReplaced(rate, "AboutPopup");

  // The list is now empty, so the same request closes the chain and enables the title.
  Loader().Load("ParentPopup", nullptr);
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_TRUE(Logged("ParentPopup is not a parent popup -> Close Popup and eneble interface"));
  EXPECT_EQ(closed, std::vector<std::string>{"AboutPopup"});
  EXPECT_EQ(PopupNamed("AboutPopup"), nullptr);
  EXPECT_TRUE(title.buttonsAreEnabled());
}

TEST_F(PopupChain, APopupNameIsRecordedOnceInTheChain) {
  BootToTitle();
  OpenFromTitle("AboutButton", "AboutPopup");
  for (const char* next : {"RatePopup", "AboutPopup", "RatePopup"}) {
    Loader().Load(next, nullptr);
    ASSERT_TRUE(RunUntil([&] { return PopupUsable(next); }, 2)) << next;
  }
  // The popups replaced are AboutPopup, RatePopup and AboutPopup again, yet the list ends with two
  // names.
  EXPECT_EQ(AssetsLoaderManager::previosPopup, (std::vector<std::string>{"AboutPopup", "RatePopup"}));
}

TEST_F(PopupChain, AMissingPopupInAChainClosesTheChainAndEnablesTheInterface) {
  BootToTitle();
  OpenFromTitle("AboutButton", "AboutPopup");
  // With a popup open, an unknown name ends the chain just as "ParentPopup" does with an empty
  // list.
  Loader().Load("NoSuchPopup", nullptr);
  ASSERT_TRUE(WaitForTitleUsable());
  EXPECT_TRUE(Logged("NoSuchPopup is not a parent popup -> Close Popup and eneble interface"));
  EXPECT_EQ(closed, std::vector<std::string>{"AboutPopup"});
  EXPECT_TRUE(AssetsLoaderManager::previosPopup.empty());
  EXPECT_EQ(engine::GameObject::Find("PopupBg"), nullptr);
}

TEST_F(PopupChain, AMissingPopupOpenedFromTheInterfaceLeavesItUsable) {
  TitleScreenInterface& title = BootToTitle();
  // With no popup open the same name is an error instead, and the title must be usable at once,
  // without a frame being played.
  Loader().Load("NoSuchPopup", &title);
  EXPECT_TRUE(Logged("Popup 'NoSuchPopup' doesn't exist.", engine::LogLevel::Error));
  EXPECT_TRUE(title.buttonsAreEnabled());
  EXPECT_EQ(CurrentPopupName(), "");
}

}  // namespace
