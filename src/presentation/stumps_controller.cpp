/*
 * Awake records where each stump stands, and ResetStumps puts them back there. The two share the
 * saved lists by index, so the order of stumps must not change in between.
 */
#include "presentation/stumps_controller.h"

#include "engine/object.h"
#include "engine/physics_components.h"

void StumpsControllerScript::Fields(engine::FieldSet<StumpsControllerScript>& f) {
  f.Required("stumps", &StumpsControllerScript::stumps);
}

void StumpsControllerScript::Methods(engine::MethodSet<StumpsControllerScript>& m) {
  m("ResetStumps", &StumpsControllerScript::ResetStumps);
}

// The stumps stand where the scene put them; every reset returns them there.
void StumpsControllerScript::Awake() {
  instance = this;
  defaultStumpPositions.clear();
  defaultStumpRotation.clear();
  // The lists are emptied first, so a repeated Awake replaces the saved places rather than adding
  // to them.
  for (engine::GameObject* stump : stumps) {
    defaultStumpPositions.push_back(stump->transform().position());
    defaultStumpRotation.push_back(stump->transform().rotation());
  }
}

// Gravity is left as the bowled rule set it.
void StumpsControllerScript::ResetStumps() {
  // Stumps added after Awake have no saved place and are left alone.
  for (size_t i = 0; i < stumps.size() && i < defaultStumpPositions.size(); ++i) {
    engine::GameObject* stump = stumps[i];
    if (auto* body = stump->GetComponent<engine::RigidBody>()) {
      // Without this, a stump would carry on with its old motion after being put back.
      body->SetVelocity({});
      body->SetAngularVelocity({});
      body->SetPosition(defaultStumpPositions[i]);
      body->SetRotation(defaultStumpRotation[i]);
    } else {
      stump->transform().SetPositionAndRotation(defaultStumpPositions[i], defaultStumpRotation[i]);
    }
  }
}
