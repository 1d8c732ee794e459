// The about box: its two roles, how it is left, and what it shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace velsaro::testing {
namespace {

using about_box = windows_test;

// Drives the about box as a user would. It is shown in an information role from the main window's
// menu item, or in a quit role from the main window's quit button. The tests check that leaving it
// in any way hides it, enables and reactivates the main window and keeps the program running. They
// also check that every activation writes the version, and the box's window style, default button
// and hints.
TEST_F(about_box, leaving_it_hides_it_and_enables_the_main_window) {
  struct leave_case {
    const char* what;
    std::function<void(program&)> show;
    std::function<void(program&)> leave;
  };
  // In either role, closing the box does not end the program, as the loop below checks.
  const auto a_propos = [](program& p) { p.app.user_menu(p.FCrypt.Apropos); };
  const auto quitter = [](program& p) { p.app.user_click(p.FCrypt.bouton_quit); };
  const std::vector<leave_case> cases{
      {"information role, OK", a_propos,
       [](program& p) { p.app.user_click(p.AboutBox.bouton_ok); }},
      {"information role, close box", a_propos, [](program& p) { p.app.user_close(p.AboutBox); }},
      {"quit role, close box", quitter, [](program& p) { p.app.user_close(p.AboutBox); }},
  };
  for (const leave_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh program, so an earlier case cannot leave the box shown or the main
    // window disabled.
    fresh_program fresh;
    program& p = fresh.prog;
    c.show(p);
    c.leave(p);
    EXPECT_FALSE(p.AboutBox.visible());
    EXPECT_TRUE(p.FCrypt.enabled());
    EXPECT_EQ(p.app.active_form(), &p.FCrypt);
    EXPECT_FALSE(p.app.ended());
  }
}

TEST_F(about_box, closing_it_enables_the_main_window_even_over_an_open_encoder) {
  click(prog.FCrypt.bouton_quit);
  click(prog.FCrypt.bouton_encode);
  ASSERT_FALSE(prog.FCrypt.enabled());
  // The encoder is still shown after this, yet closing the box enables the main window.
  prog.app.user_close(prog.AboutBox);
  EXPECT_TRUE(prog.FCrypt.enabled());
  EXPECT_TRUE(prog.FEncode.visible());
}

TEST_F(about_box, version_is_written_on_every_activation) {
  EXPECT_EQ(prog.AboutBox.Version.caption(), "");
  prog.app.user_menu(prog.FCrypt.Apropos);
  EXPECT_EQ(prog.AboutBox.Version.caption(), "version 1.1");

  // A second showing writes it again.
  click(prog.AboutBox.bouton_ok);
  // The caption is cleared by hand, so the next check proves that the new showing wrote it again.
  prog.AboutBox.Version.set_caption("");
  click(prog.FCrypt.bouton_quit);
  EXPECT_EQ(prog.AboutBox.Version.caption(), "version 1.1");

  // So does coming back to it from another window of the program.
  prog.app.user_activate(prog.FCrypt);
  prog.AboutBox.Version.set_caption("");
  prog.app.user_activate(prog.AboutBox);
  EXPECT_EQ(prog.AboutBox.Version.caption(), "version 1.1");
}

TEST_F(about_box, is_a_centred_stay_on_top_dialog_whose_ok_is_the_default_button) {
  EXPECT_TRUE(prog.AboutBox.stay_on_top());
  EXPECT_EQ(prog.AboutBox.position(), ui::form_position::screen_center_first);
  EXPECT_EQ(prog.AboutBox.border(), ui::border_style::dialog);
  EXPECT_TRUE(prog.AboutBox.bouton_ok.is_default());
  EXPECT_FALSE(prog.AboutBox.bouton_quit.is_default());
  EXPECT_EQ(prog.AboutBox.ProductName.caption(), "Velsaro");
  // rfind with position 0 returns 0 only when the caption starts with this text; whatever follows
  // is not checked.
  EXPECT_EQ(prog.AboutBox.Comments.caption().rfind("Retrouvez la dernière mise a jour:     ", 0),
            0u);
}

TEST_F(about_box, panel_parts_show_the_panel_hint_and_the_rest_the_window_hint) {
  TAboutBox& box = prog.AboutBox;
  const std::string panel_hint = box.Panel.hint();
  EXPECT_EQ(panel_hint.rfind("Venez sur ", 0), 0u);
  EXPECT_NE(panel_hint.find(" : y a des trucs gratos ..."), std::string::npos);
  // These parts sit on Panel and take its hint. The OK button and the background take the window's
  // hint, and the quit button has its own hint.
  for (const ui::control* c :
       std::vector<const ui::control*>{&box.ProgramIcon, &box.ProductName, &box.Version,
                                       &box.Copyright, &box.Comments, &box.Status}) {
    EXPECT_EQ(c->effective_hint(), panel_hint) << c->name();
  }
  EXPECT_EQ(box.bouton_ok.effective_hint(), box.hint());
  EXPECT_EQ(box.Image_fond.effective_hint(), box.hint());
  EXPECT_EQ(box.bouton_quit.effective_hint(), "Au revoir ...");
}

}  // namespace
}  // namespace velsaro::testing
