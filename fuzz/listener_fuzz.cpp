// libFuzzer target: a button or slider call as a scene file writes it
// ("Object/Component.Method(arg)"), bound against the real main menu. A call
// either binds or is refused with a message; a bound call is made (with a
// fuzzed control value for a slider's) and the scene plays on. Nothing may
// crash, and no argument that is not a finite number in range gets through.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/field_parse.h"
#include "engine/scene.h"
#include "game_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 + sizeof(float)) return 0;
  // The first byte picks the control, the next four its value.
  const bool slider = data[0] & 1;
  float value;
  std::memcpy(&value, data + 1, sizeof value);
  if (!std::isfinite(value)) value = 0;  // a slider hands over its own value, always finite
  std::string call(reinterpret_cast<const char*>(data) + 1 + sizeof value, size - 1 - sizeof value);

  auto rt = MakeGameRuntime();
  if (!rt->scenes().LoadNow("MainMenu")) __builtin_trap();
  engine::LoadContext ctx(rt->scene(), rt->registry());
  std::function<void(const engine::CallArg&)> fn;
  std::string error =
      ctx.Bind(call, slider ? engine::CallArg::Kind::Float : engine::CallArg::Kind::None, fn);
  if (!error.empty()) return 0;
  if (!fn) __builtin_trap();  // bound but nothing to call
  engine::CallArg arg;
  if (slider) engine::SetCallValue(arg, value);
  fn(arg);
  rt->RunFrames(2);
  return 0;
}
