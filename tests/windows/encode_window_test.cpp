// The encoder window: the destination it proposes, its display, its request check, its file
// dialogs and its effect on the main window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/job_state.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

namespace fs = std::filesystem;

// Drives the encoder window through the program fixture. SetUp opens it from the main window's
// "crypter" button, so every encoder test starts with the window shown and the main window
// disabled. The tests cover the destination proposed from the source (the source plus ".cod" at
// each change), the clearing of the job display on every field change, and the open and save
// dialogs with what they offer again at the next opening. They also cover the request check made
// by "crypter" with the messages it shows, and the effect of closing and reopening the window.
// encoder_request is a plain TEST because each case needs its own work directory and program.
class encoder : public windows_test {
 protected:
  void SetUp() override {
    windows_test::SetUp();
    click(prog.FCrypt.bouton_encode);
    ASSERT_TRUE(prog.FEncode.visible());
  }

  // The display as a finished job leaves it.
  void show_finished_job() {
    prog.FEncode.show_status("Encodage OK!");
    prog.FEncode.show_progress(100);
  }
  // Checks the three parts of the display: the status label, the ratio label and the bar position.
  void expect_display(const std::string& status, const std::string& ratio, int bar) {
    EXPECT_EQ(prog.FEncode.label_encodage.caption(), status);
    EXPECT_EQ(prog.FEncode.label_ratio.caption(), ratio);
    EXPECT_EQ(prog.FEncode.ProgressBar.position(), bar);
  }

  TFEncode& w = prog.FEncode;
};

TEST_F(encoder, opens_with_empty_fields_and_display_and_focus_on_crypter) {
  EXPECT_EQ(w.edit_F_in.text(), "");
  EXPECT_EQ(w.edit_F_out.text(), "");
  expect_display("", "", 0);
  // Focus starts on the "crypter" button, which also comes first in the tab order.
  EXPECT_EQ(w.initial_focus(), &w.bouton_encode);
  EXPECT_EQ(tab_order_names(w),
            (std::vector<std::string>{"bouton_encode", "edit_F_in", "edit_F_out",
                                      "bouton_F_in_path", "bouton_F_out_path"}));
}

TEST_F(encoder, destination_follows_the_source_at_every_keystroke) {
  // The destination is typed first to show that the proposal overwrites a name the user chose.
  type(w.edit_F_out, "chosen.bin");
  type_chars(w.edit_F_in, "a.cod",
             [&](const std::string& source) { EXPECT_EQ(w.edit_F_out.text(), source + ".cod"); });
  EXPECT_EQ(w.edit_F_out.text(), "a.cod.cod");
  type(w.edit_F_in, "");
  // Even an empty source proposes, which leaves just ".cod".
  EXPECT_EQ(w.edit_F_out.text(), ".cod");
  // Typing changes only the fields: the job state gets the names from "crypter".
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(F_out, "");
}

TEST_F(encoder, a_dropped_file_acts_as_typed) {
  const std::string path = make_file("dropped.txt", "x");
  prog.app.user_drop(w.edit_F_in, path);
  EXPECT_EQ(w.edit_F_in.text(), path);
  EXPECT_EQ(w.edit_F_out.text(), path + ".cod");
  // A drop on the destination replaces its text and leaves the source alone.
  prog.app.user_drop(w.edit_F_out, path + ".out");
  EXPECT_EQ(w.edit_F_out.text(), path + ".out");
}

TEST_F(encoder, every_change_of_a_field_clears_the_job_display) {
  const std::string confirmed = make_file("confirmed.txt", "x");
  struct change_case {
    const char* what;
    std::function<void()> change;
  };
  // In the third case, the source "b" proposes "b.cod", the text the destination already held. The
  // display is cleared all the same, so the clearing follows the change of the source field and
  // not a change of the destination text.
  const std::vector<change_case> cases{
      {"source typed", [&] { type(w.edit_F_in, "typed.txt"); }},
      {"destination typed", [&] { type(w.edit_F_out, "other.cod"); }},
      {"source typed to the name the destination proposes already",
       [&] {
         type(w.edit_F_out, "b.cod");
         show_finished_job();
         type(w.edit_F_in, "b");
       }},
      {"source browsed",
       [&] {
         host.choose_file(confirmed);
         click(w.bouton_F_in_path);
       }},
      {"destination browsed",
       [&] {
         host.choose_file(path_of("saved.cod"));
         click(w.bouton_F_out_path);
       }},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a finished display, so a clear is visible.
    show_finished_job();
    c.change();
    expect_display("", "", 0);
  }
}

