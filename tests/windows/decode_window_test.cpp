// The decoder window driven as a user would on the headless host: the destination proposal,
// the file dialogs, the request check, a real decoding job, which windows are usable when, and
// files dropped on the job windows' fields.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/job_state.h"
#include "headless_host.h"
#include "windows/program.h"

namespace velsaro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The encrypted file's closed form, written from the file format alone: byte k (from 1) is the
// plain byte plus 4 c[k] + 5 + 3 (k mod 256) + the two key bytes of each of the four passes.
Bytes encrypt_closed_form(const Bytes& plain, const Bytes& pw) {
  const int L = static_cast<int>(pw.size());  // 1 to 254 here
  int sum = 0;
  for (std::uint8_t b : pw) sum += b;
  const int average = sum / L;
  auto key1 = [&](int n) { return (n + average) % 256; };
  auto key2 = [&](int a) { return a == 0 ? 0 : ((a - 1) % L + 1 + pw[(a - 1) % L]) % 256; };
  int keys = 0;
  for (int i = 0; i <= 3; ++i) {
    const int k1 = key1(i == 0 ? static_cast<int>(plain.size() % 256) : i);
    keys += k1 + key2(k1);
  }
  Bytes out(plain.size());
  for (std::size_t k = 1; k <= plain.size(); ++k) {
    const int c = pw[(k - 1) % L];
    out[k - 1] = static_cast<std::uint8_t>((plain[k - 1] + 4 * c + 5 + 3 * (k % 256) + keys) % 256);
  }
  return out;
}

void write_bytes(const fs::path& p, const Bytes& bytes) {
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes read_bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class DecodeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "decode_window_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
    F_in.clear();
    F_out.clear();
    pass_text.clear();
    prog.app.start();
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(dir_);
    F_in.clear();
    F_out.clear();
    pass_text.clear();
  }

  void open_decoder() { prog.app.user_click(prog.FCrypt.bouton_decode); }
  // Types the text one key at a time, from the empty field.
  void type_keys(ui::edit& e, const std::string& text) {
    prog.app.user_type(e, "");
    for (std::size_t n = 1; n <= text.size(); ++n) prog.app.user_type(e, text.substr(0, n));
  }
  // Names a valid request and presses "décrypter": the password window opens in decode mode.
  void ask_for_password(const std::string& source) {
    write_bytes(source, {1, 2, 3});
    prog.app.user_type(win.Edit_F_in, source);
    prog.app.user_click(win.bouton_decode);
  }

  ui::testing::headless_host host;
  program prog{host};
  TFDecode& win = prog.FDecode;
  fs::path home_;
  fs::path dir_;
};

TEST_F(DecodeWindow, FirstOpeningShowsEmptyFieldsAndTabsFromTheSource) {
  open_decoder();
  EXPECT_TRUE(win.visible());
  EXPECT_EQ(prog.app.active_form(), &win);
  EXPECT_FALSE(prog.FCrypt.enabled());
  EXPECT_EQ(win.Edit_F_in.text(), "");
  EXPECT_EQ(win.Edit_F_out.text(), "");
  EXPECT_EQ(win.label_decodage.caption(), "");
  EXPECT_EQ(win.label_ratio.caption(), "");
  EXPECT_EQ(win.ProgressBar.position(), 0);
  EXPECT_EQ(win.initial_focus(), &win.Edit_F_in);

  std::vector<std::string> tabs;
  for (ui::control* c : win.tab_sequence()) tabs.push_back(c->name());
  EXPECT_EQ(tabs, (std::vector<std::string>{"Edit_F_in", "Edit_F_out", "bouton_decode",
                                            "bouton_F_in_path", "bouton_F_out_path"}));
  // Labels, picture and bar show the window's hint; the fields and buttons their own.
  EXPECT_EQ(win.label_F_in.effective_hint(), win.hint());
  EXPECT_EQ(win.ProgressBar.effective_hint(), win.hint());
  EXPECT_EQ(win.Image_fond.effective_hint(), win.hint());
  EXPECT_NE(win.Edit_F_in.effective_hint(), win.hint());
}

