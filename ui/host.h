#pragma once
// What the layer's core needs of the thing that shows it: the Qt binding for the real program,
// the headless host in tests.

#include <string>
#include <vector>

#include "ui/file_dialog.h"

namespace ui {

class form;

enum class box_icon { none, stop };

// A modal message box: caption, text, icon and one OK button.
struct box_message {
  std::string caption;
  std::string text;
  box_icon icon = box_icon::none;
  friend bool operator==(const box_message&, const box_message&) = default;
};

class host {
 public:
  virtual ~host() = default;
  // Creates what shows the forms (widgets and peers), once, before the loop starts.
  virtual void realize(const std::vector<form*>& forms) = 0;
  // Runs the event loop until quit_loop(). The headless host returns at once.
  virtual void run_loop() = 0;
  virtual void quit_loop() = 0;
  // Shows the box modally and returns when the user has closed it (OK, Enter, Esc, close box).
  virtual void show_box(const box_message& box) = 0;
  // Runs the file dialog modally, offering its stored name and filter pair.
  virtual dialog_answer run_dialog(const file_dialog& dialog) = 0;
  // The core decided which form is active (null: none of the program's forms).
  virtual void activate(form* f) = 0;
  // The ordinary ending: every form is already hidden; destroy what shows them.
  virtual void destroy_all() = 0;
};

}  // namespace ui