TEST_F(encoder, a_browse_that_leaves_both_texts_as_they_were_clears_nothing) {
  const std::string source = make_file("plain.txt", "x");
  host.choose_file(source);
  click(w.bouton_F_in_path);
  type(w.edit_F_out, "kept.cod");
  show_finished_job();

  host.choose_file(source);  // the name the field already shows
  click(w.bouton_F_in_path);
  // The same source was confirmed again, so nothing was proposed and the typed destination stays.
  EXPECT_EQ(w.edit_F_out.text(), "kept.cod");
  expect_display("Encodage OK!", "100%", 100);
}

TEST_F(encoder, source_dialog_confirm_and_cancel) {
  const std::string first = make_file("first.txt", "1");

  // Cancelled at its first use: the field and F_in are emptied, the destination becomes ".cod".
  type(w.edit_F_in, "typed.txt");
  host.cancel_dialog();
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.edit_F_in.text(), "");
  EXPECT_EQ(F_in, "");
  EXPECT_EQ(w.edit_F_out.text(), ".cod");

  // Confirmed with the second filter pair: field, F_in and the proposed destination follow.
  host.choose_file(first, 2);
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.edit_F_in.text(), first);
  EXPECT_EQ(F_in, first);
  EXPECT_EQ(w.edit_F_out.text(), first + ".cod");

  // Cancelled after a confirmation: the confirmed name comes back and proposes again.
  type(w.edit_F_in, "elsewhere.txt");
  host.cancel_dialog();
  click(w.bouton_F_in_path);
  EXPECT_EQ(w.edit_F_in.text(), first);
  EXPECT_EQ(F_in, first);
  EXPECT_EQ(w.edit_F_out.text(), first + ".cod");

  // What the user saw at each opening: the title, the stored name and filter pair.
  ASSERT_EQ(host.dialogs().size(), 3u);
  // Nothing was confirmed before the first two openings, so they offer no name and pair 1; the
  // third opening offers first with pair 2, the pair it was confirmed with.
  const std::vector<std::string> offered{"", "", first};
  const std::vector<int> pair{1, 1, 2};
  for (std::size_t i = 0; i < host.dialogs().size(); ++i) {
    SCOPED_TRACE(i);
    // The dialog field names which file dialog object was opened.
    EXPECT_EQ(host.dialogs()[i].dialog, "OpenDialog_in");
    EXPECT_EQ(host.dialogs()[i].title, "Fichier à crypter");
    EXPECT_EQ(host.dialogs()[i].kind, ui::dialog_kind::open);
    EXPECT_EQ(host.dialogs()[i].offered_name, offered[i]);
    EXPECT_EQ(host.dialogs()[i].filter_index, pair[i]);
  }
}

