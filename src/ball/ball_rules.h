// Small pieces the ball's rules share: the kind of delivery, the fallback
// reset of the match controller, and the ball's visibility.
#pragma once

class BallControllerScript;

// The three kinds of delivery, read from the match controller's flags. A
// no-ball also sets the free hit for the next ball, so `NoBall` decides first.
enum class DeliveryKind { Legal, NoBall, FreeHit };
DeliveryKind CurrentDeliveryKind();

// Stops the match controller's pending fallback reset of this delivery.
void StopFallbackReset();

// The ball's mesh, and separately its trail: the rules hide them apart.
void ShowBallMesh(BallControllerScript& ball, bool shown);
void ShowBallTrail(BallControllerScript& ball, bool shown);
