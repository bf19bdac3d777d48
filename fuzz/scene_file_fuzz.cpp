// libFuzzer target: any bytes handed to the scene loader, with every component
// of the game registered, either build a scene or are refused with a message.
// A built scene plays a few frames and has its buttons tapped. Nothing may
// crash, leak, read out of bounds or overflow the stack.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene.h"
#include "engine/scene_file.h"
#include "game_runtime.h"
#include "tap_buttons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto rt = MakeGameRuntime();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LoadResult r = engine::BuildSceneFromText(rt->scene(), text, "fuzz.toml", rt->registry());
  if (r) {
    rt->scene().EndBuild();
    rt->RunFrames(2);
    TapShownButtons(*rt, 4);
  } else if (r.error.empty()) {
    __builtin_trap();  // a refusal must say why
  }
  return 0;
}
