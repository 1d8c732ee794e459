/*
 * Sets up the two forms from qt_forms.h, links their menu and controls, and starts the application
 * so that each test begins with both forms realized and main shown. Every handler appends one
 * readable line to `log`, naming the form, control or menu item through its `name()`. All
 * properties and handlers are set before `app.start()`, so the start itself already runs through
 * them. The destructor resets the user channel that the constructor pointed at `app`.
 */
#include "qt_forms.h"

#include "engine/user_channel.h"

namespace velsaro::testing {

qt_forms::qt_forms() {
  app.set_title("Velsaro");
  velsaro::set_user_channel(&app);

  main.set_caption("Velsaro");
  main.set_client_size(300, 100);
  main.set_place(363, 308);
  main.set_border(ui::border_style::single, {.system_menu = false, .minimize = true});
  main.set_hint("indice de la fenêtre");
  main.set_icon("icon");
  // The items are added in menu order: Ouvrir, the "-" separator, then Quitter, under the Fichier
  // item; "&A propos" goes straight on the bar as a command.
  file.add(open);
  file.add(separator);
  file.add(quit);
  menu.add(file);
  menu.add(about);
  main.set_menu(&menu);
  // Tab stops start at 0 within each form, so name is main's first stop and ok is second's.
  name.set_tab(0);
  go.set_tab(1);
  go.set_hint("Cliquez sur ce bouton pour crypter un fichier.");
  background.set_show_hint(false);

  second.set_caption("A propos");
  second.set_client_size(298, 213);
  second.set_position(ui::form_position::screen_center_first);
  second.set_border(ui::border_style::dialog, {.system_menu = true, .minimize = false});
  second.set_stay_on_top(true);
  second.set_hint("indice de la seconde fenêtre");
  panel.set_hint("indice du panneau");
  panel.set_bevels(ui::bevel::raised, ui::bevel::lowered);
  ok.set_default(true);
  ok.set_tab(0);
  dropped.set_tab(1);
  dropped.set_accepts_file_drops(true);

  // The lambda captures the form pointer, so the same two handlers give "activate main" or
  // "activate second" by name.
  for (ui::form* f : {&main, &second}) {
    f->on_activate = [this, f] { log.push_back("activate " + f->name()); };
    f->on_close = [this, f] { log.push_back("close " + f->name()); };
  }
  go.on_click = [this] { log.push_back("click go"); };
  ok.on_click = [this] { log.push_back("click ok"); };
  name.on_change = [this] { log.push_back("change name " + name.text()); };
  dropped.on_change = [this] { log.push_back("change dropped " + dropped.text()); };
  for (ui::menu_item* item : {&open, &quit, &about}) {
    item->on_click = [this, item] { log.push_back("menu " + item->name()); };
  }

  app.start();
  log.clear();  // the main form's first activation is not what the tests look at
}

qt_forms::~qt_forms() {
  // The destructor body runs before the members are destroyed, so the channel is cleared while
  // `app` still exists.
  velsaro::set_user_channel(nullptr);
}

}  // namespace velsaro::testing