TEST_F(encoder, destination_dialog_confirm_and_cancel) {
  type(w.edit_F_in, "plain.txt");
  // A cancel before any confirmation empties the destination field and F_out, and leaves the
  // source as it was.
  host.cancel_dialog();
  click(w.bouton_F_out_path);
  EXPECT_EQ(w.edit_F_out.text(), "");
  EXPECT_EQ(F_out, "");

  const std::string saved = path_of("saved.cod");
  // Confirmed with the third filter pair: only the destination field and F_out follow, and the
  // source stays as typed.
  host.choose_file(saved, 3);
  click(w.bouton_F_out_path);
  EXPECT_EQ(w.edit_F_out.text(), saved);
  EXPECT_EQ(F_out, saved);
  EXPECT_EQ(w.edit_F_in.text(), "plain.txt");

  // A later cancel brings back the confirmed name over the one typed since.
  type(w.edit_F_out, "typed.cod");
  host.cancel_dialog();
  click(w.bouton_F_out_path);
  EXPECT_EQ(w.edit_F_out.text(), saved);

  ASSERT_EQ(host.dialogs().size(), 3u);
  EXPECT_EQ(host.dialogs()[2].dialog, "SaveDialog_out");
  EXPECT_EQ(host.dialogs()[2].title, "Enregistrer le fichier crypté sous");
  EXPECT_EQ(host.dialogs()[2].kind, ui::dialog_kind::save);
  EXPECT_EQ(host.dialogs()[2].offered_name, saved);
  // The third opening offers the confirmed name with pair 3, the pair it was confirmed with.
  EXPECT_EQ(host.dialogs()[2].filter_index, 3);
}

TEST_F(encoder, both_dialogs_offer_the_same_three_filter_pairs) {
  const std::vector<ui::file_filter> pairs{{"Tous les fichiers (*.*)", "*.*"},
                                           {"Fichiers cryptés (*.cod)", "*.cod"},
                                           {"Fichiers textes (*.txt)", "*.txt"}};
  EXPECT_EQ(w.OpenDialog_in.filters(), pairs);
  EXPECT_EQ(w.SaveDialog_out.filters(), pairs);
  // The options are compared exactly, so an added or missing flag fails the test.
  EXPECT_EQ(w.OpenDialog_in.options(),
            ui::hide_read_only | ui::path_must_exist | ui::file_must_exist);
  EXPECT_EQ(w.SaveDialog_out.options(),
            ui::overwrite_prompt | ui::hide_read_only | ui::path_must_exist);
}

// A request case gives the texts typed into both fields, the boxes expected in order, and whether
// the password window opens.
struct request_case {
  const char* what;
  std::string source;
  std::string destination;
  std::vector<std::string> messages;
  bool accepted;
};

const std::string empty_source = "Veuillez entrer un nom pour le fichier source.";
const std::string missing_source = "Le fichier à crypter n'existe pas !";
const std::string empty_destination = "Veuillez entrer un nom pour le fichier de destination.";
const std::string same_name = "Veuillez ne pas utiliser le même nom de fichier.";

TEST(encoder_request, shows_every_failed_condition_in_order_and_stores_names_only_when_accepted) {
  // There is one box per failed condition, the source first and then the destination. A
  // destination in a missing folder is refused with no box at all. Names that differ only in case
  // count as different, an existing empty source is accepted, and "folder" and "  " count as
  // missing sources.
  const std::vector<request_case> cases{
      {"both empty", "", "", {empty_source, empty_destination}, false},
      {"source empty", "", "new.cod", {empty_source}, false},
      {"source missing, destination empty",
       "missing.txt",
       "",
       {missing_source, empty_destination},
       false},
      {"source missing, same name",
       "missing.txt",
       "missing.txt",
       {missing_source, same_name},
       false},
      {"same name", "plain.txt", "plain.txt", {same_name}, false},
      {"source a folder", "folder", "out.cod", {missing_source}, false},
      {"source only blanks", "  ", "out.cod", {missing_source}, false},
      {"destination in a missing folder", "plain.txt", "nowhere/out.cod", {}, false},
      {"names differing in case", "plain.txt", "PLAIN.txt", {}, true},
      {"empty source file", "empty.txt", "out.cod", {}, true},
      {"good names", "plain.txt", "plain.txt.cod", {}, true},
  };
  for (const request_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new work directory holding plain.txt, an empty empty.txt and a directory
    // named folder, the sources the cases name.
    scoped_work_dir dir;
    { std::ofstream(dir.path() / "plain.txt") << "plain"; }
    { std::ofstream(dir.path() / "empty.txt"); }
    fs::create_directory(dir.path() / "folder");
    // A fresh program and host per case, so the queued boxes and the windows start anew.
    fresh_program fresh;
    program& p = fresh.prog;
    // Boxes are queued in the order the check is expected to show them, before the clicks that
    // raise them.
    for (const std::string& m : c.messages) fresh.host.expect_box(m);
    p.app.user_click(p.FCrypt.bouton_encode);
    p.app.user_type(p.FEncode.edit_F_in, c.source);
    p.app.user_type(p.FEncode.edit_F_out, c.destination);
    p.app.user_click(p.FEncode.bouton_encode);

    // Comparing the count also catches a box that was shown but not expected.
    EXPECT_EQ(fresh.host.boxes().size(), c.messages.size());
    EXPECT_EQ(p.FPass.visible(), c.accepted);
    // F_in and F_out take the typed names only when the request is accepted; otherwise they are
    // expected empty.
    EXPECT_EQ(F_in, c.accepted ? c.source : "");
    EXPECT_EQ(F_out, c.accepted ? c.destination : "");
    if (c.accepted) {
      EXPECT_TRUE(p.FPass.bouton_ok_encode.visible());
      EXPECT_FALSE(p.FPass.bouton_ok_decode.visible());
      EXPECT_EQ(p.app.active_form(), &p.FPass);
    } else {
      EXPECT_EQ(p.app.active_form(), &p.FEncode);
    }
    // The source is never touched; a named destination that did not exist is created, empty.
    EXPECT_EQ(read_file_bytes(dir.path() / "plain.txt"), "plain");
  }
}

