// The batting-practice control panel: sliders for the ball's speed and the
// bat's speed, elevation and place across the crease, and buttons for the
// ball type, the trajectory dots, the bowling side, a bowl, the bat panel, the
// next ball and a fresh start. Its operations are bound to its own controls
// in the scene; nothing else in the game calls them.
#pragma once

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/registry.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class CanvasManagerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "CanvasManagerScript";
  static void Fields(engine::FieldSet<CanvasManagerScript>& f);
  static void Methods(engine::MethodSet<CanvasManagerScript>& m);

  engine::Animator* bowlerAnimation = nullptr;
  engine::GameObject* MainCam = nullptr;
  engine::GameObject* BowlerCam = nullptr;
  engine::GameObject* batSwipePanel = nullptr;
  engine::Slider* ballSpeedSlider = nullptr;
  engine::Text* ballSpeedText = nullptr;
  engine::Slider* batSpeedSlider = nullptr;
  engine::Text* batSpeedText = nullptr;
  engine::Slider* batElevationSlider = nullptr;
  engine::Text* batElevationText = nullptr;
  engine::Text* ballTypeButtonText = nullptr;
  engine::Text* trajectoryButtonText = nullptr;
  engine::Text* ballBounceAngleText = nullptr;
  // Degrees at the elevation slider's two ends.
  float minBatElevationValue = 0;
  float maxBatElevationValue = 0;
  // Handed to the ball controller at the ball speed slider's two ends.
  float minInGameBallSpeed = 0;
  float maxInGameBallSpeed = 0;
  // km/h shown at the same two ends.
  float minRealWorldBallSpeed = 0;
  float maxRealWorldBallSpeed = 0;
  float minInGameBatSpeed = 0;
  float maxInGameBatSpeed = 0;
  float minRealWorldBatSpeed = 0;
  float maxRealWorldBatSpeed = 0;

 private:
  float ballSpeedSliderValue = 0;
  float ingameBallSpeed = 0;
  float realWorldBallSpeed = 0;
  float batSpeedSliderValue = 0;
  float ingameBatSpeed = 0;
  float realWorldBatSpeed = 0;
  float batElevationValue = 0;
  int ballType = 0;

 public:
  // Its value is the bat controller's x itself, not a fraction.
  engine::Slider* BatPositionSlider = nullptr;

 private:
  float BatPositionSliderValue = 0;

 public:
  void Start();

  // ---- Slider changes: each reads its own slider ----
  void ChangeBallSpeed();
  void ChangeBatSpeed();
  void ChangeBatElevation();
  void ChangeBatPosition();

  // ---- Buttons ----
  void OnBallTypeButton();
  void BallTypeButton(int Type);
  void OnTrajectoryButton();
  void OnSwitchSide();
  void SwitchSide(bool Left);
  void ThrowTheBall();
  void EnableBatSwipePanel();
  void OnReset();
  void Reset();

  void UpdateBallsBounceAngleUI(float angle);

 private:
  void UpdateDefaultValues();
  engine::Coroutine ReleaseAfterRunUp();
  engine::Coroutine MainViewAfterRunUp();
};
