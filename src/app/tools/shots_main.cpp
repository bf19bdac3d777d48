// onewicket-shots: lets the bots play until the moments worth showing have
// happened (a fielder's return in flight, the umpire signalling a six, the
// result panel with its charts, the replay of a beaten ball from both of its
// cameras) and draws each offscreen into a PNG, for the README.
#include <cstdio>
#include <string>

#include "app/platform/replay_frame.h"
#include "app/platform/scene_renderer.h"
#include "app/sim/match_driver.h"
#include "app/window/context.h"
#include "app/window/png.h"
#include "app/window/render_target.h"
#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_director.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct Moment {
  const char* file;
  // True on the frame to draw.
  bool (*due)(engine::Runtime&, double& since);
  bool taken = false;
};

bool ReturnInFlight(engine::Runtime&, double&) {
  auto* b = BallControllerScript::instance;
  return b && BallControllerScript::fielderBallThrowTowardKeeper && b->ballMesh &&
         b->ballMesh->enabled && b->transform().position().y > 1.5f;
}

// A second after the six was signalled, when the umpire's arms are up.
bool SixSignalled(engine::Runtime& rt, double& since) {
  auto* b = BallControllerScript::instance;
  bool six = b && b->umpireAnimatior && b->umpireAnimatior->GetBool("six");
  if (!six) {
    since = -1;
    return false;
  }
  if (since < 0) since = rt.time().time;
  return rt.time().time - since >= 1.0;
}

// Half a second in, once the panel's charts are drawn.
bool ResultShown(engine::Runtime& rt, double& since) {
  auto* gm = GameManager::instance;
  if (!gm || !gm->GameOverCanvas || !gm->GameOverCanvas->activeInHierarchy()) {
    since = -1;
    return false;
  }
  if (since < 0) since = rt.time().unscaledTime;
  return rt.time().unscaledTime - since >= 0.5;
}

bool Draw(engine::Runtime& rt, app::SceneRenderer& drawing, const std::string& path) {
  std::string error;
  gfx::RenderTarget target;
  if (!target.Create(kW, kH, 4, &error) && !target.Create(kW, kH, 0, &error)) return false;
  target.Bind();
  rt.SetScreenSize({kW, kH});
  drawing.Draw(rt.scene(), kW, kH, float(rt.time().time));
  if (!gfx::WritePng(path, target.Read(), &error)) return false;
  std::printf("onewicket-shots: %s\n", path.c_str());
  return true;
}

// After a ball the bat missed, its replay: side-on as it reaches the stumps'
// plane, then from behind the bowler once the tracking is complete.
bool ShootReplay(engine::Runtime& rt, app::SceneRenderer& drawing, const std::string& dir) {
  ReplayDirector* d = rt.scene().FindObjectOfType<ReplayDirector>();
  if (!d || !d->CanReplay()) return false;
  const DeliveryTrack* t = d->tracker()->last();
  if (!t || t->bat || !t->pitch || !t->projected || !t->contactAt) return false;
  d->PlayReplay();
  bool sideOn = false, behind = false;
  for (int frame = 0; d->playing() && frame < 60 * 60; ++frame) {
    rt.Step(engine::kFixedFrame);
    bool past = d->playhead() >= *t->contactAt + 0.15f;
    if (!sideOn && past && d->pass() == ReplayDirector::Pass::SideOn)
      sideOn = Draw(rt, drawing, dir + "/replay-side-on.png");
    if (!behind && past && d->pass() == ReplayDirector::Pass::BehindBowler)
      behind = Draw(rt, drawing, dir + "/replay-behind-bowler.png");
  }
  return sideOn && behind;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : "docs/screenshots";
  std::string error;
  gfx::ContextConfig config;
  config.width = kW;
  config.height = kH;
  config.offscreen = true;
  auto context = gfx::GlContext::Create(config, &error);
  if (!context) {
    std::fprintf(stderr, "onewicket-shots: no offscreen GL ES 3.0 context: %s\n", error.c_str());
    return 1;
  }
  app::SceneRenderer drawing;
  std::string fontWarning;
  if (!drawing.Init(&error, &fontWarning)) {
    std::fprintf(stderr, "onewicket-shots: %s\n", error.c_str());
    return 1;
  }
  app::AskForReplays(drawing.poses());
  bool replayTaken = false;
  Moment moments[] = {{"fielder-throw.png", ReturnInFlight},
                      {"umpire-six.png", SixSignalled},
                      {"result.png", ResultShown}};
  double since[3] = {-1, -1, -1};
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    bool all = replayTaken;
    for (const Moment& m : moments) all &= m.taken;
    if (all) break;
    sim::SimOptions options;
    options.mode = 1;
    options.oversIndex = 1;
    options.wantBat = seed % 2 == 0;
    sim::PlayMatch(options, seed, [&](engine::Runtime& rt) {
      if (!replayTaken) replayTaken = ShootReplay(rt, drawing, dir);
      for (int i = 0; i < 3; ++i) {
        Moment& m = moments[i];
        if (m.taken || !m.due(rt, since[i])) continue;
        gfx::RenderTarget target;
        if (!target.Create(kW, kH, 4, &error) && !target.Create(kW, kH, 0, &error)) continue;
        target.Bind();
        rt.SetScreenSize({kW, kH});
        drawing.Draw(rt.scene(), kW, kH, float(rt.time().time));
        std::string path = dir + "/" + m.file;
        if (gfx::WritePng(path, target.Read(), &error)) {
          m.taken = true;
          std::printf("onewicket-shots: %s (seed %llu)\n", path.c_str(),
                      static_cast<unsigned long long>(seed));
        }
      }
      return false;
    });
  }
  int missing = replayTaken ? 0 : 1;
  for (const Moment& m : moments) missing += !m.taken;
  if (missing) std::fprintf(stderr, "onewicket-shots: %d moment(s) never came\n", missing);
  return missing ? 1 : 0;
}
