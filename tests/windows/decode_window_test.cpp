// The decoder window driven as a user would: the destination it proposes, its file dialogs, its
// request check, a real decoding job, which windows are usable when, and files dropped on the
// job windows' fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cod_reference.h"
#include "engine/job_state.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

class decoder : public windows_test {
 protected:
  void SetUp() override {
    windows_test::SetUp();
    click(prog.FCrypt.bouton_decode);
    ASSERT_TRUE(w.visible());
  }

  void expect_display(const std::string& status, const std::string& ratio, int bar) {
    EXPECT_EQ(w.label_decodage.caption(), status);
    EXPECT_EQ(w.label_ratio.caption(), ratio);
    EXPECT_EQ(w.ProgressBar.position(), bar);
  }
  // Names an existing source and presses "décrypter": the password window opens in decode mode.
  void ask_for_password(const std::string& source) {
    make_file(source, "abc");
    type(w.Edit_F_in, source);
    click(w.bouton_decode);
    ASSERT_TRUE(prog.FPass.visible()) << "the request was refused";
  }

  TFDecode& w = prog.FDecode;
};

TEST_F(decoder, opens_with_empty_fields_and_display_and_focus_on_the_source) {
  EXPECT_EQ(prog.app.active_form(), &w);
  EXPECT_FALSE(prog.FCrypt.enabled());
  EXPECT_EQ(w.Edit_F_in.text(), "");
  EXPECT_EQ(w.Edit_F_out.text(), "");
  expect_display("", "", 0);
  EXPECT_EQ(w.initial_focus(), &w.Edit_F_in);
  EXPECT_EQ(tab_order_names(w),
            (std::vector<std::string>{"Edit_F_in", "Edit_F_out", "bouton_decode",
                                      "bouton_F_in_path", "bouton_F_out_path"}));
  // Labels, picture and bar show the window's hint; fields and buttons their own.
  const std::vector<const ui::control*> plain_parts{&w.label_F_in,     &w.label_F_out,
                                                    &w.label_decodage, &w.label_ratio,
                                                    &w.ProgressBar,    &w.Image_fond};
  for (const ui::control* c : plain_parts) EXPECT_EQ(c->effective_hint(), w.hint()) << c->name();
  EXPECT_EQ(w.Edit_F_in.effective_hint(), "Nom du fichier à décrypter. Le fichier doit exister !!");
}

TEST_F(decoder, typed_key_by_key_the_source_proposes_once_its_suffix_is_complete) {
  type(w.Edit_F_out, "avant");
  type_chars(w.Edit_F_in, "lettre.code", [&](const std::string& source) {
    const bool complete = source.size() >= 10;  // "lettre.cod" and after
    EXPECT_EQ(w.Edit_F_out.text(), complete ? "lettre" : "avant") << source;
  });
  // Typing changes only the fields: the job state gets the names from "décrypter".
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(F_out, "");
}

TEST_F(decoder, proposes_the_source_without_its_suffix_only_for_an_exact_lower_case_suffix) {
  const std::string body(256, 'x');  // with ".cod": 260 characters
  struct proposal {
    std::string source;
    std::string destination;  // the destination held "avant" before
  };
  const proposal cases[] = {
      {"lettre.cod", "lettre"},
      {"dossier/lettre.cod", "dossier/lettre"},
      {"LETTRE.COD", "avant"},
      {"lettre.Cod", "avant"},
      {"lettre.cod ", "avant"},
      {"lettre.txt", "avant"},
      {".cod", ""},
      {"cod", "avant"},
      {"a.cod.cod", "a.cod"},
      {body + ".cod", body},
      {std::string(252, 'y') + ".cod", std::string(252, 'y')},  // 256 characters
      {".cod" + body, "avant"},                                 // 260, only starting with ".cod"
      {"", "avant"},
  };
  for (const proposal& c : cases) {
    SCOPED_TRACE(std::to_string(c.source.size()) + " characters: " + c.source.substr(0, 20));
    type(w.Edit_F_in, "départ");
    type(w.Edit_F_out, "avant");
    type(w.Edit_F_in, c.source);
    EXPECT_EQ(w.Edit_F_in.text(), c.source);
    EXPECT_EQ(w.Edit_F_out.text(), c.destination);
  }
}

