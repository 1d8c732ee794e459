// The main window: what its buttons and menu open, and who enables and disables it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/menu.h"
#include "window_fixture.h"

namespace velsaro::testing {
namespace {

using main_window = windows_test;

// Expects exactly two top-level entries: the first a submenu whose items appear in this order,
// with the separator showing as the caption "-", and the second a command with no items of its
// own.
TEST_F(main_window, menu_bar_holds_fichier_with_its_items_and_a_propos_as_a_command) {
  const ui::main_menu* bar = prog.FCrypt.menu();
  // These asserts stop the test before a null bar is dereferenced or entries()[1] is read from a
  // shorter list.
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->entries().size(), 2u);
  const ui::menu_item& fichier = *bar->entries()[0];
  const ui::menu_item& apropos = *bar->entries()[1];
  EXPECT_EQ(fichier.caption(), "&Fichier");
  std::vector<std::string> items;
  for (const ui::menu_item* item : fichier.items()) items.push_back(item->caption());
  EXPECT_EQ(items, (std::vector<std::string>{"Crypter", "Décrypter", "-", "Quitter"}));
  EXPECT_EQ(apropos.caption(), "&A propos");
  EXPECT_TRUE(apropos.items().empty());
}

// There are four cases, a button and a menu item for each of the encoder and the decoder. Every
// pair of cases is expected to end at the same window, with the same effect on the main window.
TEST_F(main_window, button_and_menu_item_of_each_pair_open_the_same_window) {
  struct pair_case {
    const char* what;
    std::function<void(program&)> choose;
    std::function<ui::form&(program&)> opens;
  };
  const std::vector<pair_case> cases{
      {"crypter", [](program& p) { p.app.user_click(p.FCrypt.bouton_encode); },
       [](program& p) -> ui::form& { return p.FEncode; }},
      {"Crypter", [](program& p) { p.app.user_menu(p.FCrypt.Menu_Encode); },
       [](program& p) -> ui::form& { return p.FEncode; }},
      {"décrypter", [](program& p) { p.app.user_click(p.FCrypt.bouton_decode); },
       [](program& p) -> ui::form& { return p.FDecode; }},
      {"Décrypter", [](program& p) { p.app.user_menu(p.FCrypt.Menu_Decode); },
       [](program& p) -> ui::form& { return p.FDecode; }},
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own started program, so no case sees windows or job state left by an
    // earlier one.
    fresh_program fresh;
    program& p = fresh.prog;
    c.choose(p);
    ui::form& opened = c.opens(p);
    EXPECT_TRUE(opened.visible());
    EXPECT_EQ(p.app.active_form(), &opened);
    // Its activation disables the main window; closing it enables the main window again.
    EXPECT_FALSE(p.FCrypt.enabled());
    // user_close acts only on a visible, enabled form, so this close goes through the window's own
    // close handler.
    p.app.user_close(opened);
    EXPECT_FALSE(opened.visible());
    EXPECT_TRUE(p.FCrypt.enabled());
    EXPECT_EQ(p.app.active_form(), &p.FCrypt);
  }
}

// While the encoder is open the main window is disabled. A click is then dropped by user_click,
// the menu by user_menu (its owner is not enabled) and the activation by user_activate, so neither
// the about box nor a change of active window may follow.
TEST_F(main_window, takes_no_input_while_a_job_window_is_open) {
  click(prog.FCrypt.bouton_encode);
  ASSERT_FALSE(prog.FCrypt.enabled());
  click(prog.FCrypt.bouton_quit);
  prog.app.user_menu(prog.FCrypt.Apropos);
  prog.app.user_activate(prog.FCrypt);
  EXPECT_FALSE(prog.AboutBox.visible());
  EXPECT_EQ(prog.app.active_form(), &prog.FEncode);
}

// The about box has two roles. In the quit role only bouton_quit shows and the main window stays
// enabled. In the information role only bouton_ok shows and the main window is disabled.
TEST_F(main_window, quitter_and_a_propos_show_the_about_box_in_their_role) {
  struct role_case {
    const char* what;
    std::function<void(program&)> choose;
    bool ok_shown;
    bool main_enabled;
  };
  const std::vector<role_case> cases{
      {"Quitter button", [](program& p) { p.app.user_click(p.FCrypt.bouton_quit); }, false, true},
      {"Quitter menu item", [](program& p) { p.app.user_menu(p.FCrypt.Menu_Quit); }, false, true},
      {"A propos", [](program& p) { p.app.user_menu(p.FCrypt.Apropos); }, true, false},
  };
  for (const role_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_program fresh;
    program& p = fresh.prog;
    c.choose(p);
    EXPECT_TRUE(p.AboutBox.visible());
    EXPECT_EQ(p.AboutBox.bouton_ok.visible(), c.ok_shown);
    EXPECT_EQ(p.AboutBox.bouton_quit.visible(), !c.ok_shown);
    EXPECT_EQ(p.FCrypt.enabled(), c.main_enabled);
    EXPECT_FALSE(p.app.ended());  // "Quitter" on the main window never ends the program
  }
}

// Opens the box in its quit role twice, then asks for the information role while it is still
// visible.
TEST_F(main_window, a_propos_switches_a_visible_quit_role_box_to_its_information_role) {
  click(prog.FCrypt.bouton_quit);
  prog.app.user_menu(prog.FCrypt.Menu_Quit);  // the same role again changes nothing
  EXPECT_TRUE(prog.AboutBox.bouton_quit.visible());
  EXPECT_FALSE(prog.AboutBox.bouton_ok.visible());
  EXPECT_TRUE(prog.FCrypt.enabled());

  // user_menu needs the main window only visible and enabled, not active; this step mirrors the
  // user coming back to it.
  prog.app.user_activate(prog.FCrypt);
  prog.app.user_menu(prog.FCrypt.Apropos);
  EXPECT_TRUE(prog.AboutBox.visible());
  EXPECT_TRUE(prog.AboutBox.bouton_ok.visible());
  EXPECT_FALSE(prog.AboutBox.bouton_quit.visible());
  EXPECT_FALSE(prog.FCrypt.enabled());
}

TEST_F(main_window, hints_and_tab_order) {
  const std::string window_hint = prog.FCrypt.hint();
  // rfind with position 0 returns 0 only when the hint begins with this prefix, so this is a
  // starts-with test.
  EXPECT_EQ(window_hint.rfind("Retrouvez ces fonds d'écrans sur ", 0), 0u);
  EXPECT_EQ(prog.FCrypt.Image_fond.effective_hint(), window_hint);
  EXPECT_EQ(prog.FCrypt.bouton_encode.effective_hint(),
            "Cliquez sur ce bouton pour crypter un fichier.");
  EXPECT_EQ(prog.FCrypt.bouton_decode.effective_hint(),
            "Cliquez sur ce bouton pour décrypter un fichier.");
  EXPECT_EQ(prog.FCrypt.bouton_quit.effective_hint(), "C'est pas beau d'appuyer sur ce bouton !");
  // Only the three buttons take part in the Tab sequence, and in this order.
  EXPECT_EQ(tab_order_names(prog.FCrypt),
            (std::vector<std::string>{"bouton_encode", "bouton_decode", "bouton_quit"}));
}

// The window has no system menu and no maximize button, and a single, non-resizable border.
TEST_F(main_window, shows_no_caption_button) {
  const ui::border_icons icons = prog.FCrypt.icons();
  EXPECT_FALSE(icons.system_menu);
  EXPECT_FALSE(icons.maximize);
  EXPECT_EQ(prog.FCrypt.border(), ui::border_style::single);
}

}  // namespace
}  // namespace velsaro::testing