TEST_F(DecodeWindow, TypingASourceKeyByKeyProposesOnlyWhenTheSuffixIsComplete) {
  open_decoder();
  prog.app.user_type(win.Edit_F_out, "avant");
  type_keys(win.Edit_F_in, "lettre.co");
  EXPECT_EQ(win.Edit_F_out.text(), "avant");
  type_keys(win.Edit_F_in, "lettre.cod");
  EXPECT_EQ(win.Edit_F_out.text(), "lettre");
  prog.app.user_type(win.Edit_F_in, "lettre.code");
  EXPECT_EQ(win.Edit_F_out.text(), "lettre");
  // Typing changes only the fields: the job state waits for "décrypter".
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(F_out, "");
}

TEST_F(DecodeWindow, ProposesTheSourceWithoutItsSuffixOnlyForAnExactLowerCaseSuffix) {
  const std::string long_body(256, 'x');  // with ".cod": 260 characters
  struct Case {
    std::string source;
    std::string expected_destination;  // the destination held "avant" before
  };
  const Case cases[] = {
      {"lettre.cod", "lettre"},
      {"dossier/lettre.cod", "dossier/lettre"},
      {"LETTRE.COD", "avant"},
      {"lettre.Cod", "avant"},
      {"lettre.cod ", "avant"},
      {"lettre.txt", "avant"},
      {".cod", ""},
      {"cod", "avant"},
      {"a.cod.cod", "a.cod"},
      {long_body + ".cod", long_body},
      {std::string(252, 'y') + ".cod", std::string(252, 'y')},  // 256 characters
      {".cod" + long_body, "avant"},                            // 260, starting with ".cod"
      {"", "avant"},
  };
  open_decoder();
  for (const Case& c : cases) {
    SCOPED_TRACE("source of " + std::to_string(c.source.size()) +
                 " characters: " + c.source.substr(0, 24));
    prog.app.user_type(win.Edit_F_in, "départ");
    prog.app.user_type(win.Edit_F_out, "avant");
    prog.app.user_type(win.Edit_F_in, c.source);
    EXPECT_EQ(win.Edit_F_in.text(), c.source);
    EXPECT_EQ(win.Edit_F_out.text(), c.expected_destination);
  }
}

TEST_F(DecodeWindow, SourceDialogConfirmsAPathAndACancelBringsBackTheStoredName) {
  open_decoder();
  prog.app.user_type(win.Edit_F_out, "avant");

  const std::string chosen = (dir_ / "lettre.cod").string();
  host.choose_file(chosen, 2);
  prog.app.user_click(win.bouton_F_in_path);
  EXPECT_EQ(win.Edit_F_in.text(), chosen);
  EXPECT_EQ(F_in, chosen);
  EXPECT_EQ(win.Edit_F_out.text(), (dir_ / "lettre").string());
  EXPECT_EQ(F_out, "");  // the proposal fills the field only

  prog.app.user_type(win.Edit_F_in, "autre");
  host.cancel_dialog();
  prog.app.user_click(win.bouton_F_in_path);
  EXPECT_EQ(win.Edit_F_in.text(), chosen);
  EXPECT_EQ(F_in, chosen);

  ASSERT_EQ(host.dialogs().size(), 2u);
  const auto& first = host.dialogs()[0];
  EXPECT_EQ(first.title, "Fichier à décrypter");
  EXPECT_EQ(first.kind, ui::dialog_kind::open);
  EXPECT_EQ(first.offered_name, "");
  EXPECT_EQ(first.filter_index, 1);
  // The second opening offers the confirmed name with the filter pair it was confirmed with.
  EXPECT_EQ(host.dialogs()[1].offered_name, chosen);
  EXPECT_EQ(host.dialogs()[1].filter_index, 2);
}

