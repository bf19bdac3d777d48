// What a loaded scene holds, counted the same way after every reload: a
// reload that leaves any of these behind (or loses some) shows up here.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <ostream>

#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/physics/world.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace reliability {

struct SceneCounts {
  size_t objects = 0;
  size_t components = 0;
  int coroutines = 0;
  int bodies = 0;
  bool operator==(const SceneCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SceneCounts& c) {
  return os << "{objects " << c.objects << ", components " << c.components << ", coroutines "
            << c.coroutines << ", bodies " << c.bodies << "}";
}

inline SceneCounts CountScene(engine::Runtime& rt) {
  SceneCounts c;
  c.objects = rt.scene().objectCount();
  for (const auto& o : rt.scene().objects()) c.components += o->components().size();
  c.coroutines = rt.scheduler().Count();
  c.bodies = rt.physics().world().BodyCount();
  return c;
}

// Bytes the allocator has handed out and not had back; 0 where the allocator
// does not say (the sanitizers bring their own, and LeakSanitizer checks there).
inline size_t HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  // Small blocks from the arenas plus the large ones mapped on their own.
  return m.uordblks + m.hblkhd;
}

}  // namespace reliability
