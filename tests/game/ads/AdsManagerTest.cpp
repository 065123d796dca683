/*
 * Drives AdsManager with a fake network and checks when it asks for ads and when it pays rewards.
 * The fake counts requests, while the tests play the network's part by calling the manager's On...
 * callbacks. Those callbacks take effect on a later frame, so the tests run frames between a
 * callback and its check.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "game/ads/AdProvider.h"
#include "game/ads/AdsManager.h"
#include "support/GameFixture.h"

namespace {

// Counts what the game asks of the network; the test answers for the network.
struct FakeProvider : AdProvider {
  struct Calls {
    int loads = 0, shows = 0, videos = 0;
  };
  // The counters live in the fixture, because the provider itself is handed over to AdsManager.
  explicit FakeProvider(Calls& calls) : calls(calls) {}
  // Reports success at once, so start-up needs no answer from a test.
  void Initialize(const std::string&, const Config&) override { AdsManager::OnSDKInitializationDone(); }
  void LoadInterstitial() override { ++calls.loads; }
  void ShowInterstitial() override { ++calls.shows; }
  bool IsRewardedVideoAvailable() const override { return true; }
  void ShowRewardedVideo() override { ++calls.videos; }
  void HideBanner() override {}
  void OnApplicationPause(bool) override {}
  Calls& calls;
};

class Ads : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Must come before Boot, which starts the ads with the provider in place.
    AdsManager::UseProvider(std::make_unique<FakeProvider>(calls));
  }
  void TearDown() override {
    AdsManager::Shutdown();
    GameFixture::TearDown();
  }
  FakeProvider::Calls calls;
};

TEST_F(Ads, AnInterstitialLoadsOnceAtATimeAndPausesAfterAFailure) {
  AdsManager::ShowInterstitial();
  EXPECT_EQ(calls.loads, 0) << "not started yet";

  Boot();
  Frames(1);
  EXPECT_EQ(calls.loads, 1) << "the SDK's start loads the first one";
  AdsManager::ShowInterstitial();
  AdsManager::ShowInterstitial();
  EXPECT_EQ(calls.loads, 1) << "while it loads";

  AdsManager::OnInterstitialLoadFailed();
  Frames(1);
  // Asks once a second, the last time about 43 s after the failure, so each request falls within
  // the pause.
  for (int second = 0; second < 44; ++second) {
    AdsManager::ShowInterstitial();
    Frames(60);
  }
  EXPECT_EQ(calls.loads, 1) << "within 45 s of the failure";
  // Two more seconds make about 46 s, past the pause of 45.
  Frames(60 * 2);
  AdsManager::ShowInterstitial();
  EXPECT_EQ(calls.loads, 2);

  AdsManager::OnInterstitialReady();
  Frames(1);
  AdsManager::ShowInterstitial();
  EXPECT_EQ(calls.shows, 1);
  AdsManager::OnInterstitialClosed();
  Frames(1);
  EXPECT_EQ(calls.loads, 3) << "the next one is loaded after it closes";
}

TEST_F(Ads, ARewardRunsOnceOnTheFrameAfterTheVideoCompletes) {
  Boot();
  Frames(1);
  int paid = 0;
  AdsManager::ShowRewardedVideo([&paid] { ++paid; });
  EXPECT_EQ(calls.videos, 1);
  Frames(5);
  EXPECT_EQ(paid, 0) << "closed early, or still playing";

  // The network reports from its own thread, twice.
  std::thread network([] {
    AdsManager::OnRewarded();
    AdsManager::OnRewarded();
  });
  // Joined first, so both reports are surely in before the check.
  network.join();
  EXPECT_EQ(paid, 0) << "only flags until the frame";
  // Two reports before one frame still make a single payment.
  Frames(1);
  EXPECT_EQ(paid, 1);
  AdsManager::OnRewarded();
  Frames(2);
  EXPECT_EQ(paid, 1) << "the reward went with its video";
}

TEST_F(Ads, AStaleCompletionDoesNotPayTheNextVideo) {
  Boot();
  Frames(1);
  // No frame runs before the next video is asked for, so showing it must itself drop the old
  // completion.
  AdsManager::OnRewarded();
  int paid = 0;
  AdsManager::ShowRewardedVideo([&paid] { ++paid; });
  Frames(2);
  EXPECT_EQ(paid, 0);
}

}  // namespace
