/*
 * Drives the loader through interface, scene and popup changes a frame at a time, checking when a
 * screen takes taps and when the loader takes the next request. A typical test boots to the title
 * screen, asks for a change and polls until a title screen with enabled buttons exists. The loader
 * and the static members of AssetsLoaderManager carry state from one request to the next, so the
 * tests read them back after a change. A change destroys the old title screen, so tests that look
 * at it afterwards hold a Ref.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/LoadingAnimationManager.h"
#include "game/screens/ScreenFixture.h"

namespace {

constexpr float kFade = 0.2f;           // each half of the loading screen's fade
constexpr float kShowAnimation = 0.35f;  // the title screen's show animation

class ScreenLoader : public ScreenFixture {
 protected:
  static void LoadTitleAgain(InterfaceLoadingType how = InterfaceLoadingType::UseLoadingScreen) {
    Loader().Load("TitleScreenInterface", LoadingType::Interface, how, false);
  }
  static bool InShowAnimation(TitleScreenInterface& title) {
    return title.GetComponent<engine::Animator>()->currentStateName() == "ShowInterfaceAnimation";
  }
  // Safe to poll in any frame, since there may be no title screen between the old one and the new.
  // It can't tell the two apart, so it serves as a wait only because a request disables the old
  // screen's buttons at once.
  static bool TitleUsable() { return Title() && Title()->buttonsAreEnabled(); }
};

TEST_F(ScreenLoader, TheTitleScreenTakesTapsOnlyAfterTheFadeOutAndItsShowAnimation) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return Title() != nullptr; }, 3));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Harbor");
  EXPECT_EQ(CurrentInterfaceName(), "TitleScreenInterface");
  TitleScreenInterface& title = *Title();
  engine::GameObject* cover = Loader().LoadingAnimation()->loadingScreen();
  ASSERT_NE(cover, nullptr) << "the loading screen came along to cover the new scene";
  EXPECT_GT(cover->GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.9f);

  // The wait is split in two: frames before the show animation is first seen, and frames from then
  // until the buttons work.
  int framesToShow = 0, framesShowing = 0;
  // Both counts share one limit of two seconds, so a stuck transition ends in the assertion after
  // the loop instead of hanging the test.
  while (!title.buttonsAreEnabled() && framesToShow + framesShowing < FramesFor(2)) {
    EXPECT_EQ(engine::ui::FindButton("AboutButton"), nullptr) << "no button takes taps during the transition";
    // Once the animation has been seen, later frames count as showing even if the animator has
    // already left that state while the buttons are still off.
    if (framesShowing > 0 || InShowAnimation(title)) {
      ++framesShowing;
      EXPECT_EQ(Loader().LoadingAnimation()->loadingScreen(), nullptr) << "shown once the loading screen is gone";
    } else {
      ++framesToShow;
    }
    Frames(1);
  }
  ASSERT_TRUE(title.buttonsAreEnabled());
  // One frame of slack covers the frame in which a phase starts or ends: if the fade takes 12
  // frames, a count of 11 still passes.
  EXPECT_GE(framesToShow, FramesFor(kFade) - 1) << "the show animation waits for the fade-out";
  EXPECT_GE(framesShowing, FramesFor(kShowAnimation) - 1) << "buttons wait for the show animation";
  EXPECT_NE(engine::ui::FindButton("AboutButton"), nullptr);
  EXPECT_EQ(title.transform()->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(title.transform()->GetSiblingIndex(), 0) << "drawn behind everything else of its layer";
  EXPECT_FALSE(Loader().transitionRunning());
}

// Interface changes covered by the loading screen or by the old screen's hide animation.
class ScreenChange : public ScreenLoader, public testing::WithParamInterface<InterfaceLoadingType> {};

// A second interface or scene request while one runs would leave two interfaces or none.
TEST_P(ScreenChange, OverlappingRequestsAreIgnoredAndLeaveExactlyOneUsableInterface) {
  TitleScreenInterface& old = BootToTitle();
  // The Ref turns false when the screen is destroyed, whereas the plain reference must not be
  // touched once the change is through.
  engine::Ref<TitleScreenInterface> oldTitle(&old);

  LoadTitleAgain(GetParam());
  EXPECT_FALSE(old.buttonsAreEnabled()) << "the requesting screen stops taking taps at once";
  Frames(2);
  // Two requests overlap the running one, an interface and a scene, and each logs its refusal
  // once. The accepted request logs nothing, which gives the count of 2.
  LoadTitleAgain(GetParam());
  Loader().Load("Harbor", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, false);
  EXPECT_EQ(LoggedCount("a screen change is already running"), 2);

  ASSERT_TRUE(RunUntil([] { return TitleUsable(); }, 3));
  // A request that had been queued instead of dropped would get its chance in this extra second
  // and show up as a second or replaced title screen below.
  RunFor(1);
  EXPECT_FALSE(oldTitle);
  EXPECT_EQ(engine::FindObjectsOfType<TitleScreenInterface>().size(), 1u);
  EXPECT_EQ(Loader().GetCurrentInterface(), Title()->gameObject());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Harbor");

  LoadTitleAgain(GetParam());
  EXPECT_EQ(LoggedCount("a screen change is already running"), 2) << "a finished transition takes requests again";
  ASSERT_TRUE(RunUntil([] { return TitleUsable(); }, 3));
}

TEST_P(ScreenChange, ToAMissingInterfaceLeavesThePlayerOnTheCurrentScreen) {
  TitleScreenInterface& title = BootToTitle();
  title.DisableButtons();  // as the tapped screen does before it asks
  // The failure is reported within the call itself: with no frame run in between, the buttons are
  // back on and no transition is running.
  Loader().Load("NoSuchInterface", LoadingType::Interface, GetParam(), false);
  EXPECT_TRUE(Logged("Interface 'NoSuchInterface' can't be loaded; staying on the current screen.",
                     engine::LogLevel::Error));
  EXPECT_TRUE(title.buttonsAreEnabled());
  EXPECT_FALSE(Loader().transitionRunning());
  EXPECT_EQ(Loader().LoadingAnimation()->loadingScreen(), nullptr) << "nothing covers the screen";
  RunFor(1);
  // Comparing addresses proves that this is the same screen, not a freshly loaded copy of it.
  EXPECT_EQ(Title(), &title);
  EXPECT_EQ(title.ParentCanvasGroup()->alpha(), 1) << "not hidden";
  EXPECT_TRUE(Tap("AboutButton"));
}

// Runs each ScreenChange test once per way of covering the change. The enum's name becomes the
// test's suffix, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ScreenLoader, ScreenChange,
                         testing::Values(InterfaceLoadingType::UseLoadingScreen,
                                         InterfaceLoadingType::UseInterfaceAnimation),
                         [](const testing::TestParamInfo<InterfaceLoadingType>& info) {
                           return std::string(EnumName(info.param));
                         });

TEST_F(ScreenLoader, APopupClosedDuringAScreenChangeLeavesTheOldScreenDisabled) {
  engine::Ref<TitleScreenInterface> old(&BootToTitle());
  OpenFromTitle("AboutButton", "AboutPopup");
  // The hide animation outlasts the popup's end animation.
  LoadTitleAgain(InterfaceLoadingType::UseInterfaceAnimation);
  // Closing a popup normally gives the title screen its taps back. Here that screen is already on
  // its way out, and enabling it would allow a second request in the middle of the change.
  PressBack();
  // The Ref is tested before each use because the screen disappears during this loop. The check
  // after the loop tells its destruction apart from running out of time.
  for (int frames = 0; old && frames < FramesFor(2); ++frames) {
    EXPECT_FALSE(old->buttonsAreEnabled());
    Frames(1);
  }
  EXPECT_FALSE(old);
  EXPECT_TRUE(RunUntil([] { return TitleUsable(); }, 2));
}

TEST_F(ScreenLoader, ASceneWithoutInterfacesStillEndsItsTransition) {
  BootToTitle();
  Loader().Load("Harbor", LoadingType::Scene, InterfaceLoadingType::UseLoadingScreen, false);
  // The request names no interface, so there is no usable title screen to poll for and a fixed
  // second is run instead.
  RunFor(1);
  EXPECT_FALSE(Loader().transitionRunning());
  LoadTitleAgain();
  EXPECT_TRUE(RunUntil([] { return TitleUsable(); }, 3)) << "the loader takes requests again";
}

TEST_F(ScreenLoader, StopAnimationSkipsTheNextShowAnimationOnce) {
  BootToTitle();
  // The flag is static and is used up by one change: it has to read false again afterwards, or the
  // following change would skip its animation too.
  AssetsLoaderManager::stopAnimation = true;
  LoadTitleAgain();
  bool showed = false;
  // The comma expression looks for the show animation in every polled frame and then yields
  // TitleUsable() as the condition. With |= a single sighting is enough, however short the
  // animation.
  ASSERT_TRUE(RunUntil([&] { return Title() && (showed |= InShowAnimation(*Title()), TitleUsable()); }, 2));
  EXPECT_FALSE(showed);
  EXPECT_FALSE(AssetsLoaderManager::stopAnimation);
  EXPECT_EQ(Title()->transform()->localPosition(), engine::Vector3(0, 0, 0));

  LoadTitleAgain();
  // Here showed is still false from the first change, so only this second change can set it.
  ASSERT_TRUE(RunUntil([&] { return Title() && (showed |= InShowAnimation(*Title()), TitleUsable()); }, 2));
  EXPECT_TRUE(showed) << "the next change animates again";
}

TEST_F(ScreenLoader, TransitionsRunWhileTheGameIsPaused) {
  BootToTitle();
  // At time scale 0 the scaled frame time is zero. A fade or animation stepped by it would never
  // finish, and the waits below would run out.
  engine::Time::SetTimeScale(0);

  LoadTitleAgain();
  float coveredAlpha = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The loading screen exists for only part of the change, so it is looked up anew each
        // frame and the highest alpha seen is kept.
        if (engine::GameObject* screen = Loader().LoadingAnimation()->loadingScreen())
          coveredAlpha = std::max(coveredAlpha, screen->GetComponent<engine::ui::CanvasGroup>()->alpha());
        return TitleUsable();
      },
      2));
  EXPECT_EQ(coveredAlpha, 1) << "the loading screen covered the change";
  EXPECT_EQ(Loader().LoadingAnimation()->loadingScreen(), nullptr);

  GenericPopup& about = OpenFromTitle("AboutButton", "AboutPopup");
  engine::GameObject* dim = engine::GameObject::Find("PopupBg");
  ASSERT_NE(dim, nullptr);
  // Long enough for the dimming behind the popup to settle at its final 0.7 although game time
  // stands still.
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(dim->GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.7f);
  about.ClosePopup(true, nullptr);
  EXPECT_TRUE(WaitForTitleUsable());
  EXPECT_EQ(engine::GameObject::Find("PopupBg"), nullptr);
}

TEST_F(ScreenLoader, ASceneChangeDropsTheOpenPopupAndTheChain) {
  BootToTitle();
  OpenFromTitle("AboutButton", "AboutPopup");
  Loader().Load("RatePopup", nullptr);
  ASSERT_TRUE(RunUntil([] { return PopupUsable("RatePopup"); }, 2));
  // Opening the second popup over the first must have filled the chain, otherwise finding it empty
  // at the end would prove nothing.
  ASSERT_FALSE(AssetsLoaderManager::previosPopup.empty());

  Loader().Load("Harbor", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, false);
  ASSERT_TRUE(RunUntil([] { return TitleUsable(); }, 3));
  EXPECT_EQ(PopupNamed("RatePopup"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("PopupBg"), nullptr);
  EXPECT_TRUE(AssetsLoaderManager::previosPopup.empty());
  EXPECT_EQ(CurrentPopupName(), "");
  EXPECT_TRUE(Tap("AboutButton")) << "the new title screen works";
}

}  // namespace
