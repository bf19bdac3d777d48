// Listener lists for buttons, sliders and game events.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  void AddListener(Fn f) { fns_.push_back(std::move(f)); }
  void RemoveAllListeners() { fns_.clear(); }
  size_t size() const { return fns_.size(); }

  // In the order added. A listener may add listeners; they run from the next call.
  void Invoke(Args... args) const {
    std::vector<Fn> copy = fns_;
    for (const Fn& f : copy) f(args...);
  }

 private:
  std::vector<Fn> fns_;
};

using Action = Listeners<>;

}  // namespace engine
