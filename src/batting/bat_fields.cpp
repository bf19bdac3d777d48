// The bat controller's scene configuration and the operations its controls may call.
#include "batting/bat_controller.h"
#include "batting/batsman.h"
#include "engine/object.h"
#include "engine/ui/image.h"

// References marked Required are the ones the controller dereferences without a null test; Cube
// and Cube1 are tested before use.
void BatControllerScript::Fields(engine::FieldSet<BatControllerScript>& f) {
  f.Required("BatFillAmountimage", &BatControllerScript::BatFillAmountimage);  // the bat meter
  f("VisualDebug", &BatControllerScript::VisualDebug);
  f("Cube", &BatControllerScript::Cube);
  f("Cube1", &BatControllerScript::Cube1);
  f.Required("BatTrans", &BatControllerScript::BatTrans);
  f.Required("batsman", &BatControllerScript::batsman);
  f.Required("ball", &BatControllerScript::ball);
  f("boundaryPointX", &BatControllerScript::boundaryPointX);
  f("batsmanReachXSize", &BatControllerScript::batsmanReachXSize);
  f("batsmanReachLimitMin", &BatControllerScript::batsmanReachLimitMin);
  f("batsmanReachLimitMax", &BatControllerScript::batsmanReachLimitMax);
  // The angle a player's swing uses until a long enough drag or AssignBattingValueThrowSwipe
  // replaces it.
  f("BattingTimeSwappedPanelValue", &BatControllerScript::BattingTimeSwappedPanelValue);
  // Holds only until the first draw, which on difficulties 0 to 2 puts 18, 19 or 20.7 here.
  f("AIBatToHitBallDistance", &BatControllerScript::AIBatToHitBallDistance);
}

void BatControllerScript::Methods(engine::MethodSet<BatControllerScript>& m) {
  m("HitTheBall", &BatControllerScript::HitTheBall);
  m("HitBallWhileBattingWhenCloseTheBall",
    &BatControllerScript::HitBallWhileBattingWhenCloseTheBall);
  m("BattingAutomatic", &BatControllerScript::BattingAutomatic);
  m("AutomaticAiBatHitTime", &BatControllerScript::AutomaticAiBatHitTime);
  m("AutomaticAiBatHitTimeForBatsman", &BatControllerScript::AutomaticAiBatHitTimeForBatsman);
  // Takes the speed from the meter as fill * 10 + 9, so half full gives 14; BatSpeed below stores
  // the value it is given.
  m("setBatSpeed", &BatControllerScript::setBatSpeed);
  m("SetAutomaticBallingSpeed", &BatControllerScript::SetAutomaticBallingSpeed);
  m("AssignBattingValueThrowSwipe", &BatControllerScript::AssignBattingValueThrowSwipe);
  m("ResetBat", &BatControllerScript::ResetBat);
  // This name and the next differ from their methods: both are bound to setters, and this one also
  // turns BatTrans.
  m("BatElevation", &BatControllerScript::SetBatElevation);
  m("BatSpeed", &BatControllerScript::SetBatSpeed);
}
