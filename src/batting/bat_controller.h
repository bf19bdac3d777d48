// The bat: its speed, elevation, place across the crease, and the moment and
// direction of the swing, for the batting player and the computer batsman.
// Defined by subject:
//   bat_controller.cpp  creation, the frame steps of both batsmen, the swing, reset, elevation
//   bat_draws.cpp       the per-ball draws: swing distance and bat speed
//   bat_fields.cpp      the scene configuration and the operations controls may call
// The scene's bat is the controller's child; when it carries a blade body the
// swing puts that body against the ball (bat_blade.h).
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Batsman;

class BatControllerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BatControllerScript";
  static void Fields(engine::FieldSet<BatControllerScript>& f);
  static void Methods(engine::MethodSet<BatControllerScript>& m);

  engine::Image* BatFillAmountimage = nullptr;
  static inline BatControllerScript* instance = nullptr;
  bool VisualDebug = false;
  engine::GameObject* Cube = nullptr;
  engine::GameObject* Cube1 = nullptr;
  engine::GameObject* BatTrans = nullptr;
  Batsman* batsman = nullptr;
  engine::GameObject* ball = nullptr;
  float batElevation = 0;
  float boundaryPointX = 0;
  float batsmanReachXSize = 2;
  float batsmanReachLimitMin = 0;
  float batsmanReachLimitMax = 0;
  float BattingTimeSwappedPanelValue = 0;
  float AIBatToHitBallDistance = 0;

  // ---- Properties ----
  void SetBatSpeed(float v) { batSpeed = v; }
  float BatSpeed() const { return batSpeed; }
  bool IsBatSwinged() const { return isBatSwinged; }
  void SetIsBatSwinged(bool v) { isBatSwinged = v; }
  void SetBatElevation(float degrees);

  void Awake();
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void Start();
  void Update();

  void HitTheBall(float dragAngle);
  void HitBallWhileBattingWhenCloseTheBall();
  void BattingAutomatic();
  void AutomaticAiBatHitTime();
  void AutomaticAiBatHitTimeForBatsman();
  void setBatSpeed();
  void SetAutomaticBallingSpeed();
  void AssignBattingValueThrowSwipe(float Dragval);
  void ResetBat();

 private:
  float batSpeed = 0;
  bool isBatSwinged = false;
  engine::Vec3 StartPosition;
  bool BattingOneTimePlayAI = false;
  // The bat's place under the controller when created: the guard it goes back to.
  engine::Vec3 batGuardPosition;

  void ShowDebugMarkers();
};
