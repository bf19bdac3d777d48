// Scene files may name the interface's marker components, which carry nothing.
#include <gtest/gtest.h>

#include "presentation/empty_components.h"
#include "scene_fixture.h"

namespace presentation_test {
namespace {

TEST_F(SceneTest, MarkerComponentsLoadOnTheirObjects) {
  Load(R"toml(
[[object]]
name = "SideButtons"
  [object.BallingSideSelecter]
[[object]]
name = "Tools"
  [object.uGUITools]
)toml");
  EXPECT_NE(Find("SideButtons").GetComponent<BallingSideSelecter>(), nullptr);
  EXPECT_NE(Find("Tools").GetComponent<uGUITools>(), nullptr);
}

}  // namespace
}  // namespace presentation_test
