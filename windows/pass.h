#pragma once
// The password window: asks for the password twice and starts the job. Which job it starts is
// which of its two OK buttons is visible (encode mode, decode mode), set by the window that
// opens it.

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace velsaro {

struct program;

class TFPass : public ui::form {
 public:
  explicit TFPass(program& prog);

  // Handlers.
  void bouton_ok_encodeClick();
  void FormActivate();
  void FormClose();
  void bouton_ok_decodeClick();
  void bouton_cancelClick();

  // True when the two texts are equal and not empty.
  static bool same_password(const std::string& first, const std::string& second);
  // True when the two entries agree; otherwise shows the mismatch message, empties both entries
  // and returns false.
  bool check_password();

 private:
  // The steps both OK buttons share: true when the password is stored and the window closed.
  bool accept_password();
  void empty_entries();
  bool decode_mode() const;

  program& prog_;

 public:
  ui::edit edit_pass{*this, "edit_pass", {8, 32, 161, 21}};
  ui::edit edit_pass_confirm{*this, "edit_pass_confirm", {8, 80, 161, 21}};
  ui::button bouton_ok_encode{*this, "bouton_ok_encode", {192, 16, 73, 25}, "OK"};
  ui::label Label_enter_pass{
      *this, "Label_enter_pass", {16, 16, 153, 17}, "Entrez votre mot de passe :"};
  ui::label label_pass_confirm{
      *this, "label_pass_confirm", {16, 64, 153, 17}, "Confirmez votre mot de passe :"};
  ui::button bouton_ok_decode{*this, "bouton_ok_decode", {192, 16, 73, 25}, "OK"};
  ui::button bouton_cancel{*this, "bouton_cancel", {192, 56, 75, 25}, "Annuler"};
  ui::picture Image_fond{*this, "Image_fond", {0, 0, 279, 120}, "fond_pass"};
};

}  // namespace velsaro
