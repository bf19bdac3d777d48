// The innings' charts on a panel (the innings break, the result): the wagon
// wheel in one area and the runs per over in another, drawn from ball
// tracking each frame the panel shows. The panel's other texts are its own.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "presentation/innings_chart.h"

namespace engine {
class GameObject;
}
class BallTracker;

class InningsChartPanel : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "InningsChartPanel";
  static void Fields(engine::FieldSet<InningsChartPanel>& f);

  // Areas of the panel, by their RectTransforms.
  engine::GameObject* wheelArea = nullptr;
  engine::GameObject* oversArea = nullptr;
  float rimMetres = kWheelRimMetres;

  void Start();
  void OnGUI();

  // The innings so far as the charts read it.
  static std::vector<ChartBall> InningsBalls(const BallTracker* tracker);

 private:
  const BallTracker* tracker_ = nullptr;
};
