// The GL context's browser side: only SDL's WebGL 2 context exists there, so
// the desktop's bare-EGL offscreen fallback is absent.
#include <SDL.h>

#include "app/window/context.h"

namespace gfx {

bool GlContext::CreateEgl(const ContextConfig&, std::string* error) {
  *error = "a browser has no offscreen EGL";
  return false;
}

void GlContext::MakeCurrent() {
  if (window_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(sdlGl_));
}

GlContext::~GlContext() {
  if (sdlGl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlGl_));
  if (window_) SDL_DestroyWindow(window_);
  if (ownsSdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace gfx
