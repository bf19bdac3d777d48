// Named procedural textures, painted and uploaded the first time a material
// or sprite asks for them. An unknown name is reported once and draws plain.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/window/frame.h"

namespace gfx {
class Renderer;
}

namespace app {

class TextureBank {
 public:
  explicit TextureBank(gfx::Renderer& renderer) : renderer_(renderer) {}

  // 0 for an empty or unknown name (warned every time it is asked with
  // warnIfUnknown; callers keep it to once). Materials name real textures, so an
  // unknown one is worth a warning; sprites often name pictures we draw as
  // their shape and colour instead.
  gfx::TextureId Get(std::string_view name, bool warnIfUnknown = true);
  std::function<void(const std::string&)> warn;

 private:
  gfx::Renderer& renderer_;
  std::map<std::string, gfx::TextureId, std::less<>> loaded_;
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace app
