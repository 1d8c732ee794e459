// The encoder window.

#include "windows/encode.h"

#include "engine/cod_names.h"
#include "engine/job_state.h"
#include "windows/crypt.h"
#include "windows/look.h"
#include "windows/program.h"

namespace velsaro {

TFEncode::TFEncode(program& prog) : ui::form(prog.app, "FEncode"), prog_(prog) {
  set_caption("Crypteur");
  set_client_size(393, 224);
  set_place(349, 214);
  set_border(ui::border_style::single, {.system_menu = true, .minimize = true, .maximize = false});
  set_icon("icon");
  set_hint(shared_hint());

  // The picture, the labels and the bar have no hint of their own: the window's shows over them.
  make_white_label(label_encodage, ui::alignment::right);
  make_white_label(label_F_in);
  make_white_label(label_F_out);
  make_white_label(label_ratio, ui::alignment::center);

  bouton_encode.set_hint(
      "Cliquez ici pour debuter le cryptage. Cela peut prendre du temps en fonction de la taille "
      "du fichier.");
  bouton_encode.set_tab(0);
  edit_F_in.set_hint("Nom du fichier à crypter. Le fichier doit exister !!");
  edit_F_in.set_tab(1);
  edit_F_in.set_accepts_file_drops(true);
  edit_F_out.set_hint("Nom du fichier une fois crypté.");
  edit_F_out.set_tab(2);
  edit_F_out.set_accepts_file_drops(true);
  bouton_F_in_path.set_hint("Parcourir ...");
  bouton_F_in_path.set_tab(3);
  bouton_F_out_path.set_hint("Parcourir ...");
  bouton_F_out_path.set_tab(4);
  // Focus starts on the encode button, matching its tab index 0.
  set_initial_focus(&bouton_encode);

  on_activate = [this] { FormActivate(); };
  on_close = [this] { FormClose(); };
  bouton_encode.on_click = [this] { bouton_encodeClick(); };
  bouton_F_in_path.on_click = [this] { bouton_F_in_pathClick(); };
  bouton_F_out_path.on_click = [this] { bouton_F_out_pathClick(); };
  edit_F_in.on_change = [this] { edit_F_inChange(); };
  edit_F_out.on_change = [this] { edit_F_outChange(); };
}

void TFEncode::show_status(const std::string& text) {
  label_encodage.set_caption(text);
  label_encodage.repaint();
}

void TFEncode::show_progress(std::uint8_t value) {
  label_ratio.set_caption(percent_text(value));
  label_ratio.repaint();
  // The bar takes the same 8-bit value that the percent label shows as text.
  ProgressBar.set_position(value);
}

void TFEncode::bouton_encodeClick() {
  if (!check_encode_request()) return;
  // The names are stored only after the request check passes, so a refused click leaves the
  // previous F_in and F_out in place.
  F_in = edit_F_in.text();
  F_out = edit_F_out.text();
  // Hide the decode OK before showing the password window: its activation reads that button's
  // visibility to pick decode mode, and in decode mode it would also disable the decoder window.
  prog_.FPass.bouton_ok_decode.hide();
  prog_.FPass.bouton_ok_encode.show();
  prog_.FPass.show();
}

void TFEncode::FormActivate() {
  // The main window stays disabled while this window is active, and closing re-enables it; each
  // activation also clears the status, percent and bar left by an earlier job.
  prog_.FCrypt.set_enabled(false);
  ProgressBar.set_position(0);
  label_encodage.set_caption("");
  label_ratio.set_caption("");
}

void TFEncode::FormClose() {
  prog_.FCrypt.set_enabled(true);
}

// Confirmed or cancelled, the field receives the dialog's stored name: the path just confirmed,
// the last one confirmed before, or nothing.
void TFEncode::bouton_F_in_pathClick() {
  OpenDialog_in.execute();
  F_in = OpenDialog_in.file_name();
  edit_F_in.set_text(F_in);
}

void TFEncode::bouton_F_out_pathClick() {
  // Works like the source browse: the field takes the dialog's stored name whether the user
  // confirmed or cancelled.
  SaveDialog_out.execute();
  F_out = SaveDialog_out.file_name();
  edit_F_out.set_text(F_out);
}

void TFEncode::edit_F_inChange() {
  // A changed name makes the last job's status, percent and bar stale, so they are cleared.
  label_encodage.set_caption("");
  ProgressBar.set_position(0);
  label_ratio.set_caption("");
  // Every edit of the source replaces the destination with the name add_cod derives from it,
  // discarding a destination typed by hand.
  edit_F_out.set_text(add_cod(edit_F_in.text()));
}

void TFEncode::edit_F_outChange() {
  // Editing the destination only clears the display; it never touches the source.
  label_encodage.set_caption("");
  label_ratio.set_caption("");
  ProgressBar.set_position(0);
}

}  // namespace velsaro
