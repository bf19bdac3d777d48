#include "engine/coroutine.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Frame times are sums of float steps: allow for their rounding so that a
// 3 s wait of 180 frames at 1/60 s ends on frame 180, not 181.
constexpr double kTimeEpsilon = 1e-6;

std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
  wait = WaitKind::Scaled;
  resumeAt = scheduler->scaledTime() + w.seconds;
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = WaitKind::Unscaled;
  resumeAt = scheduler->unscaledTime() + w.seconds;
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  frame = scheduler->frame();
  return {};
}

Scheduler::~Scheduler() {
  StopEverything();
  Compact();
}

CoroutineHandle Scheduler::Start(Behaviour* owner, Coroutine routine) {
  Coroutine::Handle h = routine.Release();
  if (!h) return {};
  h.promise().scheduler = this;
  uint64_t id = nextId_++;
  entries_.push_back({id, owner, h, false});
  Resume(entries_.size() - 1);
  if (depth_ == 0) Compact();
  // A routine that ended within its first run has no handle worth keeping.
  return IsRunning(CoroutineHandle{id}) ? CoroutineHandle{id} : CoroutineHandle{};
}

void Scheduler::Resume(size_t index) {
  uint64_t id = entries_[index].id;
  Coroutine::Handle h = entries_[index].handle;
  stack_.push_back(id);
  ++depth_;
  h.promise().wait = WaitKind::None;
  h.resume();
  --depth_;
  stack_.pop_back();
  // Entries may have been added while it ran: find it again by id.
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  assert(it != entries_.end());
  if (h.done() || it->dead) {
    it->dead = true;
    anyDead_ = true;
    if (it->handle) {
      it->handle.destroy();
      it->handle = {};
    }
  }
}

void Scheduler::Stop(CoroutineHandle h) {
  if (!h) return;
  for (Entry& e : entries_) {
    if (e.id != h.id || e.dead) continue;
    e.dead = true;
    anyDead_ = true;
    // A routine that stops itself finishes its current step; it is destroyed
    // when it next suspends.
    if (std::find(stack_.begin(), stack_.end(), e.id) == stack_.end()) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

void Scheduler::StopAll(const Behaviour* owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner && !e.dead) Stop(CoroutineHandle{e.id});
  }
}

void Scheduler::StopEverything() {
  for (Entry& e : entries_) {
    if (!e.dead) Stop(CoroutineHandle{e.id});
  }
}

bool Scheduler::IsRunning(CoroutineHandle h) const {
  return h && std::any_of(entries_.begin(), entries_.end(),
                          [&](const Entry& e) { return e.id == h.id && !e.dead; });
}

int Scheduler::CountOwnedBy(const Behaviour* owner) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == owner && !e.dead;
  }));
}

int Scheduler::Count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::Due(const Coroutine::promise_type& p) const {
  switch (p.wait) {
    case WaitKind::Scaled:
      return scaledTime_ + kTimeEpsilon >= p.resumeAt;
    case WaitKind::Unscaled:
      return unscaledTime_ + kTimeEpsilon >= p.resumeAt;
    case WaitKind::Frame:
      return frame_ > p.frame;
    case WaitKind::None:
      return true;
  }
  return true;
}

void Scheduler::Tick() {
  // Sequences started during this tick have run their first step already;
  // they wait for the next tick. While it runs entries are only appended (Compact waits for
  // depth 0), so those to look at are the first `waiting`.
  const size_t waiting = entries_.size();
  ++depth_;
  for (size_t i = 0; i < waiting; ++i) {
    if (entries_[i].dead || !Due(entries_[i].handle.promise())) continue;
    Resume(i);
  }
  --depth_;
  Compact();
}

void Scheduler::Compact() {
  if (depth_ != 0 || !anyDead_) return;
  anyDead_ = false;
  for (Entry& e : entries_) {
    if (e.dead && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
