// The about box.

#include "windows/about.h"

#include <string>

#include "engine/constants.h"
#include "velsaro/version.h"
#include "windows/look.h"
#include "windows/program.h"

namespace velsaro {

TAboutBox::TAboutBox(program& prog) : ui::form(prog.app, "AboutBox"), prog_(prog) {
  set_caption("A propos");
  set_client_size(298, 213);
  set_position(ui::form_position::screen_center_first);
  // The dialog frame drops the minimise box; the system menu keeps the close box.
  set_border(ui::border_style::dialog, {.system_menu = true, .minimize = false, .maximize = false});
  set_stay_on_top(true);
  set_hint(shared_hint());

  // "OK" and the picture show the window's hint.
  bouton_ok.set_show_hint(false);
  bouton_ok.set_tab(0);
  bouton_ok.set_default(true);
  bouton_quit.set_hint("Au revoir ...");
  bouton_quit.set_tab(1);
  bouton_quit.hide();
  Image_fond.set_show_hint(false);

  // Everything on the panel shows the panel's hint; the panel hides the picture behind it.
  Panel.set_hint(std::string("Venez sur ") + VELSARO_WEB_SITE + " : y a des trucs gratos ...");
  Panel.set_bevels(ui::bevel::raised, ui::bevel::lowered);
  ProgramIcon.set_centered(true);
  ProductName.set_caption(VELSARO_PRODUCT_NAME);
  ProductName.set_auto_size(true);
  Version.set_auto_size(true);
  Copyright.set_caption(std::string("© ") + VELSARO_COMPANY_NAME + ", " + VELSARO_CONTACT);
  Copyright.set_auto_size(true);
  Comments.set_caption(std::string("Retrouvez la dernière mise a jour:     ") +
                       VELSARO_UPDATES_PAGE);
  Comments.set_word_wrap(true);

  on_activate = [this] { FormActivate(); };
  on_close = [this] { FormClose(); };
  bouton_ok.on_click = [this] { bouton_okClick(); };
  bouton_quit.on_click = [this] { bouton_quitClick(); };
}

void TAboutBox::bouton_okClick() {
  close();
  prog_.FCrypt.set_enabled(true);
}

void TAboutBox::bouton_quitClick() {
  app().ordinary_ending();
}

void TAboutBox::FormClose() {
  prog_.FCrypt.set_enabled(true);
}

void TAboutBox::FormActivate() {
  Version.set_caption("version " + std::string(version_text));
}

}  // namespace velsaro
