#pragma once
// The about box: product name, version and a few lines about the program. Its information role
// shows "OK"; its quit role shows "Quitter", the only command that ends the program.

#include "ui/controls.h"
#include "ui/form.h"

namespace velsaro {

struct program;

class TAboutBox : public ui::form {
 public:
  explicit TAboutBox(program& prog);

  // Handlers.
  void bouton_okClick();
  void bouton_quitClick();
  void FormClose();
  void FormActivate();

 private:
  program& prog_;

 public:
  ui::button bouton_ok{*this, "bouton_ok", {111, 180, 75, 25}, "OK"};
  ui::button bouton_quit{*this, "bouton_quit", {112, 184, 75, 25}, "Quitter"};
  ui::picture Image_fond{*this, "Image_fond", {0, 0, 298, 213}, "fond_about"};
  ui::panel Panel{*this, "Panel", {8, 8, 281, 161}};
  ui::picture ProgramIcon{*this, "ProgramIcon", {18, 10, 32, 32}, "icon", &Panel};
  ui::label ProductName{*this, "ProductName", {88, 16, 41, 13}, "", &Panel};
  ui::label Version{*this, "Version", {88, 32, 60, 13}, "", &Panel};
  ui::label Copyright{*this, "Copyright", {8, 56, 250, 13}, "", &Panel};
  ui::label Comments{*this, "Comments", {8, 120, 265, 25}, "", &Panel};
  ui::label Status{*this, "Status", {8, 88, 233, 13}, "", &Panel};
};

}  // namespace velsaro
