#pragma once
// Two small forms shown by the Qt binding, offscreen, and a log of every handler that ran
// ("click go", "change name é", "menu open", "activate second", "close second").
//
// main:   300 x 100, designed at 363, 308, no system menu (no caption button), a menu bar
//         (&Fichier: Ouvrir, separator, Quitter; &A propos as a command), an edit, a label, a
//         progress bar, a button, and the background picture created last.
// second: 298 x 213, centred at its first showing, dialog frame with a close button, stays on
//         top; a panel with a label on it, a default button, an edit that takes dropped files.

#include <QString>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_host.h"

// Readable Qt strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace velsaro::testing {

struct qt_forms {
  // Creates the forms and starts the application: realized, main shown.
  qt_forms();
  ~qt_forms();

  // The widget that shows c, as W (fails the test when it is not one).
  template <class W>
  W* widget(const ui::control& c) const {
    return dynamic_cast<W*>(host.widget_of(c));
  }
  ui::qt::form_window* window(const ui::form& f) const { return host.window_of(f); }

  std::vector<std::string> log;

  // Declared first: it outlives the forms.
  ui::qt::qt_host host;
  ui::application app{host};

  ui::form main{app, "main"};
  ui::main_menu menu{"MainMenu"};
  ui::menu_item file{"Menu_Fichier", "&Fichier"};
  ui::menu_item open{"Menu_Open", "Ouvrir"};
  ui::menu_item separator{"Menu_Bar", "-"};
  ui::menu_item quit{"Menu_Quit", "Quitter"};
  ui::menu_item about{"Apropos", "&A propos"};
  ui::edit name{main, "edit_name", {8, 8, 200, 21}};
  ui::label status{main, "label_status", {8, 40, 150, 13}, "Prêt"};
  ui::progress_bar bar{main, "ProgressBar", {8, 72, 200, 16}};
  ui::button go{main, "bouton_go", {224, 8, 59, 25}, "crypter"};
  ui::picture background{main, "Image_fond", {0, 0, 300, 100}, "fond_crypt"};

  ui::form second{app, "second"};
  ui::panel panel{second, "Panel", {8, 8, 281, 161}};
  ui::label on_panel{second, "Version", {88, 32, 100, 13}, "version 1.1", &panel};
  ui::edit dropped{second, "edit_dropped", {8, 180, 90, 21}};
  ui::button ok{second, "bouton_ok", {111, 180, 75, 25}, "OK"};
  ui::picture second_background{second, "Image_fond", {0, 0, 298, 213}, "fond_about"};
};

}  // namespace velsaro::testing
