// Procedural meshes, the matrix helpers and trail ribbons.
#include <gtest/gtest.h>
#include <glm/matrix.hpp>

#include <cmath>

#include "app/window/mat4.h"
#include "app/window/mesh_data.h"
#include "app/window/ribbon.h"

namespace gfx {
namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct MeshCase {
  MeshKind kind;
  Vec3 size;  // expected bounding box
};

class MeshKindTest : public ::testing::TestWithParam<MeshCase> {};

// Checks each mesh's bounds, unit normals, index range and winding, then that its name converts
// back to the same kind.
TEST_P(MeshKindTest, IsClosedOverItsBoundsWithOutwardWinding) {
  const MeshCase c = GetParam();
  MeshData m = MakeMesh(c.kind);
  ASSERT_FALSE(m.vertices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  // The corners start inside out, so the first vertex replaces both of them.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const Vertex& v : m.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-4f);
  }
  // Round shapes are polygons, a little inside their circle on some axes.
  ExpectNear(hi - lo, c.size, 0.03f);
  // Bounds centred on the origin let a model matrix place and scale the mesh without a correcting
  // offset.
  ExpectNear((hi + lo) * 0.5f, {}, 0.02f);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    // This has to be an ASSERT: the indices are used to read the vertex array just below.
    for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size());
    const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                 &d = m.vertices[m.indices[i + 2]];
    // The winding gives the face its direction. With a at the origin, b at (1,0,0) and d at
    // (0,1,0) the cross product is (0,0,1), which agrees with a normal of (0,0,1); swapping b and
    // d turns it to (0,0,-1) and the check fails.
    Vec3 face = engine::Cross(b.position - a.position, d.position - a.position);
    // A triangle squeezed to no area has no direction to normalize, so it is passed over.
    if (face.Length() < 1e-8f) continue;
    EXPECT_GT(engine::Dot(face.Normalized(), a.normal), 0.0f)
        << MeshKindName(c.kind) << " triangle " << i / 3 << " winds inwards";
  }
  MeshKind back;
  ASSERT_TRUE(MeshKindFromName(MeshKindName(c.kind), &back));
  EXPECT_EQ(back, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshKindTest,
                         ::testing::Values(MeshCase{MeshKind::kSphere, {1, 1, 1}},
                                           MeshCase{MeshKind::kBox, {1, 1, 1}},
                                           MeshCase{MeshKind::kCylinder, {1, 1, 1}},
                                           MeshCase{MeshKind::kCapsule, {1, 2, 1}},
                                           MeshCase{MeshKind::kPlane, {1, 0, 1}},
                                           MeshCase{MeshKind::kQuad, {1, 1, 0}},
                                           MeshCase{MeshKind::kDisc, {1, 0, 1}}));

TEST(MeshKindNames, UnknownNameIsRejected) {
  MeshKind k = MeshKind::kBox;
  // A failed lookup must leave the output untouched, so a caller's default survives.
  EXPECT_FALSE(MeshKindFromName("teapot", &k));
  EXPECT_EQ(k, MeshKind::kBox);
}

TEST(Mat4Test, TrsMatchesQuaternionRotationAndInverts) {
  const Quat q = Quat::Euler(20, 35, -10);
  const Mat4 m = Trs({1, 2, 3}, q, {2, 2, 2});
  const Vec3 p{0.3f, -0.7f, 1.1f};
  // Trs scales first, then rotates, then translates: p doubles to (0.6, -1.4, 2.2) before q turns
  // it and (1, 2, 3) is added.
  ExpectNear(TransformPoint(m, p), Vec3{1, 2, 3} + q * (p * 2));
  const Mat4 id = glm::inverse(m) * m;
  // glm stores matrices by column, so the first index is the column and the second the row.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id[c][r], r == c ? 1.0f : 0.0f, 1e-5f);
}

TEST(Mat4Test, CameraLooksAlongItsLocalPlusZ) {
  // Left-handed world: a point ahead of the camera must land in front of it,
  // points to its right on the right of the screen, and higher points higher.
  struct Case {
    Vec3 position;
    Quat rotation;
  };
  const Case cases[] = {{{0, 0, 0}, Quat::Identity()},
                        {{5, 2, -3}, Quat::Euler(10, 70, 0)},
                        {{0, 6, -15}, Quat::LookRotation({0, -0.2f, 1})}};
  for (const Case& c : cases) {
    Mat4 vp = Perspective(60, 16.0f / 9, 0.1f, 500) * View(c.position, c.rotation);
    // Points are given in the camera's own frame and carried to world space here, so the same
    // expectations hold for every camera in the table.
    auto project = [&](Vec3 local) {
      engine::Vec2 px;
      EXPECT_TRUE(ProjectToPixels(vp, c.position + c.rotation * local, 1600, 900, &px));
      return px;
    };
    engine::Vec2 centre = project({0, 0, 10});
    // A point straight ahead lands in the middle of the 1600 by 900 view, at (800, 450).
    EXPECT_NEAR(centre.x, 800, 0.5f);
    EXPECT_NEAR(centre.y, 450, 0.5f);
    EXPECT_GT(project({1, 0, 10}).x, 800);
    EXPECT_LT(project({0, 1, 10}).y, 450);  // pixel y grows downwards
    engine::Vec2 px;
    // A point behind the camera has no pixel and must be reported as such, whatever the view size;
    // dividing by its negative depth would otherwise mirror it onto the screen.
    EXPECT_FALSE(ProjectToPixels(vp, c.position + c.rotation * Vec3{0, 0, -5}, 16, 9, &px));
  }
}

TEST(RibbonTest, FacesTheCameraAndFadesTowardsTheOldestPoint) {
  // The points run from oldest to newest along z, and the camera stands off to the side at the
  // same height.
  Trail t{{{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}}, 0.2f, {1, 1, 1, 1}};
  const Vec3 camera{5, 1, 1.5f};
  std::vector<RibbonVertex> v;
  std::vector<uint32_t> idx;
  AppendRibbon(t, camera, v, idx);
  // Each of the 4 points gives a pair of vertices, 8 in all; the 3 gaps between them take 2
  // triangles of 3 indices each, 18 in all.
  ASSERT_EQ(v.size(), 8u);
  ASSERT_EQ(idx.size(), 18u);
  for (size_t i = 0; i < 4; ++i) {
    Vec3 across = v[2 * i].position - v[2 * i + 1].position;
    // The line across each pair must be at right angles both to the view direction and to the
    // trail, or the ribbon would be seen edge-on or skewed.
    EXPECT_NEAR(engine::Dot(across.Normalized(), (camera - t.points[i]).Normalized()), 0, 0.05f);
    EXPECT_NEAR(engine::Dot(across, {0, 0, 1}), 0, 1e-4f);
    if (i > 0) {
      // Both alpha and width must grow from each pair to the next, so the tail thins as well as
      // fades.
      EXPECT_GT(v[2 * i].color.a, v[2 * i - 2].color.a);
      EXPECT_GT(across.Length(), (v[2 * i - 2].position - v[2 * i - 1].position).Length());
    }
  }
  // Only the newest pair reaches the trail's full width.
  EXPECT_NEAR((v[6].position - v[7].position).Length(), 0.2f, 1e-4f);
  // Too few points: nothing.
  v.clear();
  idx.clear();
  AppendRibbon({{{0, 0, 0}}, 0.2f, {}}, camera, v, idx);
  EXPECT_TRUE(v.empty());
}

}  // namespace
}  // namespace gfx
