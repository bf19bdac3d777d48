/*
 * Opens a GL ES 3.0 context, through SDL or, for offscreen work, also through bare EGL, and
 * answers questions about its window and driver. Create tries the backends the config allows and
 * then checks the version, which needs the new context to be current already. The outcome is kept
 * in members: a null window marks the EGL backend, and the size, display and swap methods branch
 * on that. The destructor releases whatever members were set, so a half-finished creation is
 * cleaned up by dropping the object.
 */
#include "app/window/context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace gfx {

// Needs both numbers: "OpenGL ES-CM 1.1" gives 1 and 1, while "OpenGL ES 3" returns false although
// major has by then been written. A desktop string without "OpenGL ES" fails at the search.
bool ParseGlesVersion(const char* version, int* major, int* minor) {
  if (!version) return false;
  const char* p = std::strstr(version, "OpenGL ES");
  if (!p) return false;
  p += std::strlen("OpenGL ES");
  // Some drivers write "OpenGL ES-CM 1.1" or "OpenGL ES 3.0"; skip to the digits.
  while (*p && (*p < '0' || *p > '9')) ++p;
  return std::sscanf(p, "%d.%d", major, minor) == 2;
}

std::unique_ptr<GlContext> GlContext::Create(const ContextConfig& config, std::string* error) {
  // The constructor is private, so make_unique cannot call it.
  std::unique_ptr<GlContext> ctx(new GlContext());
  std::string err;
  bool ok = false;
  if (!config.offscreen) {
    ok = ctx->CreateSdl(config, false, &err);
  } else {
    // Each attempt keeps its own message. With kAuto, EGL is tried after SDL has failed, and if
    // both fail the two texts are joined with "; then ".
    std::string sdlErr, eglErr;
    if (config.offscreenBackend != OffscreenBackend::kEglSurfaceless)
      ok = ctx->CreateSdl(config, true, &sdlErr);
    if (!ok && config.offscreenBackend != OffscreenBackend::kSdlOffscreen)
      ok = ctx->CreateEgl(config, &eglErr);
    err = sdlErr.empty() ? eglErr : eglErr.empty() ? sdlErr : sdlErr + "; then " + eglErr;
  }
  if (ok) ok = ctx->CheckGles3(&err);
  if (!ok) {
    if (error) *error = err;
    return nullptr;
  }
  return ctx;
}

bool GlContext::CreateSdl(const ContextConfig& config, bool offscreen, std::string* error) {
  bool videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // SDL runs one video driver per process, so the hint below could not change a driver that is
  // already up.
  if (offscreen && videoUp) {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current || std::strcmp(current, "offscreen") != 0) {
      *error = "SDL video already runs another driver; cannot switch to offscreen";
      return false;
    }
  }
  if (offscreen && !videoUp) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Prefer EGL for ES contexts on X11 too: it is what Mesa supports best.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string(offscreen ? "SDL offscreen video failed: " : "no display available: ") +
             SDL_GetError();
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    return false;
  }
  // SDL counts subsystem users, so this reference is ours even if video was already running. It is
  // noted before the later failure returns so that the destructor gives it back.
  ownsSdlVideo_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && !config.allowUnseenWindow && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    *error = std::string("no display available (SDL fell back to its \"") + driver +
             "\" video driver, which shows nothing)";
    return false;
  }
  // The driver hint is read once at init; clear it so later windows are real.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Zero samples offscreen also means the plain-config retry below is skipped there.
  int samples = offscreen ? 0 : config.msaaSamples;
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable && !offscreen) flags |= SDL_WINDOW_RESIZABLE;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  // Offscreen, everything is drawn into render targets: the window's own
  // colour and depth buffers are never used, so they are kept tiny.
  const int width = offscreen ? kOffscreenWindowSize : config.width;
  const int height = offscreen ? kOffscreenWindowSize : config.height;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags);
  if (!window_ && samples > 0) {
    // Multisampled configs are not everywhere; a plain one still works.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
  }
  if (!window_) {
    *error = std::string("cannot create an OpenGL window: ") + SDL_GetError();
    return false;
  }
  sdlGl_ = SDL_GL_CreateContext(window_);
  if (!sdlGl_) {
    *error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    // The pointer must be cleared: the destructor would destroy the window a second time, and with
    // kAuto the same object goes on to CreateEgl, where a non-null window would steer MakeCurrent
    // to SDL.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window_, sdlGl_);
  // The swap interval applies to the current context, hence after SDL_GL_MakeCurrent.
  if (!offscreen) SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  offscreen_ = offscreen;
  // Holds the size asked for, not the 16 by 16 of the hidden window; WindowSize and DrawableSize
  // report it.
  offscreenSize_ = {config.width, config.height};
  backend_ = offscreen ? "sdl-offscreen" : "sdl-window";
  return true;
}

bool GlContext::CheckGles3(std::string* error) const {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version) {
    *error = "the OpenGL context reports no version (no working GL driver?)";
    return false;
  }
  if (!ParseGlesVersion(version, &major, &minor) || major < 3) {
    *error = std::string("OpenGL ES 3.0 is required, the driver offers \"") + version + "\"";
    return false;
  }
  return true;
}

Size GlContext::WindowSize() const {
  if (!window_ || offscreen_) return offscreenSize_;
  Size s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

Size GlContext::DrawableSize() const {
  if (!window_ || offscreen_) return offscreenSize_;
  Size s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

// A window 1280 wide with a drawable 2560 wide gives 2. Offscreen both sizes are the same, so the
// result is 1, as it is for a zero width.
float GlContext::PixelScale() const {
  Size w = WindowSize(), d = DrawableSize();
  return w.width > 0 ? float(d.width) / float(w.width) : 1.0f;
}

float GlContext::DisplayDpi() const {
  if (!window_ || offscreen_) return 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  float ddpi = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
  return ddpi;
}

bool GlContext::IsFullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the mode SetFullscreen chooses is
  // recognised too.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool GlContext::SetFullscreen(bool on) {
  if (!window_ || offscreen_) return false;
  return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void GlContext::SwapBuffers() {
  // The EGL backend has no window and so nothing to present.
  if (window_) SDL_GL_SwapWindow(window_);
}

std::string GlContext::GlVersion() const {
  const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // A std::string must not be built from null, which glGetString returns on failure.
  return v ? v : "";
}

std::string GlContext::GlRenderer() const {
  const char* v = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return v ? v : "";
}

}  // namespace gfx
