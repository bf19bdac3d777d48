/*
 * Looks a texture up by name, painting and uploading it on first use and keeping both the ids and
 * the names that could not be painted.
 */
#include "app/platform/texture_bank.h"

#include "app/platform/procedural_textures.h"
#include "app/window/renderer.h"

namespace app {

gfx::TextureId TextureBank::Get(std::string_view name, bool warnIfUnknown) {
  if (name.empty()) return 0;
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  gfx::Image image;
  // Asking unknown_ first saves trying to paint a refused name again on every request.
  if (unknown_.contains(name) || !PaintNamedTexture(name, &image)) {
    unknown_.emplace(name);
    if (warn && warnIfUnknown)
      warn("no texture named '" + std::string(name) + "'; drawing its colour only");
    return 0;
  }
  gfx::TextureOptions options;
  options.repeat = !IsIcon(name);
  gfx::TextureId id = renderer_.CreateTexture(image, options);
  loaded_.emplace(std::string(name), id);
  return id;
}

}  // namespace app
