#pragma once
// The main window: opens the encoder, the decoder and the about box; and the check that a job
// window's two file names make a job that may start.

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace velsaro {

struct program;

class TFCrypt : public ui::form {
 public:
  explicit TFCrypt(program& prog);
  ~TFCrypt() override;

  // Handlers.
  void bouton_encodeClick();
  void bouton_decodeClick();
  void Menu_EncodeClick();
  void Menu_DecodeClick();
  void Menu_QuitClick();
  void bouton_quitClick();
  void AproposClick();

  // The about box in its quit role; the main window stays enabled.
  void show_quit_box();

  program& prog() const { return prog_; }

 private:
  program& prog_;

 public:
  ui::button bouton_encode{*this, "bouton_encode", {224, 8, 59, 25}, "crypter"};
  ui::button bouton_decode{*this, "bouton_decode", {224, 40, 59, 25}, "décrypter"};
  ui::main_menu MainMenu{"MainMenu"};
  ui::menu_item Menu_Fichier{"Menu_Fichier", "&Fichier"};
  ui::menu_item Menu_Encode{"Menu_Encode", "Crypter"};
  ui::menu_item Menu_Decode{"Menu_Decode", "Décrypter"};
  ui::menu_item Menu_Quit{"Menu_Quit", "Quitter"};
  ui::menu_item Menu_Bar{"Menu_Bar", "-"};
  ui::button bouton_quit{*this, "bouton_quit", {224, 72, 59, 25}, "Quitter"};
  ui::menu_item Apropos{"Apropos", "&A propos"};
  ui::picture Image_fond{*this, "Image_fond", {0, 0, 300, 100}, "fond_crypt"};
};

// The request check of each job window, on the texts its two fields hold now: every failed
// condition is reported in its own box, in order; true when the job may start.
bool check_encode_request();
bool check_decode_request();

}  // namespace velsaro
