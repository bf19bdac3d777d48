// Batching and shading behaviour of the scene renderer.
#include <gtest/gtest.h>

#include "window/gl_fixture.h"

namespace gfx::testing {
namespace {

using engine::Vec3;

// Sits at negative z because the unrotated camera looks along +z, so items placed at z of zero or
// more are in front of it.
Frame CameraAtOrigin() {
  Frame f;
  f.camera.position = {0, 1, -5};
  return f;
}

// Items built with the default `tex` share both mesh and texture, which is what lets them batch;
// pass another id to force a split.
DrawItem Box(const DemoScene& s, Vec3 at, engine::Color c, TextureId tex = 0) {
  DrawItem d;
  d.mesh = s.renderer.Mesh(MeshKind::kBox);
  d.model = Trs(at, {}, {0.5f, 0.5f, 0.5f});
  d.material.color = c;
  d.material.texture = tex;
  return d;
}

using RendererTest = GlTest;

TEST_F(RendererTest, ItemsSharingMeshAndTextureBatchIntoOneDrawCall) {
  // An itemless frame gives the baseline. Subtracting its stats below leaves only what the items
  // add, whatever the renderer draws by itself.
  Frame empty = CameraAtOrigin();
  RenderStats base;
  Capture(64, 64, [&] { base = scene().renderer.Render(empty, 64, 64); });

  Frame many = CameraAtOrigin();
  for (int i = 0; i < 100; ++i) {
    // Spreads the boxes over a 10 by 10 grid: i = 37 gives column 7, row 3 and position {2, 0, 3}.
    const int column = i % 10, row = i / 10;
    many.items.push_back(Box(scene(), {float(column) - 5, 0, float(row)}, {1, 0, 0, 1}));
  }
  RenderStats one;
  Capture(64, 64, [&] { one = scene().renderer.Render(many, 64, 64); });
  EXPECT_EQ(one.drawCalls - base.drawCalls, 1);
  // A box has six faces of two triangles each, so batching must cut the draw calls without
  // dropping any instance.
  EXPECT_EQ(one.triangles - base.triangles, 100 * 12);

  // A second texture splits the batch; a translucent item goes to its own pass.
  many.items.push_back(Box(scene(), {0, 2, 0}, {1, 1, 1, 1}, scene().ground.crowd));
  // Shares mesh and texture 0 with the red boxes, so only its alpha of 0.5 can keep it out of
  // their batch.
  many.items.push_back(Box(scene(), {0, 3, 0}, {1, 1, 1, 0.5f}));
  RenderStats three;
  Capture(64, 64, [&] { three = scene().renderer.Render(many, 64, 64); });
  // One call each for the red boxes, the textured box and the translucent box.
  EXPECT_EQ(three.drawCalls - base.drawCalls, 3);
}

TEST_F(RendererTest, BoxFacingTheCameraShowsItsColourAndUnlitIgnoresTheSun) {
  Frame f = CameraAtOrigin();
  f.camera.position = {0, 0, -3};
  f.lighting.towardsSun = {0, 0, 1};  // behind the box: its camera face is unlit
  f.lighting.fogDensity = 0;
  DrawItem lit = Box(scene(), {0, 0, 0}, {0.2f, 0.9f, 0.2f, 1});
  f.items = {lit};
  Image a = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  f.items[0].material.unlit = true;
  Image b = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  Rgba8 shaded = a.At(32, 32), flat = b.At(32, 32);
  EXPECT_GT(shaded.g, shaded.r);  // the box, not the sky
  // Unlit output is the material colour itself: 0.9 * 255 = 229.5, with a little room for
  // rounding.
  EXPECT_NEAR(flat.g, 230, 3);
  EXPECT_LT(shaded.g, flat.g - 40) << "lighting should darken the face turned from the sun";
}

TEST_F(RendererTest, AThinSlabIsLitLikeAThickOne) {
  Frame f = CameraAtOrigin();
  f.camera.position = {0, 3, -3};
  // From {0, 3, -3}, a 45 degree downward pitch aims the centre pixel at the origin, on the slab's
  // top face.
  f.camera.rotation = engine::Quat::Euler(45, 0, 0);
  f.lighting.fogDensity = 0;
  DrawItem slab = Box(scene(), {0, 0, 0}, {0.8f, 0.7f, 0.5f, 1});
  Image thick, thin;
  slab.model = Trs({0, 0, 0}, {}, {3, 0.2f, 3});
  f.items = {slab};
  thick = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  // Keeps the top face at the same height: 0.099 + 0.002 / 2 = 0.1, equal to 0.2 / 2 for the thick
  // slab. Only the y scale then differs, so a colour change at the centre pixel points to normals
  // skewed by non-uniform scaling.
  slab.model = Trs({0, 0.099f, 0}, {}, {3, 0.002f, 3});
  f.items = {slab};
  thin = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  EXPECT_LT(PixelDistance(thick.At(32, 32), thin.At(32, 32)), 8)
      << int(thin.At(32, 32).r) << " vs " << int(thick.At(32, 32).r);
}

TEST_F(RendererTest, BlobShadowDarkensTheGroundUnderIt) {
  Frame f;
  f.camera.position = {0, 5, 0};
  f.camera.rotation = engine::Quat::Euler(90, 0, 0);  // straight down
  DrawItem ground;
  ground.mesh = scene().renderer.Mesh(MeshKind::kPlane);
  ground.model = Trs({}, {}, {20, 1, 20});
  f.items = {ground};
  Image plain = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  // Centred at the origin, directly below the camera, so pixel (32, 32) falls inside the blob and
  // the corner pixel (2, 2) outside its radius of 1.
  f.shadows = {{{0, 0, 0}, 1.0f, 0.8f}};
  Image shaded = Capture(64, 64, [&] { scene().renderer.Render(f, 64, 64); });
  EXPECT_LT(shaded.At(32, 32).r + 60, plain.At(32, 32).r);
  EXPECT_EQ(shaded.At(2, 2), plain.At(2, 2)) << "shadow leaks beyond its radius";
}

}  // namespace
}  // namespace gfx::testing
