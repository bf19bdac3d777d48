// Small pieces the ball's rules share: the kind of delivery, the fallback
// reset of the match controller, and the ball's visibility.
#pragma once

#include <initializer_list>
#include <utility>

class BallControllerScript;
namespace engine {
class Animator;
}

// The three kinds of delivery, read from the match controller's flags. A
// no-ball also sets the free hit for the next ball, so `NoBall` decides first.
enum class DeliveryKind { Legal, NoBall, FreeHit };
DeliveryKind CurrentDeliveryKind();

// Stops the match controller's pending fallback reset of this delivery.
void StopFallbackReset();

// The ball's mesh, and separately its trail: the rules hide them apart.
void ShowBallMesh(BallControllerScript& ball, bool shown);
void ShowBallTrail(BallControllerScript& ball, bool shown);
// The ball stopped where it is and hidden, mesh and trail: in a fielder's or the keeper's hands.
void HoldBall(BallControllerScript& ball);
// Several of an animator's bools at once, in order; nothing without an animator.
using AnimatorBools = std::initializer_list<std::pair<const char*, bool>>;
void SetBools(engine::Animator* animator, AnimatorBools bools);
