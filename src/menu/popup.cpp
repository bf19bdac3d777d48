/*
 * Opens a panel and fills in its text on enable, so a changed text_to_show appears at the next
 * enable.
 */
#include "menu/popup.h"

#include "engine/object.h"
#include "engine/ui/text.h"

void PopUp::Fields(engine::FieldSet<PopUp>& f) {
  f.Required("pop_up_panel", &PopUp::pop_up_panel);
  f("text_to_show", &PopUp::text_to_show);
  f.Required("pop_up_text", &PopUp::pop_up_text);
}

void PopUp::OnEnable() {
  pop_up_panel->SetActive(true);
  pop_up_text->text = text_to_show;
}