TEST_F(decoder, source_dialog_confirms_a_path_and_a_cancel_brings_back_the_stored_name) {
  type(w.Edit_F_out, "avant");
  const std::string chosen = path_of("lettre.cod");
  host.choose_file(chosen, 2);
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.Edit_F_in.text(), chosen);
  EXPECT_EQ(F_in, chosen);
  EXPECT_EQ(w.Edit_F_out.text(), path_of("lettre"));
  EXPECT_EQ(F_out, "");  // the proposal fills the field only

  type(w.Edit_F_in, "autre");
  host.cancel_dialog();
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.Edit_F_in.text(), chosen);
  EXPECT_EQ(F_in, chosen);

  ASSERT_EQ(host.dialogs().size(), 2u);
  const ui::testing::dialog_opening& first = host.dialogs()[0];
  EXPECT_EQ(first.title, "Fichier à décrypter");
  EXPECT_EQ(first.kind, ui::dialog_kind::open);
  EXPECT_EQ(first.offered_name, "");
  EXPECT_EQ(first.filter_index, 1);
  // The next opening offers the confirmed name with the filter pair it was confirmed with.
  EXPECT_EQ(host.dialogs()[1].offered_name, chosen);
  EXPECT_EQ(host.dialogs()[1].filter_index, 2);
}

TEST_F(decoder, dialogs_cancelled_before_any_confirmation_empty_their_own_field_only) {
  type(w.Edit_F_in, "source.txt");
  type(w.Edit_F_out, "destination");
  F_in = "ancien";
  F_out = "ancien";

  host.cancel_dialog();
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.Edit_F_in.text(), "");
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(w.Edit_F_out.text(), "destination");
  EXPECT_EQ(F_out, "ancien");

  host.cancel_dialog();
  click(w.bouton_F_out_path);
  EXPECT_EQ(w.Edit_F_out.text(), "");
  EXPECT_EQ(F_out, "");

  ASSERT_EQ(host.dialogs().size(), 2u);
  EXPECT_EQ(host.dialogs()[1].title, "Enregistrer fichier décrypté sous");
  EXPECT_EQ(host.dialogs()[1].kind, ui::dialog_kind::save);
}

TEST_F(decoder, dialogs_offer_the_encrypted_and_text_file_pairs) {
  const std::vector<ui::file_filter> pairs{{"Tous les fichiers (*.*)", "*.*"},
                                           {"Fichiers cryptés (*.cod)", "*.cod"},
                                           {"Fichiers texte (*.txt)", "*.txt"}};
  EXPECT_EQ(w.OpenDialog_in.filters(), pairs);
  EXPECT_EQ(w.SaveDialog_out.filters(), pairs);
  EXPECT_TRUE(w.OpenDialog_in.options() & ui::file_must_exist);
  EXPECT_FALSE(w.SaveDialog_out.options() & ui::file_must_exist);
  EXPECT_TRUE(w.SaveDialog_out.options() & ui::overwrite_prompt);
}

TEST_F(decoder, missing_source_is_refused_and_no_password_is_asked) {
  type(w.Edit_F_in, "absent.cod");
  host.expect_box("Le fichier à crypter n'existe pas !");
  click(w.bouton_decode);
  EXPECT_EQ(box_texts(), std::vector<std::string>{"Le fichier à crypter n'existe pas !"});
  EXPECT_FALSE(prog.FPass.visible());
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(F_out, "");
  EXPECT_EQ(prog.app.active_form(), &w);
}

TEST_F(decoder, decoding_job_restores_the_plain_file) {
  std::string plain(700, '\0');  // crosses the 256-byte position wrap twice
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 37 + 11);
  make_file("lettre.cod", reference_encrypted(plain, "Cl\xE9"));  // "Clé" in Windows-1252

  type_chars(w.Edit_F_in, "lettre.cod", [](const std::string&) {});
  ASSERT_EQ(w.Edit_F_out.text(), "lettre");
  click(w.bouton_decode);
  EXPECT_EQ(F_in, "lettre.cod");
  EXPECT_EQ(F_out, "lettre");
  ASSERT_TRUE(prog.FPass.visible());
  EXPECT_TRUE(prog.FPass.bouton_ok_decode.visible());
  EXPECT_FALSE(prog.FPass.bouton_ok_encode.visible());

  type(prog.FPass.edit_pass, "Clé");
  type(prog.FPass.edit_pass_confirm, "Clé");
  click(prog.FPass.bouton_ok_decode);

  EXPECT_FALSE(prog.FPass.visible());
  EXPECT_EQ(prog.app.active_form(), &w);
  EXPECT_EQ(read_file_bytes("lettre"), plain);
  expect_display("Décodage OK!", "100%", 100);

  // The result stays until either field changes.
  for (ui::edit* field : {&w.Edit_F_in, &w.Edit_F_out}) {
    w.show_status("Décodage OK!");
    w.show_progress(100);
    type(*field, "lettre.txt");  // proposes nothing: only this field changes
    expect_display("", "", 0);
  }
}

