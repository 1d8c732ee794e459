#pragma once
// A small program for the layer's tests: three forms on the headless host, each with a button,
// an edit and a menu, and one log of every handler that ran ("activate second", "close main",
// "change main abc", "click third", "menu main").

#include <functional>
#include <string>
#include <vector>

#include "engine/user_channel.h"
#include "headless_host.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui::testing {

using event_log = std::vector<std::string>;

class test_form : public form {
 public:
  test_form(application& app, const std::string& name, event_log& log)
      : form(app, name), log_(log) {
    on_activate = [this] { log_.push_back("activate " + this->name()); };
    on_close = [this] { log_.push_back("close " + this->name()); };
    ok.on_click = [this] { log_.push_back("click " + this->name()); };
    field.on_change = [this] { log_.push_back("change " + this->name() + " " + field.text()); };
    command.on_click = [this] { log_.push_back("menu " + this->name()); };
    file.add(command);
    file.add(separator);
    bar.add(file);
    set_menu(&bar);
  }

  button ok{*this, "ok", {10, 10, 75, 25}, "OK"};
  edit field{*this, "field", {10, 40, 200, 21}};
  main_menu bar{"bar"};
  menu_item file{"file", "&Fichier"};
  menu_item command{"command", "&Commande"};
  menu_item separator{"separator", "-"};
  file_dialog open_dialog{*this,    "open_dialog",        dialog_kind::open,
                          "Ouvrir", "Tout|*.*|Cod|*.cod", path_must_exist};

 private:
  event_log& log_;
};

// The program: the application (title "Velsaro", the engine's user channel) and three forms
// created hidden in the order main, second, third.
struct test_app {
  test_app() {
    app.set_title("Velsaro");
    velsaro::set_user_channel(&app);
  }

  test_form& by_name(const std::string& name) {
    return name == "main" ? main : name == "second" ? second : third;
  }
  std::string active() const {
    return app.active_form() == nullptr ? "none" : app.active_form()->name();
  }
  // Starts the program (the main form shows and activates) and forgets what that logged.
  test_app& started() {
    app.start();
    log.clear();
    return *this;
  }

  headless_host host;  // declared first: checks the unused answers after everything else
  application app{host};
  event_log log;
  test_form main{app, "main", log};
  test_form second{app, "second", log};
  test_form third{app, "third", log};
};

}  // namespace ui::testing
