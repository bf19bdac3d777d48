// The game's own scenes laid out on every screen shape a player may hold in
// landscape, from a 4:3 tablet to a 21:9 phone: each situation of the match
// and each panel the scenes can show, checked for controls off the screen,
// controls that overlap, touch targets under 7 mm on a 6-inch screen,
// captions drawn over one another and captions that do not stand out from
// what the window draws around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/platform/asset_list.h"
#include "app/platform/procedural_textures.h"
#include "app/platform/screen_shape.h"
#include "app/platform/ui_frame.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace app::testing {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// 16:9, 5:3, 4:3, 16:10, 20:9, 19.5:9, 21:9 (7:3) and 64:27.
constexpr Vec2 kLandscapeSizes[] = {{1280, 720},  {800, 480},   {1024, 768},  {1280, 800},
                                    {2400, 1080}, {2340, 1080}, {2520, 1080}, {2560, 1080}};
constexpr float kMinTargetMm = 7;
constexpr float kPhoneDiagonalMm = 6 * 25.4f;
constexpr float kMinContrast = 4.5f;
constexpr float kMinPanelAlpha = 0.3f;
constexpr float kHiddenBy = 0.9f;  // a panel this opaque hides what it is drawn over

// Pixels per millimetre of a 6-inch screen of this shape.
float PixelsPerMm(Vec2 screen) {
  return std::hypot(screen.x, screen.y) / kPhoneDiagonalMm;
}

template <class T>
bool Shown(const GameObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->isActiveAndEnabled();
}

bool InEnabledCanvas(const GameObject& o) {
  for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
    if (const auto* c = t->gameObject().GetComponent<engine::Canvas>(); c && !c->enabled)
      return false;
  }
  return o.GetComponentInParent<engine::Canvas>() != nullptr;
}

bool IsControl(const GameObject& o) {
  if (!o.activeInHierarchy() || !InEnabledCanvas(o)) return false;
  const auto* b = o.GetComponent<engine::Button>();
  const auto* s = o.GetComponent<engine::Slider>();
  return (b && b->isActiveAndEnabled() && b->interactable) || (s && s->isActiveAndEnabled());
}

bool Under(const GameObject* o, const GameObject& root) {
  return o && (o == &root || o->transform().IsChildOf(root.transform()));
}

float Luminance(engine::Color c) {
  auto lin = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The interface as the window draws it, in order, with the pictures the
// platform paints: what a point of the screen shows, so that a caption is
// judged against what is really behind it (panels under it, its own alpha,
// anything drawn over it later) and not against its panel's colour alone.
class DrawnUi {
 public:
  DrawnUi(const engine::Scene& scene, Vec2 screen) {
    DrawResources res;
    res.sprite = [](std::string_view name) -> gfx::TextureId {
      auto names = NamedTextures();
      auto it = std::find(names.begin(), names.end(), name);
      return it == names.end() ? 0 : gfx::TextureId(it - names.begin() + 1);
    };
    items_ = BuildSceneUi(scene, screen, res);
  }
  const std::vector<gfx::UiPrimitive>& items() const { return items_; }

  struct Seen {
    engine::Color back, ink;
    float cover = 0;  // how much of the ink what is drawn later hides
  };
  // What is drawn at `p` (pixels, y down) over `under` (the 3D view), and
  // the ink of the text item `text` there.
  Seen At(Vec2 p, engine::Color under, size_t text) const {
    Seen s{under, under};
    float through = 1;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (i == text) {
        s.ink = Over(s.back, std::get<gfx::UiText>(items_[i]).color);
        continue;
      }
      engine::Color c;
      if (!Covers(items_[i], p, &c)) continue;
      s.back = Over(s.back, c);
      if (i < text) continue;
      s.ink = Over(s.ink, c);
      through *= 1 - c.a;
    }
    s.cover = 1 - through;
    return s;
  }
  // Whether what is drawn after the text item hides it at `p`, as a panel
  // meant to cover it does.
  bool Hidden(Vec2 p, size_t text) const { return At(p, {0, 0, 0, 1}, text).cover >= kHiddenBy; }

 private:
  static engine::Color Over(engine::Color under, engine::Color c) {
    return gfx::Mix(under, {c.r, c.g, c.b, 1}, c.a);
  }
  static const gfx::Image& Picture(gfx::TextureId id) {
    static std::map<gfx::TextureId, gfx::Image> painted;
    auto [it, fresh] = painted.try_emplace(id);
    if (fresh) PaintNamedTexture(NamedTextures()[id - 1], &it->second);
    return it->second;
  }
  static bool Covers(const gfx::UiPrimitive& item, Vec2 p, engine::Color* color) {
    if (const auto* r = std::get_if<gfx::UiRect>(&item)) {
      *color = r->color;
      return p.x >= r->x && p.x < r->x + r->w && p.y >= r->y && p.y < r->y + r->h;
    }
    const auto* im = std::get_if<gfx::UiImage>(&item);
    if (!im || p.x < im->x || p.x >= im->x + im->w * im->fill || p.y < im->y ||
        p.y >= im->y + im->h)
      return false;
    *color = im->tint;
    if (im->texture) {
      const gfx::Image& pic = Picture(im->texture);
      float u = im->uv0.x + (im->uv1.x - im->uv0.x) * (p.x - im->x) / im->w;
      float v = im->uv0.y + (im->uv1.y - im->uv0.y) * (p.y - im->y) / im->h;
      gfx::Rgba8 t = pic.At(std::clamp(int(u * pic.width), 0, pic.width - 1),
                            std::clamp(int(v * pic.height), 0, pic.height - 1));
      *color = {color->r * t.r / 255, color->g * t.g / 255, color->b * t.b / 255,
                color->a * t.a / 255};
    }
    return true;
  }
  std::vector<gfx::UiPrimitive> items_;
};

