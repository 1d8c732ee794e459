// The password window: the two entries, what OK and Annuler store, and which windows it holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/constants.h"
#include "engine/job_state.h"
#include "engine/windows1252.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;

// This is the box text expected after every refused pair of entries. host.expect_box registers it
// before the click that shows it.
const std::string mismatch = "Veuillez resaisir votre mot de passe et confirmer ...";

class password_window : public windows_test {
 protected:
  // Each test starts with the password window open in encode mode over a real source file, with a
  // destination beside it that ends in ".cod".
  void SetUp() override {
    windows_test::SetUp();
    source = make_file("plain.txt", "some plain text");
    destination = path_of("plain.txt.cod");
    open_password_window(source, destination);
  }

  void enter(const std::string& first, const std::string& second) {
    type(w.edit_pass, first);
    type(w.edit_pass_confirm, second);
  }
  // No job ran: a job creates the working file first.
  bool job_ran() const { return fs::exists(dir_.path() / std::string(F_out_tmp)); }

  // prog belongs to the base class and is built before this member, so the reference is bound to a
  // live window.
  TFPass& w = prog.FPass;
  std::string source;
  std::string destination;
};

// Unequal entries are refused, and so are two empty ones. The comparison is case-sensitive, as
// "secret" against "secreT" shows. After each refusal both entries are cleared, the window stays
// in encode mode and keeps the activation, and no job runs.
TEST_F(password_window, entries_that_do_not_agree_are_asked_again_in_the_same_mode) {
  // A marker value: any stored password would overwrite it.
  pass_text = "earlier";
  struct entries {
    const char* what;
    std::string first;
    std::string second;
  };
  const std::vector<entries> cases{
      {"both empty", "", ""},
      {"lengths differ", "secret", "secre"},
      {"one letter's case differs", "secret", "secreT"},
      {"first empty", "", "secret"},
  };
  for (const entries& c : cases) {
    SCOPED_TRACE(c.what);
    // The window stays open, so the same fixture takes every case and each click needs its own
    // expected box.
    host.expect_box(mismatch);
    enter(c.first, c.second);
    click(w.bouton_ok_encode);
    EXPECT_EQ(w.edit_pass.text(), "");
    EXPECT_EQ(w.edit_pass_confirm.text(), "");
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.bouton_ok_encode.visible());
    EXPECT_FALSE(w.bouton_ok_decode.visible());
    EXPECT_EQ(prog.app.active_form(), &w);
    EXPECT_EQ(pass_text, "earlier");
    EXPECT_FALSE(job_ran());
  }
}

// The expected text comes from to_windows1252 itself. The assert makes sure the conversion really
// fails for this password.
TEST_F(password_window, a_character_windows_1252_cannot_hold_is_refused_with_its_message) {
  pass_text = "earlier";
  const std::string password = "clé ŝ";  // U+015D has no Windows-1252 byte
  const std::string message = to_windows1252(password).message;
  ASSERT_FALSE(message.empty());
  host.expect_box(message);
  enter(password, password);
  click(w.bouton_ok_encode);
  EXPECT_EQ(w.edit_pass.text(), "");
  EXPECT_EQ(w.edit_pass_confirm.text(), "");
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(pass_text, "earlier");
  EXPECT_FALSE(job_ran());
  // Exactly one box is shown. It carries the program's title and, unlike the error path, no icon.
  ASSERT_EQ(host.boxes().size(), 1u);
  EXPECT_EQ(host.boxes()[0].caption, "Velsaro");
  EXPECT_EQ(host.boxes()[0].icon, ui::box_icon::none);
}

// Typed UTF-8 is stored as Windows-1252: "clé €" becomes 63 6C E9 20 80. The 255 limit counts
// characters, so 255 "é", which are 510 UTF-8 bytes, are accepted and stored as 255 bytes of 0xE9.
TEST_F(password_window, an_accepted_password_is_stored_as_windows_1252_bytes_and_the_job_runs) {
  struct accepted {
    const char* what;
    std::string typed;
    std::string stored;
  };
  const std::vector<accepted> cases{
      {"accents and euro", "clé €", "cl\xE9 \x80"},
      {"255 characters", std::string(255, 'z'), std::string(255, 'z')},
      {"255 two-byte characters",
       [] {
         std::string s;
         for (int i = 0; i < 255; ++i) s += "é";
         return s;
       }(),
       std::string(255, '\xE9')},
  };
  for (const accepted& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted password closes the window. Later cases reopen it through the encoder's button,
    // whose name fields still hold what SetUp typed.
    if (!w.visible()) click(prog.FEncode.bouton_encode);
    ASSERT_TRUE(w.visible());
    enter(c.typed, c.typed);
    click(w.bouton_ok_encode);
    EXPECT_EQ(pass_text, c.stored);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.edit_pass.text(), "");
    EXPECT_EQ(w.edit_pass_confirm.text(), "");
    EXPECT_EQ(prog.FEncode.label_encodage.caption(), "Encodage OK!");
    // Encoding leaves the destination the same length as the source.
    EXPECT_EQ(fs::file_size(destination), fs::file_size(source));
  }
}

// user_type cuts text to max_length code points, so 256 'a' and 300 'b' both become 255
// characters. Both entries also mask what is typed with '*'.
TEST_F(password_window, a_256th_character_cannot_be_typed) {
  enter(std::string(256, 'a'), std::string(300, 'b'));
  EXPECT_EQ(w.edit_pass.text(), std::string(255, 'a'));
  EXPECT_EQ(w.edit_pass_confirm.text(), std::string(255, 'b'));
  EXPECT_EQ(w.edit_pass.password_char(), '*');
  EXPECT_EQ(w.edit_pass_confirm.password_char(), '*');
}

