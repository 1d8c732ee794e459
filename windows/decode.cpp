// The decoder window.

#include "windows/decode.h"

#include "engine/cod_names.h"
#include "engine/job_state.h"
#include "windows/crypt.h"
#include "windows/look.h"
#include "windows/program.h"

namespace velsaro {

TFDecode::TFDecode(program& prog) : ui::form(prog.app, "FDecode"), prog_(prog) {
  set_caption("Décrypteur");
  set_client_size(393, 224);
  set_place(321, 312);
  set_border(ui::border_style::single, {.system_menu = true, .minimize = true, .maximize = false});
  set_icon("icon");
  set_hint(shared_hint());

  // The picture and the labels have no hint of their own: the window's shows over them.
  make_white_label(label_decodage, ui::alignment::right);
  make_white_label(label_F_in);
  make_white_label(label_F_out);
  make_white_label(label_ratio, ui::alignment::center);

  Edit_F_in.set_hint("Nom du fichier à décrypter. Le fichier doit exister !!");
  // Tab order runs source, destination, start button, then the two browse buttons.
  Edit_F_in.set_tab(0);
  Edit_F_in.set_accepts_file_drops(true);
  Edit_F_out.set_hint("Nom du fichier une fois décrypté.");
  Edit_F_out.set_tab(1);
  Edit_F_out.set_accepts_file_drops(true);
  bouton_decode.set_hint(
      "Cliquez ici pour débuter le décryptage. Cela peut prendre du temps en fonction de la "
      "taille du fichier.");
  bouton_decode.set_tab(2);
  bouton_F_in_path.set_hint("Parcourir ...");
  bouton_F_in_path.set_tab(3);
  bouton_F_out_path.set_hint("Parcourir ...");
  bouton_F_out_path.set_tab(4);

  on_activate = [this] { FormActivate(); };
  on_close = [this] { FormClose(); };
  bouton_decode.on_click = [this] { bouton_decodeClick(); };
  bouton_F_in_path.on_click = [this] { bouton_F_in_pathClick(); };
  bouton_F_out_path.on_click = [this] { bouton_F_out_pathClick(); };
  Edit_F_in.on_change = [this] { Edit_F_inChange(); };
  Edit_F_out.on_change = [this] { Edit_F_outChange(); };
}

void TFDecode::show_status(const std::string& text) {
  label_decodage.set_caption(text);
  // repaint() draws the text at once, so the status shows while a job runs inside a handler
  // without returning to the event loop.
  label_decodage.repaint();
}

// value is a percentage on the bar's 0 to 100 range: 42 fills 42 of the 100 steps.
void TFDecode::show_progress(std::uint8_t value) {
  label_ratio.set_caption(percent_text(value));
  label_ratio.repaint();
  ProgressBar.set_position(value);
}

// The velsaro:: qualifier calls the engine's free function, not this member of the same name.
bool TFDecode::ends_with_cod(const std::string& name) {
  return velsaro::ends_with_cod(name);
}

std::string TFDecode::strip_cod(const std::string& name) {
  return velsaro::strip_cod(name);
}

void TFDecode::bouton_decodeClick() {
  // A failed check has already shown its boxes; the names are copied only when the job may start.
  if (!check_decode_request()) return;
  F_in = Edit_F_in.text();
  F_out = Edit_F_out.text();
  // The shared password window is put in decode mode by showing only its decode OK button before
  // it opens.
  prog_.FPass.bouton_ok_encode.hide();
  prog_.FPass.bouton_ok_decode.show();
  prog_.FPass.show();
}

void TFDecode::FormActivate() {
  // The main window stays disabled while the decoder is in use; FormClose enables it again.
  prog_.FCrypt.set_enabled(false);
  ProgressBar.set_position(0);
  label_decodage.set_caption("");
  label_ratio.set_caption("");
}

void TFDecode::FormClose() {
  prog_.FCrypt.set_enabled(true);
}

void TFDecode::bouton_F_in_pathClick() {
  OpenDialog_in.execute();
  F_in = OpenDialog_in.file_name();
  Edit_F_in.set_text(F_in);
}

void TFDecode::bouton_F_out_pathClick() {
  SaveDialog_out.execute();
  F_out = SaveDialog_out.file_name();
  Edit_F_out.set_text(F_out);
}

void TFDecode::Edit_F_inChange() {
  // Any edit clears the last job's status, percent and bar, so they never describe names other
  // than the ones shown.
  label_decodage.set_caption("");
  label_ratio.set_caption("");
  ProgressBar.set_position(0);
  // A source that does not end in .cod leaves the destination as it is.
  if (ends_with_cod(Edit_F_in.text())) Edit_F_out.set_text(strip_cod(Edit_F_in.text()));
}

void TFDecode::Edit_F_outChange() {
  label_decodage.set_caption("");
  label_ratio.set_caption("");
  ProgressBar.set_position(0);
}

}  // namespace velsaro
