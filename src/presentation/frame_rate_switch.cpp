/*
 * Each frame brings the read-out object and the caption into line with the shared switch, so
 * Toggle only has to flip the flag.
 */
#include "presentation/frame_rate_switch.h"

#include "engine/object.h"
#include "engine/ui/text.h"

void FrameRateSwitch::Fields(engine::FieldSet<FrameRateSwitch>& f) {
  f.Required("readout", &FrameRateSwitch::readout);
  f("caption", &FrameRateSwitch::caption);
}

void FrameRateSwitch::Methods(engine::MethodSet<FrameRateSwitch>& m) {
  m("Toggle", &FrameRateSwitch::Toggle);
}

void FrameRateSwitch::Update() {
  // Acts only when the state differs.
  if (readout->activeSelf() != shown) readout->SetActive(shown);
  if (caption) caption->text = shown ? "FPS: On" : "FPS: Off";
}
