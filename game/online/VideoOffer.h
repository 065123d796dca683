#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/TimeSpan.h"

namespace engine::ui {
class Text;
}
class MyButton;
class TimeManager;

// One "watch a video for a reward" offer with its own real-time wait kept in the save.
// The reward runs once per finished video and only while no wait is stored, so a
// repeated completion, a restart or a clock turned back pays nothing extra.
class VideoOffer {
 public:
  std::string timerName;
  TimeSpan wait{0};
  // Pays the reward into the progress store.
  std::function<void()> pay;
  // Runs when the wait is over (the shop's "can watch" event).
  std::function<void()> onWaitOver;

  engine::Ref<MyButton> button;
  engine::Ref<engine::ui::Text> price;

  bool Waiting() const;
  // Resumes a stored wait, then shows the offer.
  void Check();
  // Shows the time left while waiting, else "Watch", usable when a video is there.
  void Refresh();
  // Pays and starts the wait; false (nothing paid) while a wait is stored.
  bool Complete();
  void Enable(bool enabled);

 private:
  TimeManager* Timer(bool writeInSave) const;
  engine::Ref<TimeManager> timer_;
};
