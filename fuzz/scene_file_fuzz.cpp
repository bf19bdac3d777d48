// libFuzzer target: any bytes handed to the scene loader either build a scene
// or are refused with a message; nothing crashes, leaks or reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Runtime rt;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "fuzz.toml", rt.registry());
  if (r) {
    rt.scene().EndBuild();
    rt.RunFrames(2);
  } else if (r.error.empty()) {
    __builtin_trap();  // a refusal must say why
  }
  return 0;
}
