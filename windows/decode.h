#pragma once
// The decoder window: names an encrypted file and the file to restore, proposes the destination
// from a source ending in ".cod", and hands the names to the password window in decode mode.

#include <cstdint>
#include <string>

#include "engine/job_display.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/form.h"

namespace velsaro {

struct program;

class TFDecode : public ui::form, public job_display {
 public:
  explicit TFDecode(program& prog);

  // The decoding job's display: the status label, the percent label and the bar.
  void show_status(const std::string& text) override;
  void show_progress(std::uint8_t value) override;

  // Destination proposal: a name judged by its whole length.
  bool ends_with_cod(const std::string& name);
  std::string strip_cod(const std::string& name);

  // Handlers.
  void bouton_decodeClick();
  void FormActivate();
  void FormClose();
  void bouton_F_in_pathClick();
  void bouton_F_out_pathClick();
  void Edit_F_inChange();
  void Edit_F_outChange();

  static constexpr const char* kFilter =
      "Tous les fichiers (*.*)|*.*|Fichiers cryptés (*.cod)|*.cod|Fichiers texte (*.txt)|*.txt";

 private:
  program& prog_;

 public:
  ui::label label_decodage{*this, "label_decodage", {0, 192, 385, 17}};
  ui::label label_F_in{*this, "label_F_in", {8, 16, 153, 17}, "Fichier à décrypter (source) :"};
  ui::label label_F_out{*this, "label_F_out", {8, 80, 153, 17}, "Fichier décrypté (destination) :"};
  ui::edit Edit_F_in{*this, "Edit_F_in", {8, 40, 305, 21}};
  ui::edit Edit_F_out{*this, "Edit_F_out", {8, 104, 305, 21}};
  ui::button bouton_decode{*this, "bouton_decode", {304, 144, 75, 25}, "décrypter"};
  ui::button bouton_F_in_path{*this, "bouton_F_in_path", {328, 40, 25, 25}, "..."};
  ui::button bouton_F_out_path{*this, "bouton_F_out_path", {328, 104, 25, 25}, "..."};
  ui::progress_bar ProgressBar{*this, "ProgressBar", {0, 216, 393, 8}};
  ui::file_dialog OpenDialog_in{*this,
                                "OpenDialog_in",
                                ui::dialog_kind::open,
                                "Fichier à décrypter",
                                kFilter,
                                ui::hide_read_only | ui::path_must_exist | ui::file_must_exist};
  ui::file_dialog SaveDialog_out{*this,
                                 "SaveDialog_out",
                                 ui::dialog_kind::save,
                                 "Enregistrer fichier décrypté sous",
                                 kFilter,
                                 ui::overwrite_prompt | ui::hide_read_only | ui::path_must_exist};
  ui::picture Image_fond{*this, "Image_fond", {0, 0, 393, 224}, "fond_decode"};
  ui::label label_ratio{*this, "label_ratio", {0, 200, 32, 13}};
};

}  // namespace velsaro
