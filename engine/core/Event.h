#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A multicast notification list, usually a static member:
//   static inline Event<GameObject*, int> onButtonDown;
//   onButtonDown.Add(this, &Screen::ButtonDown); ... onButtonDown.Remove(this, &Screen::ButtonDown);
// Handlers run in subscription order. A handler may add or remove handlers while it
// runs; removals take effect at once, additions from the next Invoke on.
template <class... Args>
class Event {
 public:
  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    handlers_.push_back({owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); }});
  }
  // A lambda handler; remove it with RemoveAll(owner).
  void Add(const void* owner, std::function<void(Args...)> handler) {
    handlers_.push_back({owner, {}, std::move(handler)});
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    const std::string key = KeyOf(method);
    for (auto& h : handlers_)
      if (h.owner == owner && h.key == key && h.call) {
        h.call = nullptr;  // only the first match, like removing one delegate
        break;
      }
    Prune();
  }
  void RemoveAll(const void* owner) {
    for (auto& h : handlers_)
      if (h.owner == owner) h.call = nullptr;
    Prune();
  }
  void Clear() {
    for (auto& h : handlers_) h.call = nullptr;
    Prune();
  }

  void Invoke(Args... args) {
    ++depth_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i)
      if (auto call = handlers_[i].call) call(args...);
    --depth_;
    Prune();
  }
  bool HasHandlers() const {
    for (auto& h : handlers_)
      if (h.call) return true;
    return false;
  }
  int Count() const {
    int n = 0;
    for (auto& h : handlers_) n += bool(h.call);
    return n;
  }

 private:
  struct Handler {
    const void* owner;
    std::string key;
    std::function<void(Args...)> call;
  };
  template <class M>
  static std::string KeyOf(M method) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }
  void Prune() {
    if (depth_ == 0) std::erase_if(handlers_, [](const Handler& h) { return !h.call; });
  }

  std::vector<Handler> handlers_;
  int depth_ = 0;
};

}  // namespace engine
