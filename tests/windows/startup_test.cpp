// Start-up and the ways out of the program.

#include <gtest/gtest.h>

#include <vector>

#include "engine/job_state.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

using start_up = windows_test;

TEST_F(start_up, shows_only_the_main_window_of_five_created_in_order) {
  const std::vector<ui::form*> in_order{&prog.FCrypt, &prog.FEncode, &prog.FDecode, &prog.FPass,
                                        &prog.AboutBox};
  EXPECT_EQ(prog.app.forms(), in_order);
  EXPECT_EQ(prog.app.main_form(), &prog.FCrypt);
  EXPECT_EQ(prog.app.title(), "Velsaro");
  for (ui::form* f : in_order) {
    EXPECT_EQ(f->visible(), f == &prog.FCrypt) << f->name();
    EXPECT_TRUE(f->enabled()) << f->name();
  }
  EXPECT_EQ(prog.app.active_form(), &prog.FCrypt);
  // Creating the windows ran none of their handlers.
  EXPECT_EQ(prog.AboutBox.Version.caption(), "");
  EXPECT_TRUE(host.boxes().empty());
}

TEST_F(start_up, every_box_of_the_program_is_captioned_with_its_title) {
  host.expect_box("Veuillez entrer un nom pour le fichier source.");
  host.expect_box("Veuillez entrer un nom pour le fichier de destination.");
  click(prog.FCrypt.bouton_encode);
  type(prog.FEncode.edit_F_in, "x");
  type(prog.FEncode.edit_F_in, "");
  type(prog.FEncode.edit_F_out, "");
  click(prog.FEncode.bouton_encode);
  ASSERT_EQ(host.boxes().size(), 2u);
  for (const ui::box_message& box : host.boxes()) EXPECT_EQ(box.caption, "Velsaro");
}

class ways_out : public windows_test {
 protected:
  // A job state left by earlier work, and the encoder open over the disabled main window.
  void SetUp() override {
    windows_test::SetUp();
    click(prog.FCrypt.bouton_quit);  // the quit-role box leaves the main window usable
    click(prog.FCrypt.bouton_encode);
    host.choose_file(make_file("plain.txt", "abc"));
    click(prog.FEncode.bouton_F_in_path);
    pass_text = "secret";
    ASSERT_TRUE(prog.FEncode.visible());
    ASSERT_FALSE(prog.FCrypt.enabled());
    ASSERT_FALSE(F_in.empty());
  }

  // The ordinary ending: every window hidden, no close handler run (the encoder's would have
  // enabled the main window), the job state released, exit code 0.
  void expect_ordinary_ending() {
    EXPECT_TRUE(prog.app.ended());
    EXPECT_EQ(prog.app.exit_code(), 0);
    EXPECT_TRUE(host.destroyed());
    for (const ui::form* f : prog.app.forms()) EXPECT_FALSE(f->visible()) << f->name();
    EXPECT_FALSE(prog.FCrypt.enabled());
    EXPECT_TRUE(F_in.empty());
    EXPECT_TRUE(F_out.empty());
    EXPECT_TRUE(pass_text.empty());
  }
};

TEST_F(ways_out, quitter_in_the_about_box_ends_at_once) {
  click(prog.AboutBox.bouton_quit);
  expect_ordinary_ending();
}

TEST_F(ways_out, the_window_system_ending_the_session_ends_the_ordinary_way) {
  prog.app.session_end();
  expect_ordinary_ending();
}

TEST(ways_out_of_a_fresh_program, a_close_request_for_the_main_window_ends_the_loop) {
  empty_job_state empty;
  ui::testing::headless_host host;
  program prog(host);
  prog.app.start();
  prog.app.user_close(prog.FCrypt);
  EXPECT_TRUE(prog.app.loop_ended());
  EXPECT_EQ(prog.app.run(), 0);
  EXPECT_TRUE(prog.app.ended());
  EXPECT_FALSE(prog.FCrypt.visible());
}

}  // namespace
}  // namespace velsaro::testing