// The objects whose captions the window draws, in the order it draws them.
void CollectDrawnTexts(const GameObject& o, std::vector<const GameObject*>& out) {
  if (!o.activeInHierarchy() || o.destroyed()) return;
  if (const auto* c = o.GetComponent<engine::Canvas>(); c && !c->enabled) return;
  if (const auto* t = o.GetComponent<engine::Text>();
      t && t->isActiveAndEnabled() && !t->text.empty() && t->color.a > 0)
    out.push_back(&o);
  for (const engine::Transform* c : o.transform().children())
    CollectDrawnTexts(c->gameObject(), out);
}

// Where a line of text puts its glyphs, near enough: in DejaVu Sans Bold
// capitals and figures run about 0.62 of the line height, the rest 0.5.
Rect GlyphBox(const gfx::UiText& t) {
  float widest = 0, run = 0, lines = 1;
  for (char ch : t.text) {
    if (ch == '\n') {
      ++lines;
      run = 0;
    } else if ((ch & 0xc0) != 0x80) {
      run += std::isupper(uint8_t(ch)) || std::isdigit(uint8_t(ch)) ? 0.62f : 0.5f;
      widest = std::max(widest, run);
    }
  }
  float w = widest * t.size, h = t.size * lines;
  float x = t.align == gfx::TextAlign::kLeft     ? t.x
            : t.align == gfx::TextAlign::kCenter ? t.x - w / 2
                                                 : t.x - w;
  float y = t.middle ? t.y - h / 2 : t.y;
  return {{x, y}, {x + w, y + h}};
}

// A caption wholly hidden by a panel drawn over it has none to judge.
std::optional<float> DrawnContrast(const DrawnUi& ui, size_t text) {
  const Rect box = GlyphBox(std::get<gfx::UiText>(ui.items()[text]));
  std::optional<float> worst;
  for (float fx : {0.15f, 0.5f, 0.85f}) {
    Vec2 p{box.min.x + fx * box.size().x, box.center().y};
    if (ui.Hidden(p, text)) continue;
    for (float under : {0.0f, 1.0f}) {
      DrawnUi::Seen s = ui.At(p, {under, under, under, 1}, text);
      worst = std::min(worst.value_or(100.0f), Contrast(s.ink, s.back));
    }
  }
  return worst;
}

// The image drawn last before the caption under its centre, if it is
// opaque enough to count: what the caption stands on; none when it stands
// on the 3D view.
struct BackdropWalk {
  const GameObject& text;
  Vec2 screen, at;
  const engine::Image* found = nullptr;
  bool done = false;

  void Visit(const GameObject& o, const Rect& parent) {
    if (done || !o.activeInHierarchy() || o.destroyed()) return;
    Rect r = parent;
    if (const auto* canvas = o.GetComponent<engine::Canvas>()) {
      if (!canvas->enabled) return;
      r = {{0, 0}, screen};
    } else if (const auto* rt = o.GetComponent<engine::RectTransform>()) {
      r = engine::LayoutRect(parent, *rt, engine::CanvasScale(screen));
    }
    const auto* im = o.GetComponent<engine::Image>();
    if (im && im->isActiveAndEnabled() && im->color.a >= kMinPanelAlpha && r.Contains(at))
      found = im;
    if (&o == &text) {
      done = true;
      return;
    }
    for (const engine::Transform* c : o.transform().children()) Visit(c->gameObject(), r);
  }
};

const engine::Image* Backdrop(const engine::Scene& scene, const GameObject& text, Vec2 screen) {
  BackdropWalk walk{text, screen, engine::ScreenRect(text, screen).center()};
  for (const engine::Canvas* c : engine::RootCanvasesInDrawOrder(scene))
    walk.Visit(c->gameObject(), {{0, 0}, screen});
  return walk.found;
}

