#pragma once
// The encoder window: names the file to encrypt and the file to write, proposes the destination
// from the source, and hands the names to the password window in encode mode. It shows the
// encoding job's status, percentage and bar.

#include <cstdint>
#include <string>

#include "engine/job_display.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/form.h"

namespace velsaro {

struct program;

class TFEncode : public ui::form, public job_display {
 public:
  explicit TFEncode(program& prog);

  // The encoding job's display: the status label, the percent label and the bar.
  void show_status(const std::string& text) override;
  void show_progress(std::uint8_t value) override;

  // Handlers.
  void bouton_encodeClick();
  void FormActivate();
  void FormClose();
  void bouton_F_in_pathClick();
  void bouton_F_out_pathClick();
  void edit_F_inChange();
  void edit_F_outChange();

  static constexpr const char* kFilter =
      "Tous les fichiers (*.*)|*.*|Fichiers cryptés (*.cod)|*.cod|Fichiers textes (*.txt)|*.txt";

 private:
  program& prog_;

 public:
  ui::button bouton_encode{*this, "bouton_encode", {304, 144, 75, 25}, "crypter"};
  ui::label label_encodage{*this, "label_encodage", {0, 192, 385, 17}};
  ui::label label_F_in{*this, "label_F_in", {8, 16, 153, 17}, "Fichier à crypter (source) :"};
  ui::label label_F_out{*this, "label_F_out", {8, 80, 153, 17}, "Fichier crypté (destination) :"};
  ui::edit edit_F_in{*this, "edit_F_in", {8, 40, 305, 21}};
  ui::edit edit_F_out{*this, "edit_F_out", {8, 104, 305, 21}};
  ui::button bouton_F_in_path{*this, "bouton_F_in_path", {328, 40, 25, 25}, "..."};
  ui::button bouton_F_out_path{*this, "bouton_F_out_path", {328, 104, 25, 25}, "..."};
  ui::progress_bar ProgressBar{*this, "ProgressBar", {0, 216, 393, 8}};
  ui::file_dialog OpenDialog_in{*this,
                                "OpenDialog_in",
                                ui::dialog_kind::open,
                                "Fichier à crypter",
                                kFilter,
                                ui::hide_read_only | ui::path_must_exist | ui::file_must_exist};
  ui::file_dialog SaveDialog_out{*this,
                                 "SaveDialog_out",
                                 ui::dialog_kind::save,
                                 "Enregistrer le fichier crypté sous",
                                 kFilter,
                                 ui::overwrite_prompt | ui::hide_read_only | ui::path_must_exist};
  ui::picture Image_fond{*this, "Image_fond", {0, 0, 393, 224}, "fond_encode"};
  ui::label label_ratio{*this, "label_ratio", {0, 200, 32, 13}};
};

}  // namespace velsaro
