// The ball controller's scene configuration and the operations its controls may call.
#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"

void BallControllerScript::Fields(engine::FieldSet<BallControllerScript>& f) {
  // Start caches this body in rb, and release, pitching and reset all use it without a null check.
  f.Needs<engine::RigidBody>();  // the ball's own body, which it flies
  f("FielderRunSpeed", &BallControllerScript::FielderRunSpeed);
  f.Required("KeeperAnimator", &BallControllerScript::KeeperAnimator);
  // The keeper's take cross-fades to "catch" by name.
  f.Check("KeeperAnimator", [](const BallControllerScript& b) {
    return engine::AnimatorLacks(b.KeeperAnimator, {"catch"}, {"Center", "Left", "Right"});
  });
  f.Required("umpireAnimatior", &BallControllerScript::umpireAnimatior);
  f.Check("umpireAnimatior", [](const BallControllerScript& b) {
    return engine::AnimatorLacks(b.umpireAnimatior, {}, {"noball"});
  });
  f.Required("ballMesh", &BallControllerScript::ballMesh);
  f.Required("marker", &BallControllerScript::marker);
  // Scales the release, bounce and throw impulses and divides spinScalar at pitching, so types 1
  // and 2 need it nonzero: spinScalar 2 at speed 20 gives a spinBy of 0.1.
  f("ballSpeed", &BallControllerScript::ballSpeed);
  f("ball", &BallControllerScript::ball);  // the trajectory's dots: none without it
  // Pitch negates the falling direction.y to send the ball up: -0.1 with scalar 0.5 and speed 20
  // gives 1 before normalising.
  f("bounceScalar", &BallControllerScript::bounceScalar);
  f("spinScalar", &BallControllerScript::spinScalar);
  // Needed even with the dots switched off, because ResetBall walks its children every time.
  f.Required("trajectoryHolder", &BallControllerScript::trajectoryHolder);
  // 0 keeps the sideways direction, 1 and 2 turn it opposite ways by spinScalar; another value
  // leaves spinBy as it was.
  f("ballType", &BallControllerScript::ballType);
  f("isTrajectoryEnabled", &BallControllerScript::isTrajectoryEnabled);
  f.Required("BatsManAssign", &BallControllerScript::BatsManAssign);
  f.Required("KeeperLocation", &BallControllerScript::KeeperLocation);
  f.Required("OutAnimationToPlay", &BallControllerScript::OutAnimationToPlay);
  f.Required("NoBallCutScene", &BallControllerScript::NoBallCutScene);
  f.Required("BoundryCutScene", &BallControllerScript::BoundryCutScene);
}

void BallControllerScript::Methods(engine::MethodSet<BallControllerScript>& m) {
  m("ThrowBall", &BallControllerScript::ThrowBall);
  m("ResetBall", &BallControllerScript::ResetBall);
  m("gameManagerBAllStop", &BallControllerScript::gameManagerBAllStop);
  // The casts pick the overload. This one negates the current x, so a second call undoes the
  // first; the bool one works from BallingSide, so repeating it changes nothing.
  m("SwitchSide", static_cast<void (BallControllerScript::*)()>(&BallControllerScript::SwitchSide));
  m("SwitchSideLeft",
    static_cast<void (BallControllerScript::*)(bool)>(&BallControllerScript::SwitchSide));
  m("NoBallScoringFunc", &BallControllerScript::NoBallScoringFunc);
  m("resetBallGroundBoundryHit", &BallControllerScript::resetBallGroundBoundryHit);
  m("SetDefaultAnimaton", &BallControllerScript::SetDefaultAnimaton);
  // Acts once per ball: checkValToUpdate blocks further calls until ResetBall clears it.
  m("OneTimeInitialize", &BallControllerScript::OneTimeInitialize);
  m("PlayUmpireOutSignal", &BallControllerScript::PlayUmpireOutSignal);
}