TEST_F(DecodeWindow, DialogsCancelledBeforeAnyConfirmationEmptyTheirFieldOnly) {
  open_decoder();
  prog.app.user_type(win.Edit_F_in, "source.txt");
  prog.app.user_type(win.Edit_F_out, "destination");
  F_in = "ancien";
  F_out = "ancien";

  host.cancel_dialog();
  prog.app.user_click(win.bouton_F_in_path);
  EXPECT_EQ(win.Edit_F_in.text(), "");
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(win.Edit_F_out.text(), "destination");
  EXPECT_EQ(F_out, "ancien");

  host.cancel_dialog();
  prog.app.user_click(win.bouton_F_out_path);
  EXPECT_EQ(win.Edit_F_out.text(), "");
  EXPECT_EQ(F_out, "");

  ASSERT_EQ(host.dialogs().size(), 2u);
  EXPECT_EQ(host.dialogs()[1].title, "Enregistrer fichier décrypté sous");
  EXPECT_EQ(host.dialogs()[1].kind, ui::dialog_kind::save);
}

TEST_F(DecodeWindow, DialogsOfferTheEncryptedAndTextFilePairs) {
  const std::vector<ui::file_filter> expected{{"Tous les fichiers (*.*)", "*.*"},
                                              {"Fichiers cryptés (*.cod)", "*.cod"},
                                              {"Fichiers texte (*.txt)", "*.txt"}};
  EXPECT_EQ(win.OpenDialog_in.filters(), expected);
  EXPECT_EQ(win.SaveDialog_out.filters(), expected);
  EXPECT_TRUE(win.OpenDialog_in.options() & ui::file_must_exist);
  EXPECT_FALSE(win.SaveDialog_out.options() & ui::file_must_exist);
  EXPECT_TRUE(win.SaveDialog_out.options() & ui::overwrite_prompt);
}

TEST_F(DecodeWindow, MissingSourceIsRefusedAndNoPasswordIsAsked) {
  open_decoder();
  prog.app.user_type(win.Edit_F_in, "absent.cod");
  host.expect_box("Le fichier à crypter n'existe pas !");
  prog.app.user_click(win.bouton_decode);
  EXPECT_EQ(host.boxes().size(), 1u);
  EXPECT_FALSE(prog.FPass.visible());
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(F_out, "");
  EXPECT_EQ(prog.app.active_form(), &win);
}

TEST_F(DecodeWindow, DecodingJobRestoresThePlainFile) {
  Bytes plain(700);  // crosses the 256-byte position wrap twice
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const Bytes password{'C', 'l', 0xE9};  // "Clé" in Windows-1252
  write_bytes("lettre.cod", encrypt_closed_form(plain, password));

  open_decoder();
  type_keys(win.Edit_F_in, "lettre.cod");
  ASSERT_EQ(win.Edit_F_out.text(), "lettre");
  prog.app.user_click(win.bouton_decode);
  EXPECT_EQ(F_in, "lettre.cod");
  EXPECT_EQ(F_out, "lettre");
  ASSERT_TRUE(prog.FPass.visible());
  EXPECT_TRUE(prog.FPass.bouton_ok_decode.visible());
  EXPECT_FALSE(prog.FPass.bouton_ok_encode.visible());

  prog.app.user_type(prog.FPass.edit_pass, "Clé");
  prog.app.user_type(prog.FPass.edit_pass_confirm, "Clé");
  prog.app.user_click(prog.FPass.bouton_ok_decode);

  EXPECT_FALSE(prog.FPass.visible());
  EXPECT_EQ(prog.app.active_form(), &win);
  EXPECT_EQ(read_bytes("lettre"), plain);
  EXPECT_EQ(win.label_decodage.caption(), "Décodage OK!");
  EXPECT_EQ(win.label_ratio.caption(), "100%");
  EXPECT_EQ(win.ProgressBar.position(), 100);

  // The result stays until a field changes.
  prog.app.user_type(win.Edit_F_out, "lettre2");
  EXPECT_EQ(win.label_decodage.caption(), "");
  EXPECT_EQ(win.label_ratio.caption(), "");
  EXPECT_EQ(win.ProgressBar.position(), 0);
}