std::string Where(const std::string& situation, Vec2 screen) {
  return situation + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
}

// Every fault of what the scene shows now under `root` (all of it when null)
// on a screen of this size.
std::vector<std::string> LayoutFaults(const engine::Scene& scene, Vec2 screen,
                                      const std::string& situation, const GameObject* root) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) {
    faults.push_back(Where(situation, screen) + ": " + what);
  };
  const Rect whole{{0, 0}, screen};
  auto inside = [&](const Rect& r) {
    return r.min.x >= whole.min.x - 0.5f && r.min.y >= whole.min.y - 0.5f &&
           r.max.x <= whole.max.x + 0.5f && r.max.y <= whole.max.y + 0.5f;
  };
  const float minTarget = kMinTargetMm * PixelsPerMm(screen);

  std::vector<const GameObject*> controls;
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || (root && !Under(o.get(), *root))) continue;
    if (IsControl(*o)) controls.push_back(o.get());
    if (!o->activeInHierarchy() || !InEnabledCanvas(*o) || !Shown<engine::Text>(*o)) continue;
    const auto& text = *o->GetComponent<engine::Text>();
    if (text.text.empty() || text.color.a <= 0) continue;
    if (!inside(engine::ScreenRect(*o, screen))) fault("text '" + o->name() + "' off the screen");
    // Over the 3D view a caption needs a panel of its own to be read.
    if (!Backdrop(scene, *o, screen)) fault("text '" + o->name() + "' has no panel behind it");
  }
  // Every caption drawn, against what is drawn around it; no two captions
  // on top of each other.
  const DrawnUi ui(scene, screen);
  std::vector<const GameObject*> owners;
  for (const engine::Canvas* c : engine::RootCanvasesInDrawOrder(scene))
    CollectDrawnTexts(c->gameObject(), owners);
  std::vector<std::pair<size_t, const GameObject*>> texts;  // item, its object
  for (size_t i = 0; i < ui.items().size(); ++i) {
    if (!std::holds_alternative<gfx::UiText>(ui.items()[i])) continue;
    if (texts.size() >= owners.size()) break;  // immediate-mode labels follow
    const GameObject* o = owners[texts.size()];
    texts.emplace_back(i, o);
    if (root && !Under(o, *root)) continue;
    if (auto c = DrawnContrast(ui, i); c && *c < kMinContrast)
      fault("text '" + o->name() + "' contrast " + std::to_string(*c) + " as drawn");
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const GameObject &a = *texts[i].second, &b = *texts[j].second;
      // A panel shown on its own stands in for what the game hides for it.
      if (root && !(Under(&a, *root) && Under(&b, *root))) continue;
      Rect ra = GlyphBox(std::get<gfx::UiText>(ui.items()[texts[i].first]));
      Rect rb = GlyphBox(std::get<gfx::UiText>(ui.items()[texts[j].first]));
      Rect both{{std::max(ra.min.x, rb.min.x), std::max(ra.min.y, rb.min.y)},
                {std::min(ra.max.x, rb.max.x), std::min(ra.max.y, rb.max.y)}};
      if (both.size().x <= 0 || both.size().y <= 0 || ui.Hidden(both.center(), texts[i].first))
        continue;
      fault("texts '" + a.name() + "' and '" + b.name() + "' overlap");
    }
  }
  for (const GameObject* c : controls) {
    Rect r = engine::ScreenRect(*c, screen);
    if (!inside(r)) fault("control '" + c->name() + "' off the screen");
    if (std::min(r.size().x, r.size().y) < minTarget - 0.5f) {
      fault("control '" + c->name() + "' " + std::to_string(int(r.size().x)) + "x" +
            std::to_string(int(r.size().y)) + " px, under " + std::to_string(int(minTarget)));
    }
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const GameObject &a = *controls[i], &b = *controls[j];
      if (Under(&a, b) || Under(&b, a)) continue;
      Rect ra = engine::ScreenRect(a, screen), rb = engine::ScreenRect(b, screen);
      Rect both{{std::max(ra.min.x, rb.min.x), std::max(ra.min.y, rb.min.y)},
                {std::min(ra.max.x, rb.max.x), std::min(ra.max.y, rb.max.y)}};
      if (both.size().x <= 0.5f || both.size().y <= 0.5f) continue;
      // A panel drawn over both covers them, as it is meant to; so does a
      // control drawn over the whole of another, which then cannot be tapped.
      const GameObject* top = engine::Raycast(scene, screen, both.center());
      bool covers = (Under(top, a) && both == rb) || (Under(top, b) && both == ra);
      if ((Under(top, a) || Under(top, b)) && !covers)
        fault("controls '" + a.name() + "' and '" + b.name() + "' overlap");
    }
  }
  return faults;
}

