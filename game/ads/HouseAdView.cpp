/*
 * Runs one ad on its own clock, elapsed_, which advances in Update unless the ad is paused or
 * closed. For a reel the clock picks the slide, its zoom and the moment of the reward; for a card
 * it decides when closing is allowed. Refresh redraws the countdown, bar and button from that same
 * clock.
 */
#include "game/ads/HouseAdView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(HouseAdView);

namespace {
// A slide drifts closer while it is shown.
constexpr float kSlideZoom = 0.06f;
}

void HouseAdCaption::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("textId", textId);
}

void HouseAdView::Fields(engine::FieldVisitor& v) {
  v.Field("rewarded", rewarded);
  v.Field("length", length);
  v.Field("slides", slides);
  v.Field("captions", captions);
  v.Field("countdownText", countdownText);
  v.Field("progressFill", progressFill);
  v.Field("closeButton", closeButton);
}

void HouseAdView::Start() {
  if (auto* button = closeButton.get()) button->onClick.Add(this, &HouseAdView::Close);
  for (const HouseAdCaption& caption : captions)
    if (auto* text = caption.text.get()) text->SetText(TextLoaderManager::GetText(caption.textId, true));
  // Shows the slide ShowCard may already have chosen, or the first one.
  ShowSlide(slide_);
  Refresh();
}

void HouseAdView::ShowCard(int index) {
  // With 3 slides, indexes 0, 1, 2, 3 show slides 0, 1, 2, 0. The check avoids a modulo by zero.
  if (!slides.empty()) slide_ = size_t(index) % slides.size();
  ShowSlide(slide_);
}

void HouseAdView::ShowSlide(size_t index) {
  for (size_t i = 0; i < slides.size(); ++i)
    if (auto* slide = slides[i].get()) slide->SetActive(i == index);
}

void HouseAdView::Update() {
  if (paused_ || closed_) return;
  // A 3 s stall counts as 0.1 s.
  elapsed_ += std::min(engine::Time::unscaledDeltaTime(), longestFrame);
  if (rewarded && !slides.empty()) {
    const float each = length / float(slides.size());
    // With 15 s and 5 slides each gets 3 s: at 7 s slide 2 is up, a third through, at scale 1.02.
    // At 15 s the division gives 5, held to the last slide, 4.
    const size_t now = std::min(size_t(elapsed_ / each), slides.size() - 1);
    if (now != slide_) ShowSlide(slide_ = now);
    const float into = std::min(elapsed_ - float(now) * each, each) / each;
    if (auto* slide = slides[slide_].get()) slide->transform()->SetLocalScale(engine::Vector3(1 + kSlideZoom * into));
  }
  if (rewarded && !completed_ && elapsed_ >= length) {
    // The clock keeps running after the end, so this flag keeps the reward to one report.
    completed_ = true;
    AdsManager::OnRewarded();
  }
  Refresh();
}

void HouseAdView::Refresh() {
  // Rounded up, so 0.2 s left still reads 1 and zero appears only when the full length has passed,
  // matching the test in Close.
  const int left = int(std::ceil(std::max(0.0f, length - elapsed_)));
  std::string caption;
  if (rewarded)
    caption = completed_ ? TextLoaderManager::GetText("AdRewardEarned", true)
                         : TextLoaderManager::GetText("AdRewardIn", true) + " " + std::to_string(left);
  else
    caption = left > 0 ? TextLoaderManager::GetText("AdSkipIn", true) + " " + std::to_string(left)
                       : TextLoaderManager::GetText("AdSkip", true);
  if (auto* text = countdownText.get()) text->SetText(caption);
  if (auto* fill = progressFill.get()) fill->SetFillAmount(std::min(1.0f, elapsed_ / length));
  // A card holds the player for its first seconds; a reel may be left at any time.
  if (auto* button = closeButton.get()) button->SetInteractable(rewarded || left == 0);
}

void HouseAdView::Close() {
  // Repeats the button's rule for direct calls, and closed_ stops a second call from reporting
  // again.
  if (closed_ || (!rewarded && elapsed_ < length)) return;
  closed_ = true;
  // Only a card reports its closing, which makes the manager load the next interstitial. A reel
  // left early reports nothing, so it pays nothing.
  if (!rewarded) AdsManager::OnInterstitialClosed();
  engine::Destroy(gameObject());
}

void HouseAdView::OnDestroy() {
  // The button holds a listener bound to this component, so it is removed before the component
  // goes.
  if (auto* button = closeButton.get()) button->onClick.RemoveAll(this);
}
