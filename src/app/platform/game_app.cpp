#include "app/platform/game_app.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/platform/asset_list.h"
#include "app/platform/crowd_mood.h"
#include "app/platform/frame_loop.h"
#include "app/platform/match_preset.h"
#include "app/platform/pause_binding.h"
#include "app/platform/replay_frame.h"
#include "app/platform/scene_renderer.h"
#include "app/platform/screen_shape.h"
#include "app/platform/screenshot.h"
#include "app/platform/scripted_taps.h"
#include "app/platform/sdl_input.h"
#include "app/platform/sound_player.h"
#include "app/store/match_keeper.h"
#include "app/store/match_recorder.h"
#include "app/store/menu_plug.h"
#include "app/window/context.h"
#include "app/window/png.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "presentation/frame_rate_switch.h"

namespace app {

namespace {

// Build index of a scene given with --scene-file, clear of the game's own.
constexpr int kSceneFileIndex = 1000;

void Say(const std::string& what) {
  std::fprintf(stderr, "onewicket: %s\n", what.c_str());
}

engine::Vec2 ToVec(gfx::Size s) {
  return {float(s.width), float(s.height)};
}

InputGeometry GeometryOf(const gfx::GlContext& ctx) {
  InputGeometry g{ToVec(ctx.WindowSize()), ToVec(ctx.DrawableSize())};
  g.pixelsPerPoint = PixelsPerPoint(g.window, g.drawable, ctx.DisplayDpi());
  return g;
}

// Declared so that they go in the right order: the runtime first (its sound
// sources stop through the player), then the player, the drawing and last
// the GL context they live in.
struct Game {
  // The store outlives the runtime whose menu and match call it.
  std::unique_ptr<store::MatchKeeper> keeper;
  std::unique_ptr<store::MatchRecorder> recorder;
  std::unique_ptr<gfx::GlContext> context;
  std::unique_ptr<SceneRenderer> drawing;
  std::unique_ptr<SoundPlayer> sound;
  CrowdMood crowd;
  std::unique_ptr<engine::Runtime> runtime;
};

// $XDG_DATA_HOME/onewicket, else SDL's folder for the app's own files
// (on Linux ~/.local/share/onewicket); empty when there is none.
std::string DataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "onewicket").string();
  char* pref = SDL_GetPrefPath("", "onewicket");
  if (!pref) return {};
  std::string folder = pref;
  SDL_free(pref);
  return folder;
}

// Opened once at start-up; a screenshot keeps nothing unless given a folder.
void OpenStore(const AppOptions& o, Game& g) {
  std::string folder = o.dataDir;
  if (folder.empty() && o.screenshot.empty()) folder = DataFolder();
  if (folder.empty()) {
    g.keeper = std::make_unique<store::MatchKeeper>(store::Store::InMemory(), std::cerr);
  } else {
    g.keeper = std::make_unique<store::MatchKeeper>(folder, std::cerr);
  }
  g.recorder = std::make_unique<store::MatchRecorder>(*g.keeper, o.seed);
  store::PlugIntoMenu(*g.keeper);
}

int Prepare(const AppOptions& o, const GameRegistration& registerGame, Game& g) {
  const bool offscreen = !o.screenshot.empty();
  std::string assets = o.assetsDir.empty() ? std::string(OWC_ASSETS_DIR) : o.assetsDir;
  if (o.sceneFile.empty() && !std::filesystem::is_directory(assets)) {
    Say("assets folder not found: " + assets + " (give another with --assets DIR)");
    return 1;
  }

  std::string error;
  gfx::ContextConfig config;
  config.width = o.width;
  config.height = o.height;
  config.offscreen = offscreen;
  // An unseen window only when asked for by name, here or in SDL's own variable.
  if (!o.videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, o.videoDriver.c_str());
  config.allowUnseenWindow = !o.videoDriver.empty() || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  g.context = gfx::GlContext::Create(config, &error);
  if (!g.context) {
    Say(offscreen ? "cannot create an offscreen GL ES 3.0 context: " + error
                  : "cannot open a window: " + error +
                        " (without a display, --screenshot FILE.png renders offscreen)");
    return 1;
  }
  if (o.fullscreen) g.context->SetFullscreen(true);

  g.drawing = std::make_unique<SceneRenderer>(assets + "/figures/poses.toml");
  std::string fontWarning;
  if (!g.drawing->Init(&error, &fontWarning)) {
    Say("cannot prepare drawing: " + error);
    return 1;
  }
  if (!fontWarning.empty()) Say(fontWarning);
  OpenStore(o, g);
  g.drawing->ShowColliders(o.showColliders);
  FrameRateSwitch::shown = o.frameRate;

  engine::RuntimeConfig rc;
  rc.assetsDir = assets;
  rc.seed = o.seed      ? *o.seed
            : offscreen ? 1
                        : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  rc.screenSize =
      offscreen ? engine::Vec2{float(o.width), float(o.height)} : ToVec(g.context->DrawableSize());
  g.runtime = std::make_unique<engine::Runtime>(rc);
  engine::Runtime& rt = *g.runtime;
  rt.log().echo = o.verbose;
  rt.assetNames() = PlatformAssetNames();
  if (registerGame) registerGame(rt);
  AskForReplays(g.drawing->poses());
  const std::string scene = o.SceneName();
  if (!o.sceneFile.empty())
    rt.scenes().Register(scene, kSceneFileIndex, std::filesystem::absolute(o.sceneFile).string());
  if (o.preset) ApplyMatchPreset(*o.preset);

  if (!offscreen) {
    // The store's pages open in the system's browser.
    rt.services().storeLink.opener = [](const std::string& address) {
      if (SDL_OpenURL(address.c_str()) != 0) Say("cannot open " + address + ": " + SDL_GetError());
    };
  }
  if (!offscreen && !o.mute) {
    g.sound = std::make_unique<SoundPlayer>();
    g.sound->onWarning = Say;
    g.sound->onCheer = [&g] { g.crowd.Cheer(); };
    if (g.sound->Open(&error)) {
      rt.services().audio.SetBackend(g.sound->Backend());
    } else {
      Say("no audio device (" + error + "); playing without sound");
      g.sound.reset();
    }
  }

  if (!rt.scenes().Has(scene)) {
    Say("no scene named '" + scene + "' (give its file with --scene-file PATH)");
    return 1;
  }
  engine::LoadResult loaded = rt.scenes().LoadNow(scene);
  if (!loaded) {
    Say("cannot start scene '" + scene + "': " + loaded.error);
    return 1;
  }
  return -1;
}