TEST_F(encoder, a_refused_request_still_creates_a_named_missing_destination) {
  // The request is refused for a missing source, yet the named destination, which did not exist,
  // is still created with no bytes.
  host.expect_box(missing_source);
  type(w.edit_F_in, "missing.txt");
  type(w.edit_F_out, "created.cod");
  click(w.bouton_encode);
  // ASSERT, so file_size is never called on a file that is not there.
  ASSERT_TRUE(fs::exists(path_of("created.cod")));
  EXPECT_EQ(fs::file_size(path_of("created.cod")), 0u);
  EXPECT_FALSE(fs::exists(path_of("missing.txt")));
}

TEST_F(encoder, closing_enables_the_main_window_and_reopening_keeps_the_names_only) {
  ASSERT_FALSE(prog.FCrypt.enabled());
  type(w.edit_F_in, "plain.txt");
  // The display is set as a finished job leaves it before the close, to show that reopening clears
  // it.
  show_finished_job();
  prog.app.user_close(w);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(prog.FCrypt.enabled());

  click(prog.FCrypt.bouton_encode);
  EXPECT_FALSE(prog.FCrypt.enabled());
  // The fields keep the texts from before the close, including the destination proposed when
  // plain.txt was typed.
  EXPECT_EQ(w.edit_F_in.text(), "plain.txt");
  EXPECT_EQ(w.edit_F_out.text(), "plain.txt.cod");
  expect_display("", "", 0);
}

TEST_F(encoder, hints_of_its_parts) {
  const std::string window_hint = w.hint();
  // Only the start of the window's hint is checked.
  EXPECT_EQ(window_hint.rfind("Retrouvez ces fonds d'écrans sur ", 0), 0u);
  // The display parts and the background take the window's hint; the fields and the browse button
  // have their own.
  for (const ui::control* c :
       std::vector<const ui::control*>{&w.Image_fond, &w.label_encodage, &w.label_F_in,
                                       &w.label_F_out, &w.label_ratio, &w.ProgressBar}) {
    EXPECT_EQ(c->effective_hint(), window_hint) << c->name();
  }
  EXPECT_EQ(w.edit_F_in.effective_hint(), "Nom du fichier à crypter. Le fichier doit exister !!");
  EXPECT_EQ(w.edit_F_out.effective_hint(), "Nom du fichier une fois crypté.");
  EXPECT_EQ(w.bouton_F_in_path.effective_hint(), "Parcourir ...");
}

}  // namespace
}  // namespace velsaro::testing
