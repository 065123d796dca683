#pragma once
#include <memory>

namespace engine {

namespace detail {
struct Liveness {
  bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene. It carries the liveness token that
// Ref<T> handles watch, so a destroyed object reads as empty through every handle.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<detail::Liveness>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<detail::Liveness> life_ = std::make_shared<detail::Liveness>();
};

// True when p points at an object that has not been destroyed.
inline bool IsAlive(const Object* p) { return p && p->IsAlive(); }

}  // namespace engine
