// The ball controller's scene configuration and the operations its controls may call.
#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"

void BallControllerScript::Fields(engine::FieldSet<BallControllerScript>& f) {
  f("FielderRunSpeed", &BallControllerScript::FielderRunSpeed);
  f("KeeperAnimator", &BallControllerScript::KeeperAnimator);
  f("umpireAnimatior", &BallControllerScript::umpireAnimatior);
  f("ballMesh", &BallControllerScript::ballMesh);
  f("marker", &BallControllerScript::marker);
  f("ballSpeed", &BallControllerScript::ballSpeed);
  f("ball", &BallControllerScript::ball);
  f("bounceScalar", &BallControllerScript::bounceScalar);
  f("spinScalar", &BallControllerScript::spinScalar);
  f("trajectoryHolder", &BallControllerScript::trajectoryHolder);
  f("ballType", &BallControllerScript::ballType);
  f("isTrajectoryEnabled", &BallControllerScript::isTrajectoryEnabled);
  f("BatsManAssign", &BallControllerScript::BatsManAssign);
  f("KeeperLocation", &BallControllerScript::KeeperLocation);
  f("OutAnimationToPlay", &BallControllerScript::OutAnimationToPlay);
  f("NoBallCutScene", &BallControllerScript::NoBallCutScene);
  f("BoundryCutScene", &BallControllerScript::BoundryCutScene);
}

void BallControllerScript::Methods(engine::MethodSet<BallControllerScript>& m) {
  m("ThrowBall", &BallControllerScript::ThrowBall);
  m("ResetBall", &BallControllerScript::ResetBall);
  m("gameManagerBAllStop", &BallControllerScript::gameManagerBAllStop);
  m("SwitchSide", static_cast<void (BallControllerScript::*)()>(&BallControllerScript::SwitchSide));
  m("SwitchSideLeft",
    static_cast<void (BallControllerScript::*)(bool)>(&BallControllerScript::SwitchSide));
  m("NoBallScoringFunc", &BallControllerScript::NoBallScoringFunc);
  m("resetBallGroundBoundryHit", &BallControllerScript::resetBallGroundBoundryHit);
  m("SetDefaultAnimaton", &BallControllerScript::SetDefaultAnimaton);
  m("OneTimeInitialize", &BallControllerScript::OneTimeInitialize);
  m("PlayUmpireOutSignal", &BallControllerScript::PlayUmpireOutSignal);
}