// The interface objects a scene keeps hidden until the game shows them.
std::vector<GameObject*> HiddenPanels(engine::Scene& scene) {
  std::vector<GameObject*> out;
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || o->activeSelf()) continue;
    if (!o->GetComponent<engine::RectTransform>() && !o->GetComponent<engine::Canvas>()) continue;
    out.push_back(o.get());
  }
  return out;
}

// The hidden ancestors that must be shown for `o` to be shown.
std::vector<GameObject*> HiddenChain(GameObject& o) {
  std::vector<GameObject*> chain;
  for (engine::Transform* t = &o.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) chain.push_back(&t->gameObject());
  return chain;
}

class ScreenLayout : public SceneTest {
 protected:
  void SetUp() override {
    // Held to what the window can draw and play, as the game is.
    rt.assetNames() = PlatformAssetNames();
    MainMenu::ResetMatchSettings();
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
  }
  void TearDown() override { MainMenu::ResetMatchSettings(); }

  // The scene as it stands, then each hidden panel shown on its own (the
  // game hides what it replaces).
  std::vector<std::string> FaultsOfEveryPanel(const std::string& situation) {
    std::vector<std::string> faults;
    auto check = [&](const std::string& what, const GameObject* root) {
      for (Vec2 size : kLandscapeSizes) {
        rt.SetScreenSize(size);
        for (auto& f : LayoutFaults(rt.scene(), size, what, root)) faults.push_back(f);
      }
    };
    check(situation, nullptr);
    for (GameObject* panel : HiddenPanels(rt.scene())) {
      std::vector<GameObject*> chain = HiddenChain(*panel);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
      check(situation + ", " + panel->name() + " shown", panel);
      for (GameObject* g : chain) g->SetActive(false);
    }
    return faults;
  }
};

TEST_F(ScreenLayout, MenuPanelsFitEveryLandscapeScreen) {
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  for (const auto& f : FaultsOfEveryPanel("menu")) ADD_FAILURE() << f;
}

TEST_F(ScreenLayout, MatchPanelsFitEveryLandscapeScreen) {
  const struct {
    const char* name;
    int mode;
    bool bat;
    const char* press;  // a control pressed once the first ball waits, if any
    double after;       // seconds run after the press
  } situations[] = {
      {"practice batting", 0, true, nullptr, 0},
      {"practice bowling", 0, false, nullptr, 0},
      {"batting", 1, true, nullptr, 0},
      {"batting, the bowler running in", 1, true, "playbutton", 1},
      {"bowling", 1, false, nullptr, 0},
      {"bowling, the ball on its way", 1, false, "BowlButton", 2.6},
  };
  for (const auto& s : situations) {
    MainMenu::ResetMatchSettings();
    MainMenu::modeValueToCheck = s.mode;
    MainMenu::practiceMode = s.mode == 0;
    MainMenu::oversValueToCheck = 1;
    MainMenu::battingValueToCheck = s.bat;
    ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
    rt.RunSeconds(6);  // past the stadium intro, the first ball waiting
    if (s.press) {
      Object(s.press).GetComponent<engine::Button>()->Press();
      rt.RunSeconds(s.after);
    }
    for (const auto& f : FaultsOfEveryPanel(s.name)) ADD_FAILURE() << f;
  }
}

// Controls that are never shown together but follow one another under the
// same finger: a tap meant for one must not land on the other.
TEST_F(ScreenLayout, ControlsForTheNextBallStayClearOfTheRunningButtons) {
  MainMenu::modeValueToCheck = 1;
  MainMenu::oversValueToCheck = 1;
  MainMenu::battingValueToCheck = true;
  ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
  const char* nextBall[] = {"playbutton", "LoftButton"};
  const char* running[] = {"RunBtn", "CancelRunBtn", "DoubleScoreBtn"};
  for (Vec2 size : kLandscapeSizes) {
    for (const char* a : nextBall) {
      for (const char* b : running) {
        Rect ra = engine::ScreenRect(Object(a), size), rb = engine::ScreenRect(Object(b), size);
        bool apart = ra.max.x < rb.min.x || rb.max.x < ra.min.x || ra.max.y < rb.min.y ||
                     rb.max.y < ra.min.y;
        EXPECT_TRUE(apart) << a << " and " << b << " at " << size.x << "x" << size.y;
      }
    }
  }
}

TEST(ScreenShape, AnUprightScreenAsksToBeTurned) {
  const struct {
    Vec2 size;
    bool turn;
  } cases[] = {
      {{1280, 720}, false}, {{1024, 768}, false}, {{2520, 1080}, false},
      {{1080, 2400}, true}, {{768, 1024}, true},  {{720, 720}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AsksToBeTurned(c.size), c.turn) << c.size.x;
}

}  // namespace
}  // namespace app::testing
