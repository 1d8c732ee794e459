// The password window.

#include "windows/pass.h"

#include "engine/file_job.h"
#include "engine/job_state.h"
#include "engine/windows1252.h"
#include "windows/look.h"
#include "windows/program.h"

namespace velsaro {

namespace {
constexpr std::size_t max_password_length = 255;
}  // namespace

TFPass::TFPass(program& prog) : ui::form(prog.app, "FPass"), prog_(prog) {
  set_caption("Clé de cryptage");
  set_client_size(279, 120);
  set_place(375, 435);
  set_border(ui::border_style::single,
             {.system_menu = false, .minimize = false, .maximize = false});
  set_icon("icon");
  set_hint(shared_hint());

  edit_pass.set_hint("Mot de passe ...");
  edit_pass.set_tab(0);
  edit_pass.set_password_char('*');
  edit_pass.set_max_length(max_password_length);
  edit_pass_confirm.set_hint("Retapez votre mot de passe.");
  edit_pass_confirm.set_tab(1);
  edit_pass_confirm.set_password_char('*');
  edit_pass_confirm.set_max_length(max_password_length);
  // The encode-mode OK, the labels and the picture show the window's hint.
  bouton_ok_encode.set_show_hint(false);
  bouton_ok_encode.set_tab(2);
  bouton_ok_encode.hide();
  make_white_label(Label_enter_pass, ui::alignment::right);
  make_white_label(label_pass_confirm, ui::alignment::right);
  bouton_ok_decode.set_hint("C'est OK ?");
  bouton_ok_decode.set_tab(3);
  bouton_ok_decode.hide();
  bouton_cancel.set_hint("pfffff ...");
  bouton_cancel.set_tab(4);
  Image_fond.set_show_hint(false);

  on_activate = [this] { FormActivate(); };
  on_close = [this] { FormClose(); };
  bouton_ok_encode.on_click = [this] { bouton_ok_encodeClick(); };
  bouton_ok_decode.on_click = [this] { bouton_ok_decodeClick(); };
  bouton_cancel.on_click = [this] { bouton_cancelClick(); };
}

bool TFPass::same_password(const std::string& first, const std::string& second) {
  if (first.size() != second.size()) return false;
  if (first.empty()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] != second[i]) return false;
  }
  return true;
}

bool TFPass::check_password() {
  if (same_password(edit_pass.text(), edit_pass_confirm.text())) return true;
  app().message_box("Veuillez resaisir votre mot de passe et confirmer ...");
  empty_entries();
  return false;
}

// The job reads the password as Windows-1252 bytes: a character that code page cannot hold is
// refused with its own message, never replaced, and the user types the password again.
bool TFPass::accept_password() {
  if (!check_password()) return false;
  windows1252_result password = to_windows1252(edit_pass.text());
  if (!password.ok) {
    app().message_box(password.message);
    empty_entries();
    return false;
  }
  pass_text = std::move(password.bytes);
  close();
  return true;
}

void TFPass::bouton_ok_encodeClick() {
  if (accept_password()) encode_file(prog_.FEncode);
}

void TFPass::bouton_ok_decodeClick() {
  if (accept_password()) decode_file(prog_.FDecode);
}

void TFPass::bouton_cancelClick() {
  close();
}

// In decode mode the decoder window is held too, so that names that never passed its request
// check cannot reach a job while this window is open.
void TFPass::FormActivate() {
  prog_.FCrypt.set_enabled(false);
  prog_.FEncode.set_enabled(false);
  if (decode_mode()) prog_.FDecode.set_enabled(false);
  empty_entries();
}

void TFPass::FormClose() {
  prog_.FEncode.set_enabled(true);
  if (decode_mode()) prog_.FDecode.set_enabled(true);
  empty_entries();
}

void TFPass::empty_entries() {
  edit_pass.set_text("");
  edit_pass_confirm.set_text("");
}

bool TFPass::decode_mode() const {
  return bouton_ok_decode.visible();
}

}  // namespace velsaro
