#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class Component;
class GameObject;

// Who answers the animation events of an object: components register handlers by
// function name for their own object, e.g. in Awake
//   AnimationEvents::Add(this, "AnchorTrigger", [this](const AnimationEvent&) { AnchorTrigger(); });
// A handler goes away with its component.
class AnimationEvents {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  static void Add(Component* owner, std::string function, Handler handler);
  static void RemoveAll(const Component* owner);
  // Runs every handler for event.function on object, in registration order; false
  // when there is none.
  static bool Send(const GameObject* object, const AnimationEvent& event);
};

}  // namespace engine