// Annuler hides the window and clears the entries without touching pass_text, F_in or F_out, and
// no working file appears.
TEST_F(password_window, annuler_keeps_the_job_state_and_runs_no_job) {
  pass_text = "earlier";
  enter("typed", "typed");
  click(w.bouton_cancel);
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.edit_pass.text(), "");
  EXPECT_EQ(pass_text, "earlier");
  EXPECT_EQ(F_in, source);
  EXPECT_EQ(F_out, destination);
  EXPECT_FALSE(job_ran());
  // The encoder is usable again; the main window stays disabled until the encoder closes.
  EXPECT_TRUE(prog.FEncode.enabled());
  EXPECT_EQ(prog.app.active_form(), &prog.FEncode);
  EXPECT_FALSE(prog.FCrypt.enabled());
}

// In encode mode the main window and the encoder are disabled while the decoder, which is not
// open, stays enabled.
TEST_F(password_window, holds_the_main_and_encoder_windows_while_open_in_encode_mode) {
  EXPECT_FALSE(prog.FCrypt.enabled());
  EXPECT_FALSE(prog.FEncode.enabled());
  EXPECT_TRUE(prog.FDecode.enabled());  // not touched in encode mode

  // The encoder takes no input meanwhile and cannot be closed.
  prog.app.user_close(prog.FEncode);
  // user_type drops text aimed at a control that takes no input, so the source name stays as typed
  // in SetUp.
  type(prog.FEncode.edit_F_in, "changed.txt");
  // user_activate ignores a disabled form, so the password window stays active.
  prog.app.user_activate(prog.FEncode);
  EXPECT_TRUE(prog.FEncode.visible());
  EXPECT_EQ(prog.FEncode.edit_F_in.text(), source);
  EXPECT_EQ(prog.app.active_form(), &w);

  // A close request from the window system acts as Annuler.
  prog.app.user_close(w);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(prog.FEncode.enabled());
  EXPECT_FALSE(prog.FCrypt.enabled());
  EXPECT_TRUE(prog.FDecode.enabled());
}

TEST_F(password_window, hints_of_the_two_ok_buttons) {
  EXPECT_EQ(w.bouton_ok_encode.effective_hint(), w.hint());
  EXPECT_EQ(w.bouton_ok_decode.effective_hint(), "C'est OK ?");
  EXPECT_EQ(w.bouton_cancel.effective_hint(), "pfffff ...");
  EXPECT_EQ(w.edit_pass.effective_hint(), "Mot de passe ...");
  EXPECT_EQ(w.edit_pass_confirm.effective_hint(), "Retapez votre mot de passe.");
  EXPECT_EQ(w.Label_enter_pass.effective_hint(), w.hint());
  EXPECT_EQ(tab_order_names(w), (std::vector<std::string>{"edit_pass", "edit_pass_confirm",
                                                          "bouton_ok_encode", "bouton_cancel"}));
}

using password_window_steps = windows_test;

// The quit-role about box stays enabled beside the others. Switching to it and back runs the
// password window's activation handler again, through make_active, which must empty both
// half-typed entries.
TEST_F(password_window_steps, coming_back_to_it_from_another_window_empties_both_entries) {
  click(prog.FCrypt.bouton_quit);  // a quit-role about box stays usable beside the others
  open_password_window(make_file("plain.txt", "x"), path_of("out.cod"));
  type(prog.FPass.edit_pass, "half typed");
  type(prog.FPass.edit_pass_confirm, "half");
  // The switch works only because the about box is visible and enabled.
  prog.app.user_activate(prog.AboutBox);
  ASSERT_EQ(prog.app.active_form(), &prog.AboutBox);
  prog.app.user_activate(prog.FPass);
  EXPECT_EQ(prog.FPass.edit_pass.text(), "");
  EXPECT_EQ(prog.FPass.edit_pass_confirm.text(), "");
}

// The decoder proposes the output name by dropping ".cod": "letter.txt.cod" gives "letter.txt".
TEST_F(password_window_steps, in_decode_mode_it_also_holds_the_decoder_until_it_closes) {
  const std::string source = make_file("letter.txt.cod", "encrypted");
  click(prog.FCrypt.bouton_decode);
  type(prog.FDecode.Edit_F_in, source);
  ASSERT_EQ(prog.FDecode.Edit_F_out.text(), path_of("letter.txt"));
  click(prog.FDecode.bouton_decode);
  ASSERT_TRUE(prog.FPass.visible());
  EXPECT_TRUE(prog.FPass.bouton_ok_decode.visible());
  EXPECT_FALSE(prog.FPass.bouton_ok_encode.visible());

  EXPECT_FALSE(prog.FDecode.enabled());
  EXPECT_FALSE(prog.FEncode.enabled());
  EXPECT_FALSE(prog.FCrypt.enabled());
  // The decoder's names cannot change under the password window, nor can it be closed.
  type(prog.FDecode.Edit_F_in, "other.cod");
  prog.app.user_close(prog.FDecode);
  EXPECT_EQ(prog.FDecode.Edit_F_in.text(), source);
  EXPECT_TRUE(prog.FDecode.visible());

  // Annuler frees the decoder and the encoder. The main window stays disabled because the decoder
  // is still open, and the activation returns to the decoder.
  click(prog.FPass.bouton_cancel);
  EXPECT_TRUE(prog.FDecode.enabled());
  EXPECT_TRUE(prog.FEncode.enabled());
  EXPECT_FALSE(prog.FCrypt.enabled());
  EXPECT_EQ(prog.app.active_form(), &prog.FDecode);
}

}  // namespace
}  // namespace velsaro::testing
