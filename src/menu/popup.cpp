#include "menu/popup.h"

#include "engine/object.h"
#include "engine/ui/text.h"

void PopUp::Fields(engine::FieldSet<PopUp>& f) {
  f("pop_up_panel", &PopUp::pop_up_panel);
  f("text_to_show", &PopUp::text_to_show);
  f("pop_up_text", &PopUp::pop_up_text);
}

void PopUp::OnEnable() {
  if (pop_up_panel) pop_up_panel->SetActive(true);
  if (pop_up_text) pop_up_text->text = text_to_show;
}
