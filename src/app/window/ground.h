// The cricket ground as draw items: outfield, pitch with painted creases,
// stumps and bails, boundary rope and boards, and the crowd stands.
// Bowler's stumps at z = 0, striker's at z = 20.12; x across, y up, metres.
#pragma once

#include <vector>

#include "app/window/frame.h"

namespace gfx {

class Renderer;

namespace ground {
constexpr float kBowlerStumpsZ = 0.0f;
constexpr float kStrikerStumpsZ = 20.12f;
constexpr float kPitchCentreZ = (kBowlerStumpsZ + kStrikerStumpsZ) / 2;
constexpr float kPitchWidth = 3.05f;
constexpr float kPitchLength = 24.0f;  // prepared strip, a little beyond both stumps
constexpr float kPoppingCreaseGap = 1.22f;
constexpr float kReturnCreaseX = 1.32f;
constexpr float kCreaseLineWidth = 0.05f;
constexpr float kStumpHeight = 0.711f;
constexpr float kStumpSetWidth = 0.2286f;
constexpr float kStumpDiameter = 0.035f;
constexpr float kBoundaryRadius = 65.0f;  // the rope where a scene gives none
constexpr float kFieldRadius = 76.0f;     // grass runs on to the stands
constexpr int kStandSegments = 56, kStandTiers = 3;
}  // namespace ground

struct GroundAssets {
  MeshId field = 0, rope = 0, plane = 0, quad = 0, box = 0, cylinder = 0;
  TextureId grass = 0, pitch = 0, crowd = 0;
};

GroundAssets CreateGroundAssets(Renderer& renderer);

// Which ends get the ground's own stumps and bails. A scene that draws its
// own stumps (they fly when bowled) turns its end off. The rope and its boards
// go where the scene's boundary lies: centre (x, z) and radii in metres, an
// ellipse with `ropeRadius` along its own x and `ropeRadiusZ` along its z,
// turned `ropeYaw` degrees about up.
struct GroundOptions {
  bool bowlerStumps = true;
  bool strikerStumps = true;
  engine::Vec2 ropeCentre{0, ground::kPitchCentreZ};
  float ropeRadius = ground::kBoundaryRadius;
  float ropeRadiusZ = ground::kBoundaryRadius;
  float ropeYaw = 0;
};

// Where the boards stand round a rope of radii (`rx`, `rz`) in its own frame,
// `beyond` metres outside it: centre (x, z), the yaw that faces one outwards,
// and its width so that `count` of them go round with small gaps.
struct Board {
  engine::Vec2 at;
  float yaw = 0;
  float width = 0;
};
Board RopeBoard(float rx, float rz, float beyond, int i, int count);

// `time` in seconds drives the crowd flip-book.
void AppendGround(const GroundAssets& assets, float time, std::vector<DrawItem>& out,
                  GroundOptions options = {});

// Crowd flip-book frame on the 2 x 4 sheet as a uv offset and scale.
void CrowdFrameUv(int frame, engine::Vec2* offset, engine::Vec2* scale);

}  // namespace gfx
