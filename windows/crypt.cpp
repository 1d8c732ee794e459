// The main window and the job windows' request checks.

#include "windows/crypt.h"

#include "engine/request_check.h"
#include "velsaro/version.h"
#include "windows/look.h"
#include "windows/program.h"

namespace velsaro {

namespace {
// The main window of the running program: the request checks reach the job windows through it.
TFCrypt* main_window = nullptr;

// Reaches the program through the main window the constructor records, so the free request checks
// need no argument.
program& running_program() {
  return main_window->prog();
}
}  // namespace

TFCrypt::TFCrypt(program& prog) : ui::form(prog.app, "FCrypt"), prog_(prog) {
  // The last main window built is the one the checks use; the destructor clears it only while it
  // is still this one.
  main_window = this;

  set_caption(VELSARO_PRODUCT_NAME);
  set_client_size(300, 100);
  set_place(363, 308);
  // No system menu: the window system shows no caption button at all.
  set_border(ui::border_style::single, {.system_menu = false, .minimize = true, .maximize = false});
  set_icon("icon");
  set_hint(shared_hint());

  Menu_Fichier.add(Menu_Encode);
  Menu_Fichier.add(Menu_Decode);
  Menu_Fichier.add(Menu_Bar);
  Menu_Fichier.add(Menu_Quit);
  Apropos.set_hint("Qu'est ce que c'est ?");
  MainMenu.add(Menu_Fichier);
  MainMenu.add(Apropos);
  set_menu(&MainMenu);

  // The picture shows the window's hint.
  Image_fond.set_show_hint(false);
  bouton_encode.set_hint("Cliquez sur ce bouton pour crypter un fichier.");
  bouton_encode.set_tab(0);
  bouton_decode.set_hint("Cliquez sur ce bouton pour décrypter un fichier.");
  bouton_decode.set_tab(1);
  bouton_quit.set_hint("C'est pas beau d'appuyer sur ce bouton !");
  bouton_quit.set_tab(2);

  bouton_encode.on_click = [this] { bouton_encodeClick(); };
  bouton_decode.on_click = [this] { bouton_decodeClick(); };
  Menu_Encode.on_click = [this] { Menu_EncodeClick(); };
  Menu_Decode.on_click = [this] { Menu_DecodeClick(); };
  Menu_Quit.on_click = [this] { Menu_QuitClick(); };
  bouton_quit.on_click = [this] { bouton_quitClick(); };
  Apropos.on_click = [this] { AproposClick(); };
}

TFCrypt::~TFCrypt() {
  if (main_window == this) main_window = nullptr;
}

// The button and the menu item open the same window.
void TFCrypt::bouton_encodeClick() {
  prog_.FEncode.show();
}

void TFCrypt::bouton_decodeClick() {
  prog_.FDecode.show();
}

void TFCrypt::Menu_EncodeClick() {
  prog_.FEncode.show();
}

void TFCrypt::Menu_DecodeClick() {
  prog_.FDecode.show();
}

// The button and the menu item both open the about box in its quit role.
void TFCrypt::Menu_QuitClick() {
  show_quit_box();
}

void TFCrypt::bouton_quitClick() {
  show_quit_box();
}

void TFCrypt::show_quit_box() {
  prog_.AboutBox.show();
  prog_.AboutBox.bouton_quit.show();
  // With OK hidden, Quitter and the close box are the ways out; closing still runs the about box's
  // FormClose, which re-enables this window.
  prog_.AboutBox.bouton_ok.hide();
}

void TFCrypt::AproposClick() {
  prog_.AboutBox.show();
  prog_.AboutBox.bouton_ok.show();
  prog_.AboutBox.bouton_quit.hide();
  // The main window stays disabled until the about box's OK or its close re-enables it.
  set_enabled(false);
}

// Reads the encoder's two fields as they are now; the result of check_request is the whole answer.
bool check_encode_request() {
  const TFEncode& w = running_program().FEncode;
  return check_request(w.edit_F_in.text(), w.edit_F_out.text());
}

// Reads the edit fields directly: TFDecode copies them into F_in and F_out only after this returns
// true.
bool check_decode_request() {
  const TFDecode& w = running_program().FDecode;
  return check_request(w.Edit_F_in.text(), w.Edit_F_out.text());
}

}  // namespace velsaro
