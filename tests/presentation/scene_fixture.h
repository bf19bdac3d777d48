// A runtime that knows the presentation's components, with scenes loaded from
// TOML snippets, and the class-wide state those components share put back
// after every test.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ball/ball_controller.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/class_wide_state.h"
#include "menu/main_menu.h"
#include "presentation/camera_controller.h"
#include "presentation/presentation_components.h"

namespace engine {
inline void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace presentation_test {

struct SceneWorld {
  explicit SceneWorld(const engine::RuntimeConfig& config = {}) : rt(config) {
    RegisterPresentationComponents(rt.registry());
  }
  ~SceneWorld() { ResetClassWideState(); }

  // Builds the scene and wakes it; a broken snippet fails the test.
  void Load(const std::string& toml) {
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), toml, "test.toml", rt.registry());
    ASSERT_TRUE(r) << r.error;
    rt.scene().EndBuild();
  }
  engine::GameObject& Find(const char* name) {
    engine::GameObject* o = rt.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  void Frames(int n) { rt.RunFrames(n); }

  engine::Runtime rt;
};

class SceneTest : public ::testing::Test, public SceneWorld {};

}  // namespace presentation_test