TEST_F(DecodeWindow, PasswordWindowKeepsTheDecoderFromUseUntilItCloses) {
  open_decoder();
  ask_for_password("a.cod");
  ASSERT_TRUE(prog.FPass.visible());
  EXPECT_EQ(prog.app.active_form(), &prog.FPass);
  EXPECT_FALSE(win.enabled());
  EXPECT_FALSE(prog.FCrypt.enabled());

  // Clicking the decoder neither activates it nor closes it; its buttons do nothing.
  win.show_status("Décodage ...");
  prog.app.user_activate(win);
  EXPECT_EQ(prog.app.active_form(), &prog.FPass);
  EXPECT_EQ(win.label_decodage.caption(), "Décodage ...");
  prog.app.user_close(win);
  EXPECT_TRUE(win.visible());
  prog.app.user_click(win.bouton_F_in_path);  // no dialog is queued: opening one would fail
  EXPECT_TRUE(host.dialogs().empty());

  // Annuler gives the decoder back, active again, its display cleared; the main window waits.
  prog.app.user_click(prog.FPass.bouton_cancel);
  EXPECT_TRUE(win.enabled());
  EXPECT_EQ(prog.app.active_form(), &win);
  EXPECT_EQ(win.label_decodage.caption(), "");
  EXPECT_FALSE(prog.FCrypt.enabled());

  prog.app.user_close(win);
  EXPECT_FALSE(win.visible());
  EXPECT_TRUE(prog.FCrypt.enabled());

  // Shown again: the names of the last use, the display cleared.
  open_decoder();
  EXPECT_EQ(win.Edit_F_in.text(), "a.cod");
  EXPECT_EQ(win.Edit_F_out.text(), "a");
  EXPECT_FALSE(prog.FCrypt.enabled());
}

TEST_F(DecodeWindow, DroppedFileActsAsTypedOnTheJobWindowsFields) {
  const std::string dropped = (dir_ / "photo.cod").string();
  const std::string stem = (dir_ / "photo").string();

  prog.app.user_click(prog.FCrypt.bouton_encode);
  prog.app.user_drop(prog.FEncode.edit_F_in, dropped);
  EXPECT_EQ(prog.FEncode.edit_F_in.text(), dropped);
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), dropped + ".cod");
  prog.app.user_drop(prog.FEncode.edit_F_out, stem);
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), stem);
  prog.app.user_close(prog.FEncode);

  open_decoder();
  prog.app.user_drop(win.Edit_F_in, dropped);
  EXPECT_EQ(win.Edit_F_in.text(), dropped);
  EXPECT_EQ(win.Edit_F_out.text(), stem);
  prog.app.user_drop(win.Edit_F_out, stem + ".txt");
  EXPECT_EQ(win.Edit_F_out.text(), stem + ".txt");
  EXPECT_EQ(F_in, "");  // a drop only fills the field
}

TEST_F(DecodeWindow, DropsOnWindowsOutOfUseOrFieldsWithoutDropsChangeNothing) {
  open_decoder();
  ask_for_password("a.cod");
  ASSERT_FALSE(win.enabled());

  prog.app.user_drop(win.Edit_F_in, (dir_ / "b.cod").string());           // disabled window
  prog.app.user_drop(prog.FEncode.edit_F_in, (dir_ / "b.txt").string());  // hidden window
  prog.app.user_drop(prog.FPass.edit_pass, (dir_ / "b.txt").string());    // takes no drops
  EXPECT_EQ(win.Edit_F_in.text(), "a.cod");
  EXPECT_EQ(win.Edit_F_out.text(), "a");
  EXPECT_EQ(prog.FEncode.edit_F_in.text(), "");
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), "");
  EXPECT_EQ(prog.FPass.edit_pass.text(), "");
}

}  // namespace
}  // namespace velsaro
