/*
 * Builds a frame with a grid of figures, one for each trigger KnownTriggers finds in the scene's
 * poses, plus the ground, a shadow under each figure and the camera. Labels are placed by
 * projecting each figure's position with the same view-projection the frame's camera gives, so
 * width and height must match the size at which the frame is drawn.
 */
#include "app/window/pose_sheet.h"

#include <algorithm>
#include <string>

namespace gfx {

using engine::Quat;
using engine::Vec3;

namespace {

// Indexed by the number of the FigureRole, so the order must follow that enum.
constexpr std::string_view kRoleNames[] = {"striker", "non-striker", "bowler",
                                           "fielder", "keeper",      "umpire"};

}  // namespace

PoseSheet BuildPoseSheet(const DemoScene& scene, float time, int width, int height) {
  const std::vector<PoseTrigger> triggers = KnownTriggers(scene.poses);
  const int columns = 9;
  // Rounds up so a part-filled last row counts: 20 triggers give (20 + 8) / 9 = 3 rows.
  const int rows = int((triggers.size() + columns - 1) / columns);
  const float spacingX = 2.0f, spacingZ = 3.2f;
  PoseSheet sheet;
  Frame& f = sheet.frame;
  f.lighting.fogDensity = 0;
  f.camera.fovYDegrees = 40;
  Vec3 centre{0, 0, rows * spacingZ / 2};
  f.camera.position = centre + Vec3{0, 12, -20};
  f.camera.rotation = Quat::LookRotation(centre + Vec3{0, 0.5f, 0} - f.camera.position);
  DrawItem ground;
  ground.mesh = scene.renderer.Mesh(MeshKind::kPlane);
  ground.model = Trs(centre, {}, {60, 1, 60});
  ground.material.color = {0.35f, 0.55f, 0.3f};
  f.items.push_back(ground);

  const Mat4 viewProj = Renderer::ViewProjection(f.camera, width, height);
  // A height of 1080 gives 18; below 660 the size stays at 11.
  const float textSize = std::max(11.0f, height / 60.0f);
  for (size_t i = 0; i < triggers.size(); ++i) {
    const PoseTrigger& t = triggers[i];
    FigureInput in;
    in.role = t.role;
    if (t.isFlag) {
      in.flags.push_back(std::string(t.name));
    } else {
      in.state = std::string(t.name);
    }
    in.stateTime = time;
    const int row = i / columns;
    // Centres the nine columns on x = 0: the column runs from -4 to 4, so x runs from -8 to 8.
    float col = float(i % columns) - (columns - 1) / 2.0f;
    in.position = {col * spacingX, 0, float(row) * spacingZ};
    in.rotation = Quat::LookRotation({0, 0, -1});  // face the camera
    in.kit.primary = t.role == FigureRole::kUmpire ? engine::Color{0.6f, 0.75f, 0.95f}
                                                   : engine::Color{0.15f, 0.3f, 0.7f};
    in.kit.secondary = {0.9f, 0.8f, 0.3f};
    AppendFigure(in, scene.poses, scene.figures, f.items);
    f.shadows.push_back({in.position, 0.5f, 0.4f});
    engine::Vec2 px;
    // A position that cannot be projected loses its label, but its figure stays in the frame.
    if (ProjectToPixels(viewProj, in.position, width, height, &px)) {
      std::string label =
          std::string(kRoleNames[int(t.role)]) + (t.isFlag ? " +" : " ") + std::string(t.name);
      sheet.labels.push_back(
          UiText{px.x, px.y + 4, label, textSize, {1, 1, 1, 1}, TextAlign::kCenter});
    }
  }
  return sheet;
}

}  // namespace gfx
