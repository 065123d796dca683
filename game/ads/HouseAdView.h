#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// A caption of a slide, from the text table.
struct HouseAdCaption {
  engine::Ref<engine::ui::Text> text;
  std::string textId;
  void Fields(engine::FieldVisitor& v);
};

// One house ad on screen. A card can be skipped once `length` seconds have passed; a
// reel plays its slides for `length` seconds with a countdown and reports the reward
// once, at the end. Time stops while the game is in the background and a long frame
// counts as a short one, so a reel is only paid for what was on screen.
class HouseAdView : public engine::Component {
 public:
  static constexpr float longestFrame = 0.1f;

  bool rewarded = false;
  float length = 5;
  std::vector<engine::Ref<engine::GameObject>> slides;
  std::vector<HouseAdCaption> captions;
  engine::Ref<engine::ui::Text> countdownText;
  engine::Ref<engine::ui::Image> progressFill;
  engine::Ref<engine::ui::Button> closeButton;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowCard(int index);
  void SetPaused(bool paused) { paused_ = paused; }
  void Close();
  float elapsed() const { return elapsed_; }
  bool completed() const { return completed_; }

 private:
  void ShowSlide(size_t index);
  void Refresh();
  float elapsed_ = 0;
  bool paused_ = false;
  bool completed_ = false;
  bool closed_ = false;
  size_t slide_ = 0;
};
