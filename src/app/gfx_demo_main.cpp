// Renders the demo cricket frame offscreen to a PNG, or shows it in a window
// with --window (F11 toggles fullscreen, Esc quits).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/window/context.h"
#include "app/window/demo.h"
#include "app/window/png.h"
#include "app/window/pose_sheet.h"
#include "app/window/render_target.h"

namespace {

// Returns the exit status, so a caller can report and leave in one statement.
int Fail(const std::string& what) {
  std::fprintf(stderr, "gfx_demo: %s\n", what.c_str());
  return 1;
}

int RunWindow() {
  std::string err;
  // Created before the scene and so destroyed after it, which keeps the context alive while the
  // scene is torn down.
  auto ctx = gfx::GlContext::Create({}, &err);
  if (!ctx) return Fail(err);
  auto scene = gfx::CreateDemoScene(&err);
  if (!scene) return Fail(err);
  // Taken after the scene is built, so loading time does not eat into the animation, which starts
  // near 0.
  Uint32 start = SDL_GetTicks();
  for (bool running = true; running;) {
    SDL_Event e;
    // Empties the event queue before drawing. A quit still lets the current frame finish, as
    // running is tested at the top of the loop.
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) ctx->ToggleFullscreen();
    }
    // Read every frame so that a resize or fullscreen toggle takes effect. The scene is drawn in
    // drawable pixels and the interface laid out in window units; on a high-density display these
    // differ, and PixelScale relates them.
    gfx::Size px = ctx->DrawableSize(), win = ctx->WindowSize();
    float t = (SDL_GetTicks() - start) / 1000.0f;
    gfx::Frame frame = gfx::DemoFrame(*scene, t);
    scene->renderer.Render(frame, px.width, px.height);
    scene->ui.Render(gfx::DemoUi(float(win.width), float(win.height)), scene->renderer,
                     float(win.width), float(win.height), ctx->PixelScale());
    ctx->SwapBuffers();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return RunWindow();
  // --poses OUT.png [TIME]: one labelled figure per known state and flag.
  bool poses = argc > 1 && std::strcmp(argv[1], "--poses") == 0;
  if (poses) {
    // Dropping one argument puts the output name at argv[1] in both forms: after "--poses a.png
    // 2", argv[2] is the time 2.
    ++argv;
    --argc;
  }
  const char* out = argc > 1 ? argv[1] : "gfx-demo.png";
  int width = 1280, height = 720;
  float poseTime = poses && argc > 2 ? float(std::atof(argv[2])) : 0.5f;
  // A size counts only when both numbers follow the file name; with a width alone the default
  // 1280x720 stays.
  if (!poses && argc > 3) {
    width = std::atoi(argv[2]);
    height = std::atoi(argv[3]);
  }
  if (poses) width = 1920, height = 1080;
  std::string err;
  auto ctx = gfx::GlContext::Create({.width = width, .height = height, .offscreen = true}, &err);
  if (!ctx) return Fail(err);
  auto scene = gfx::CreateDemoScene(&err);
  if (!scene) return Fail(err);
  if (!scene->fontWarning.empty())
    std::fprintf(stderr, "gfx_demo: %s\n", scene->fontWarning.c_str());
  gfx::RenderTarget target;
  if (!target.Create(width, height, 4, &err)) return Fail(err);
  // Bound before either branch draws, so that both render into the target that is read back for
  // the PNG.
  target.Bind();
  gfx::RenderStats stats;
  if (poses) {
    gfx::PoseSheet sheet = gfx::BuildPoseSheet(*scene, poseTime, width, height);
    stats = scene->renderer.Render(sheet.frame, width, height);
    // Drawn after the figures so the labels lie on top; the counts are added to the same totals.
    stats += scene->ui.Render(sheet.labels, scene->renderer, float(width), float(height));
  } else {
    stats = gfx::RenderDemo(*scene, {}, width, height);
  }
  if (!gfx::WritePng(out, target.Read(), &err)) return Fail(err);
  std::printf("%s (%s, %s): %d draw calls, %d triangles -> %s\n", ctx->backend().c_str(),
              ctx->GlVersion().c_str(), ctx->GlRenderer().c_str(), stats.drawCalls, stats.triangles,
              out);
  return 0;
}
