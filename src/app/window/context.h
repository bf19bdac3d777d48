// The GL ES 3.0 context the renderer draws with: either an SDL window
// (resizable, high-DPI aware) or an offscreen context that needs no display.
// Creation never crashes: failures come back as a readable error string.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace gfx {

enum class OffscreenBackend {
  kAuto,            // SDL's "offscreen" driver first, then bare EGL
  kSdlOffscreen,    // SDL "offscreen" video driver (EGL pbuffer under the hood)
  kEglSurfaceless,  // EGL on Mesa's surfaceless platform, pbuffer fallback
};

struct ContextConfig {
  std::string title = "One Wicket Cricket";
  int width = 1280, height = 720;  // window size in screen coordinates
  bool offscreen = false;
  OffscreenBackend offscreenBackend = OffscreenBackend::kAuto;
  bool resizable = true;
  bool vsync = true;
  int msaaSamples = 4;  // window mode only; offscreen targets choose their own
  // A window on SDL's "offscreen" or "dummy" driver, which SDL falls back to
  // without a display, shows nothing: refused unless the driver was asked for.
  bool allowUnseenWindow = false;
};

// Side in pixels of the default framebuffer an offscreen context still has;
// it is never drawn into.
constexpr int kOffscreenWindowSize = 16;

struct Size {
  int width = 0, height = 0;
};

class GlContext {
 public:
  // Returns nullptr and fills `error` when there is no display, no GL or no
  // GL ES 3.0. The context is current on return.
  static std::unique_ptr<GlContext> Create(const ContextConfig& config, std::string* error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  bool offscreen() const { return offscreen_; }
  // "sdl-window", "sdl-offscreen" or "egl-surfaceless"/"egl-pbuffer".
  const std::string& backend() const { return backend_; }
  // Window size in screen coordinates; UI is laid out in these.
  Size WindowSize() const;
  // Framebuffer size in pixels (larger than WindowSize on high-DPI screens).
  Size DrawableSize() const;
  float PixelScale() const;
  // The display's diagonal dots per inch, or 0 when offscreen or the display does not say.
  float DisplayDpi() const;

  bool IsFullscreen() const;
  // Desktop-resolution fullscreen; a no-op returning false when offscreen.
  bool SetFullscreen(bool on);
  bool ToggleFullscreen() { return SetFullscreen(!IsFullscreen()); }

  void MakeCurrent();
  void SwapBuffers();
  SDL_Window* sdlWindow() const { return window_; }

  std::string GlVersion() const;
  std::string GlRenderer() const;

 private:
  GlContext() = default;
  bool CreateSdl(const ContextConfig& config, bool offscreen, std::string* error);
  bool CreateEgl(const ContextConfig& config, std::string* error);
  bool CheckGles3(std::string* error) const;

  bool offscreen_ = false;
  bool ownsSdlVideo_ = false;
  std::string backend_;
  SDL_Window* window_ = nullptr;
  void* sdlGl_ = nullptr;
  void* eglDisplay_ = nullptr;
  void* eglContext_ = nullptr;
  void* eglSurface_ = nullptr;
  Size offscreenSize_;
};

// Parses "OpenGL ES 3.2 Mesa ..." into 3 and 2; false if not an ES version string.
bool ParseGlesVersion(const char* version, int* major, int* minor);

}  // namespace gfx