TEST_F(decoder, password_window_keeps_the_decoder_from_use_until_it_closes) {
  ask_for_password("a.cod");
  EXPECT_EQ(prog.app.active_form(), &prog.FPass);
  EXPECT_FALSE(w.enabled());
  EXPECT_FALSE(prog.FCrypt.enabled());

  // Clicking the decoder neither activates nor closes it, and its buttons do nothing.
  w.show_status("Décodage ...");
  prog.app.user_activate(w);
  EXPECT_EQ(prog.app.active_form(), &prog.FPass);
  EXPECT_EQ(w.label_decodage.caption(), "Décodage ...");
  prog.app.user_close(w);
  EXPECT_TRUE(w.visible());
  click(w.bouton_F_in_path);  // no answer is queued: a dialog opening would fail the test
  EXPECT_TRUE(host.dialogs().empty());

  // Annuler gives the decoder back, active again, its display cleared; the main window waits.
  click(prog.FPass.bouton_cancel);
  EXPECT_TRUE(w.enabled());
  EXPECT_EQ(prog.app.active_form(), &w);
  EXPECT_EQ(w.label_decodage.caption(), "");
  EXPECT_FALSE(prog.FCrypt.enabled());

  prog.app.user_close(w);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(prog.FCrypt.enabled());

  // Shown again: the names of the last use.
  click(prog.FCrypt.bouton_decode);
  EXPECT_EQ(w.Edit_F_in.text(), "a.cod");
  EXPECT_EQ(w.Edit_F_out.text(), "a");
  EXPECT_FALSE(prog.FCrypt.enabled());
}

TEST_F(decoder, the_password_window_mode_follows_the_window_that_opened_it) {
  prog.app.user_close(w);
  make_file("b.txt", "abc");
  open_password_window("b.txt", "b.txt.cod");
  EXPECT_TRUE(prog.FPass.bouton_ok_encode.visible());
  EXPECT_TRUE(w.enabled());  // encode mode leaves the decoder as it was
  click(prog.FPass.bouton_cancel);
  EXPECT_TRUE(w.enabled());
  prog.app.user_close(prog.FEncode);

  click(prog.FCrypt.bouton_decode);
  ask_for_password("a.cod");
  EXPECT_TRUE(prog.FPass.bouton_ok_decode.visible());
  EXPECT_FALSE(prog.FPass.bouton_ok_encode.visible());
}

TEST_F(decoder, a_dropped_file_acts_as_typed_on_both_job_windows_fields) {
  const std::string dropped = path_of("photo.cod");
  const std::string stem = path_of("photo");
  prog.app.user_drop(w.Edit_F_in, dropped);
  EXPECT_EQ(w.Edit_F_in.text(), dropped);
  EXPECT_EQ(w.Edit_F_out.text(), stem);
  prog.app.user_drop(w.Edit_F_out, stem + ".txt");
  EXPECT_EQ(w.Edit_F_out.text(), stem + ".txt");
  prog.app.user_close(w);

  click(prog.FCrypt.bouton_encode);
  prog.app.user_drop(prog.FEncode.edit_F_in, dropped);
  EXPECT_EQ(prog.FEncode.edit_F_in.text(), dropped);
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), dropped + ".cod");
  prog.app.user_drop(prog.FEncode.edit_F_out, stem);
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), stem);
  EXPECT_EQ(F_in, "");  // a drop only fills the field
  EXPECT_EQ(F_out, "");
}

TEST_F(decoder, drops_on_windows_out_of_use_or_on_fields_without_drops_change_nothing) {
  ask_for_password("a.cod");
  ASSERT_FALSE(w.enabled());
  prog.app.user_drop(w.Edit_F_in, path_of("b.cod"));             // disabled window
  prog.app.user_drop(prog.FEncode.edit_F_in, path_of("b.txt"));  // hidden window
  prog.app.user_drop(prog.FPass.edit_pass, path_of("b.txt"));    // takes no drops
  EXPECT_EQ(w.Edit_F_in.text(), "a.cod");
  EXPECT_EQ(w.Edit_F_out.text(), "a");
  EXPECT_EQ(prog.FEncode.edit_F_in.text(), "");
  EXPECT_EQ(prog.FEncode.edit_F_out.text(), "");
  EXPECT_EQ(prog.FPass.edit_pass.text(), "");
}

}  // namespace
}  // namespace velsaro::testing
