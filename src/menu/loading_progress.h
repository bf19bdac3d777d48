// How full the loading screen's bar is. The menu waits before it loads the
// match scene, so the wait fills the bar up to the load's "ready" mark and the
// load itself (0.9 ready, 1 done) the rest.
#pragma once

#include <algorithm>

namespace menu {

inline constexpr float kLoadReadyMark = 0.9f;

inline float LoadingProgress(float waited, float waitLength, float loadProgress) {
  float wait = waitLength > 0 ? std::clamp(waited / waitLength, 0.0f, 1.0f) : 1.0f;
  float load = std::clamp(loadProgress, 0.0f, 1.0f);
  return kLoadReadyMark * wait + (1 - kLoadReadyMark) * load;
}

}  // namespace menu
