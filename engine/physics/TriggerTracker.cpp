/*
 * Turns the overlaps of each step into enter and exit callbacks by comparing them with the
 * contents remembered per volume. Both Update and Forget work in two phases: they first bring the
 * remembered lists up to date while collecting events, then deliver those. Code called during
 * delivery can thus reach back into the tracker without disturbing a loop over the lists.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

bool Contains(const std::vector<Collider*>& list, const Collider* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

void Tell(const std::vector<Ref<Component>>& listeners, const Ref<Collider>& other, bool enter) {
  for (const auto& ref : listeners) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !other) continue;
    if (enter) {
      c->OnTriggerEnter(*other);
    } else {
      c->OnTriggerExit(*other);
    }
  }
}

}  // namespace

// Finds or creates the volume's list. The reference holds only until another volume is added,
// since that may move the lists, so Update takes a fresh one per entry.
std::vector<Collider*>& TriggerTracker::Inside(Collider* volume) {
  auto it = std::find_if(volumes_.begin(), volumes_.end(), [&](auto& v) { return v.first == volume; });
  if (it != volumes_.end()) return it->second;
  return volumes_.emplace_back(volume, std::vector<Collider*>{}).second;
}

void TriggerTracker::Update(const Contents& now) {
  std::vector<Event> events;
  for (const auto& entry : now) {
    Collider* volume = entry.first;
    const auto& overlapping = entry.second;
    std::vector<Collider*>& inside = Inside(volume);
    // Exits are collected before the list is trimmed, as the trimmed list no longer names what
    // left.
    for (Collider* c : inside)
      if (!Contains(overlapping, c)) events.push_back({volume, c, false, true, true});
    std::erase_if(inside, [&](Collider* c) { return !Contains(overlapping, c); });
    for (Collider* c : overlapping) {
      if (Contains(inside, c)) continue;
      inside.push_back(c);
      events.push_back({volume, c, true, true, true});
    }
  }
  Deliver(events);
}

void TriggerTracker::Forget(Collider* c) {
  std::vector<Event> events;
  for (auto& [volume, inside] : volumes_) {
    if (volume == c) {
      for (Collider* held : inside) events.push_back({c, held, false, false, true});
    } else if (Contains(inside, c)) {
      std::erase(inside, c);
      // The leaving collider itself is not told; only the volume it was in hears of it.
      events.push_back({volume, c, false, true, false});
    }
  }
  std::erase_if(volumes_, [&](auto& v) { return v.first == c; });
  Deliver(events);
}

void TriggerTracker::Deliver(const std::vector<Event>& events) {
  // Listeners are gathered first: a callback may destroy either side.
  for (const Event& e : events) {
    if (!e.volume || !e.other) continue;
    auto volumeSide = e.toVolume ? e.volume->Listeners() : std::vector<Ref<Component>>{};
    auto otherSide = e.toOther ? e.other->Listeners() : std::vector<Ref<Component>>{};
    Tell(volumeSide, e.other, e.enter);
    Tell(otherSide, e.volume, e.enter);
  }
}

}  // namespace engine
