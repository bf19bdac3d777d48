// The cricket ball: from release to dead ball. Its rules are defined by subject:
//   ball_delivery.cpp  first frame, release, pitching, hit launch and loft, side switch,
//                      trajectory dots, reset
//   ball_contacts.cpp  stumps, wides, boundaries, no-ball runs, per-ball reset
//   ball_beaten.cpp    the delivery that passes the keeper untouched
//   ball_fielding.cpp  chase, pickup, catch, throw, keeper's take
//   ball_physics_step.cpp  the order of the work in each physics step
//   ball_umpire.cpp    the umpire's signals
//   ball_fields.cpp    the scene configuration
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Animator;
class MeshRenderer;
class RigidBody;
class Collider;
struct Collision;
}  // namespace engine

class BallControllerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BallControllerScript";
  static void Fields(engine::FieldSet<BallControllerScript>& f);
  static void Methods(engine::MethodSet<BallControllerScript>& m);

  // ---- Class-wide per-delivery flags ----
  static inline BallControllerScript* instance = nullptr;
  static inline bool stumpHitCheck = false;
  static inline bool batHitColliderCheck = false;
  static inline bool fielderBallThrowTowardKeeper = false;
  static inline int boundryHitCheck = 0;
  static inline bool oneTimeCatchByKeeper = false;
  // The flags as a fresh program holds them; `instance` is Awake's and OnDestroy's.
  static void ResetClassState();

  // ---- Instance fields, in declaration order ----
  float DirectionUpwardsHit = 0;
  std::vector<engine::GameObject*> fieldersNearBall;
  bool BallCollect = false;
  float FielderRunSpeed = 0;
  engine::Animator* KeeperAnimator = nullptr;
  engine::Animator* umpireAnimatior = nullptr;
  engine::MeshRenderer* ballMesh = nullptr;
  engine::Vec3 defaultPosition;
  engine::GameObject* marker = nullptr;
  float ballSpeed = 0;
  engine::GameObject* ball = nullptr;
  float bounceScalar = 0;
  float spinScalar = 0;
  engine::GameObject* trajectoryHolder = nullptr;
  int ballType = 0;
  engine::Vec3 startPosition;
  engine::Vec3 direction;
  engine::RigidBody* rb = nullptr;
  float spinBy = 0;
  bool firstBounce = false;
  bool isBallThrown = false;
  bool isBallHit = false;
  bool isTrajectoryEnabled = false;
  engine::GameObject* OldChasingFielder = nullptr;
  engine::GameObject* fielderObject = nullptr;
  engine::GameObject* BatsManAssign = nullptr;
  engine::GameObject* KeeperLocation = nullptr;
  engine::Vec3 BallingSide;
  int groundBounce = 0;
  bool NoBallCheck = false;
  bool checkValToUpdate = false;
  bool noBallAnimationOneTime = false;
  engine::GameObject* OutAnimationToPlay = nullptr;
  engine::GameObject* NoBallCutScene = nullptr;
  engine::GameObject* BoundryCutScene = nullptr;

  // ---- Properties ----
  void SetBallSpeed(float v) { ballSpeed = v; }
  void SetBallType(int v) { ballType = v; }
  bool IsBallThrown() const { return isBallThrown; }
  bool IsTrajectoryEnabled() const { return isTrajectoryEnabled; }
  void SetIsTrajectoryEnabled(bool v) { isTrajectoryEnabled = v; }
  bool IsBallHit() const { return isBallHit; }

  // ---- Engine hooks ----
  void Awake();
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void Start();
  void FixedUpdate();
  void OnCollisionEnter(const engine::Collision& collision);
  void OnTriggerExit(engine::Collider& other);

  // ---- Delivery and hit ----
  void ThrowBall();
  void HitTheBall(engine::Vec3 hitDirection, float batSpeed);
  void DifferentLoftConditonsWhileBatting();
  void DifferentLoftConditonsWhileBalling();
  void SwitchSide();
  void SwitchSide(bool Left);
  void ResetBall();
  void gameManagerBAllStop();

  // ---- Contact rules ----
  void NoBallScoringFunc();
  void resetBallGroundBoundryHit();

  // ---- Fielding ----
  void SetDefaultAnimaton();
  void OneTimeInitialize();
  void oneTimeKeeperCatchFromFielder();

  // ---- Umpire: the out signal on its own, for the run-out rules ----
  void PlayUmpireOutSignal();
  // The ball has ended: a cut-scene of it still playing is put away and gives the playing
  // objects back, and its end never resets the next ball.
  void StopCutScenes();

 private:
  // The delivery's one-time flags cleared: at the start and at every per-ball reset.
  void ClearDeliveryFlags();
  // Starts one of this ball's sequences, stopped by the match controller when the ball ends.
  void StartBallSequence(engine::Coroutine routine);
  // The pitching rule, first of the contact handler's steps.
  void Pitch(const engine::Collision& collision);
  // A bowled or caught batsman: the stumps or the catch noted, then the steps of every wicket.
  void TakeWicket();
  // One step of every physics step: a dot where the ball is.
  void TrajectoryDotStep();
  // The last step of every physics step: the ball passed the keeper untouched.
  void BeatenBallStep();
  // The work on a hit ball: running calls, the nearest fielder, chase and take.
  void HitBallWork();
  float FielderDistance(engine::GameObject* fielder) const;
  // The nearest fielder's moves: towards the ball, then a pickup or a catch.
  void Chase(engine::GameObject& fielder);
  void GroundPickup(engine::GameObject& fielder);
  void AirCatch(engine::GameObject& fielder);
  // A fielder's return has come within the keeper's reach.
  bool KeeperCanTake() const;

  engine::Coroutine BeatBall();
  engine::Coroutine fielderBallThrow();
  engine::Coroutine resetKeeperPosition();
  engine::Coroutine DefaultBalReset();
  engine::Coroutine PlayUmpireFourAnimation();
  engine::Coroutine PlayUmpireSixesAnimation();
  engine::Coroutine PlayUmpireOutAnimation();
  engine::Coroutine PlayUmpireNoBallAnimation();
  engine::Coroutine PlayUmpireWideAnimation();
};