int RunScreenshot(const AppOptions& o, Game& g) {
  engine::Runtime& rt = *g.runtime;
  ScriptedTaps taps(o.taps);
  taps.onWarning = Say;
  const int frames = int(std::lround(o.seconds / engine::kFixedFrame));
  for (int f = 0; f < frames && !rt.quitRequested(); ++f) {
    taps.Feed(rt, float(f) * engine::kFixedFrame);
    rt.Step(engine::kFixedFrame);
    g.recorder->AfterFrame(rt);
  }
  std::string error;
  Screenshot shot;
  if (!DrawScreenshot(*g.drawing, rt.scene(), o.width, o.height, float(rt.time().time), &shot,
                      &error)) {
    Say("cannot create the screenshot's framebuffer: " + error);
    return 1;
  }
  if (!gfx::WritePng(o.screenshot, shot.image, &error)) {
    Say("cannot write the screenshot: " + error);
    return 1;
  }
  std::printf("onewicket: %s: scene '%s' after %.2f s, %dx%d, %d draw calls, %d triangles\n",
              o.screenshot.c_str(), rt.scene().name().c_str(), o.seconds, o.width, o.height,
              shot.stats.drawCalls, shot.stats.triangles);
  return 0;
}

// The window's frames, one per call to the frame loop. `g` lives on the heap:
// in a browser the loop goes on after RunWindow has returned.
int RunWindow(Game* g) {
  const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  RunFrameLoop([g, ticksPerSecond, last]() mutable {
    engine::Runtime& rt = *g->runtime;
    gfx::GlContext& ctx = *g->context;
    if (rt.quitRequested()) return false;
    bool running = true;
    InputGeometry geometry = GeometryOf(ctx);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // A hidden window (a minimised one, a page in a background tab) pauses the match.
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN)
        PauseWhenHidden(rt);
      switch (FeedEvent(e, geometry, rt.input())) {
        case WindowAction::kQuit:
          running = false;
          break;
        case WindowAction::kBack:
          PressBack(rt);
          break;
        case WindowAction::kToggleFullscreen:
          ctx.ToggleFullscreen();
          break;
        case WindowAction::kToggleFrameRate:
          FrameRateSwitch::shown = !FrameRateSwitch::shown;
          break;
        case WindowAction::kResized:
          geometry = GeometryOf(ctx);
          break;
        case WindowAction::kNone:
          break;
      }
    }
    // A minimised window has no pixels: keep the last size and skip drawing.
    const bool visible = geometry.drawable.x > 0 && geometry.drawable.y > 0;
    if (visible) {
      rt.SetScreenSize(geometry.drawable);
      rt.input().pixelsPerPoint = geometry.pixelsPerPoint;
    }

    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / ticksPerSecond);
    last = now;
    // Held upright the screen asks to be turned, and the game waits for it.
    if (AsksToBeTurned(geometry.drawable)) {
      rt.input().Reset();
    } else {
      rt.Step(dt);  // the engine clamps a stalled frame
      g->recorder->AfterFrame(rt);
    }

    if (visible) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      g->drawing->Draw(rt.scene(), int(geometry.drawable.x), int(geometry.drawable.y),
                       float(rt.time().time));
    }
    if (g->sound) {
      float level = g->crowd.Update(dt, CrowdCelebrates(rt.scene()));
      g->sound->Update(rt.services().audio.mixer().masterGain(), level, g->drawing->showedGround());
    }
    if (visible) {
      ctx.SwapBuffers();
    } else {
      SDL_Delay(16);  // nothing paces a hidden window
    }
    return running;
  });
  return 0;
}

}  // namespace

int RunApp(const AppOptions& options, const GameRegistration& registerGame) {
  int status;
  {
    auto game = std::make_unique<Game>();
    status = Prepare(options, registerGame, *game);
    if (status < 0)
      status = options.screenshot.empty() ? RunWindow(game.get()) : RunScreenshot(options, *game);
    store::UnplugFromMenu();
  }
  // SDL keeps a few things for the whole process until it is told to go.
  SDL_Quit();
  return status;
}

}  // namespace app
