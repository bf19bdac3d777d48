// Timed sequences as C++20 coroutines.
//
//   engine::Coroutine Blink() {
//     co_await engine::WaitForSeconds{0.5f};   // scaled game time: held while paused
//     co_await engine::NextFrame{};
//   }
//
// Starting one runs it up to its first wait at once. The scheduler resumes it
// on the first frame whose clock has reached the wait's end.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scheduler;

struct WaitForSeconds {
  float seconds;
};
// Waits in unscaled time: runs on while the game is paused.
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

enum class WaitKind : uint8_t { None, Scaled, Unscaled, Frame };

class Coroutine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    uint64_t frame = 0;

    Coroutine get_return_object() {
      return Coroutine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Identifies one started sequence; 0 is "none".
struct CoroutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CoroutineHandle&) const = default;
};

// Runs every sequence of the scene. Owned by the runtime; the clocks are the
// runtime's scaled and unscaled time and its frame counter.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  CoroutineHandle Start(Behaviour* owner, Coroutine routine);
  void Stop(CoroutineHandle h);
  void StopAll(const Behaviour* owner);
  void StopEverything();
  bool IsRunning(CoroutineHandle h) const;
  int CountOwnedBy(const Behaviour* owner) const;
  int Count() const;

  // Resumes every sequence that was waiting when the call began and whose wait is over.
  void Tick();

  void SetClock(double scaledTime, double unscaledTime, uint64_t frame) {
    scaledTime_ = scaledTime;
    unscaledTime_ = unscaledTime;
    frame_ = frame;
  }
  double scaledTime() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  uint64_t frame() const { return frame_; }

 private:
  struct Entry {
    uint64_t id;
    const Behaviour* owner;
    Coroutine::Handle handle;
    bool dead;
  };
  bool Due(const Coroutine::promise_type& p) const;
  void Resume(size_t index);
  void Compact();

  std::vector<Entry> entries_;
  // Set whenever an entry is marked dead, cleared when Compact removes them: most ticks end
  // none, and then there is nothing to walk.
  bool anyDead_ = false;
  uint64_t nextId_ = 1;
  std::vector<uint64_t> stack_;  // ids of the routines being resumed, innermost last
  int depth_ = 0;
  double scaledTime_ = 0, unscaledTime_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
