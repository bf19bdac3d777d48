// The display-less fallback: bare EGL on Mesa's surfaceless platform, with a
// tiny pbuffer when surfaceless contexts are not offered. Rendering then goes
// to RenderTarget framebuffers only.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "app/window/context.h"

#include <SDL.h>

#include <cstdio>

namespace gfx {

namespace {

std::string EglError(const char* what) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s (EGL error 0x%04x)", what, unsigned(eglGetError()));
  return buf;
}

EGLDisplay OpenDisplay() {
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY) return d;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

bool GlContext::CreateEgl(const ContextConfig& config, std::string* error) {
  EGLDisplay display = OpenDisplay();
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    *error = EglError("no EGL display");
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    *error = EglError("EGL cannot bind the OpenGL ES API");
    return false;
  }
  const EGLint attribs[] = {EGL_RENDERABLE_TYPE,
                            EGL_OPENGL_ES3_BIT,
                            EGL_SURFACE_TYPE,
                            EGL_PBUFFER_BIT,
                            EGL_RED_SIZE,
                            8,
                            EGL_GREEN_SIZE,
                            8,
                            EGL_BLUE_SIZE,
                            8,
                            EGL_DEPTH_SIZE,
                            24,
                            EGL_NONE};
  EGLConfig cfg = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, attribs, &cfg, 1, &count) || count == 0) {
    *error = EglError("EGL has no OpenGL ES 3 config");
    return false;
  }
  const EGLint ctxAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                               EGL_NONE};
  EGLContext context = eglCreateContext(display, cfg, EGL_NO_CONTEXT, ctxAttribs);
  if (context == EGL_NO_CONTEXT) {
    *error = EglError("EGL cannot create an OpenGL ES 3.0 context");
    return false;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  backend_ = "egl-surfaceless";
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    const EGLint pb[] = {EGL_WIDTH, kOffscreenWindowSize, EGL_HEIGHT, kOffscreenWindowSize,
                         EGL_NONE};
    surface = eglCreatePbufferSurface(display, cfg, pb);
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context)) {
      *error = EglError("EGL cannot make the context current");
      eglDestroyContext(display, context);
      return false;
    }
    backend_ = "egl-pbuffer";
  }
  eglDisplay_ = display;
  eglContext_ = context;
  eglSurface_ = surface;
  offscreen_ = true;
  offscreenSize_ = {config.width, config.height};
  return true;
}

void GlContext::MakeCurrent() {
  if (window_) {
    // SDL skips the call if it believes the context is still current, which
    // is wrong after another EGL context was bound behind its back.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(sdlGl_));
  } else if (eglDisplay_) {
    eglMakeCurrent(eglDisplay_, eglSurface_, eglSurface_, eglContext_);
  }
}

GlContext::~GlContext() {
  if (sdlGl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(sdlGl_));
  if (window_) SDL_DestroyWindow(window_);
  if (ownsSdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (eglDisplay_) {
    eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (eglSurface_) eglDestroySurface(eglDisplay_, eglSurface_);
    // No eglTerminate: EGL displays are per process and not reference
    // counted, so it would also pull the display out from under SDL.
    eglDestroyContext(eglDisplay_, eglContext_);
  }
}

}  // namespace gfx
