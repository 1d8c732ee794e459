// One smoke test per kind of control: the core's state reaches the widget, and the widget's
// events reach the core.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "qt_forms.h"

namespace velsaro::testing {
namespace {

using strings = std::vector<std::string>;

// The caption, geometry and tooltip come from the core's declaration of the button.
TEST(qt_button, shows_its_state_and_a_click_runs_its_handler_only_while_it_takes_input) {
  qt_forms f;
  auto* b = f.widget<QPushButton>(f.go);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "crypter");
  EXPECT_EQ(b->geometry(), QRect(224, 8, 59, 25));
  EXPECT_EQ(b->toolTip(), "Cliquez sur ce bouton pour crypter un fichier.");

  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(f.log, strings{"click go"});

  f.go.set_caption("décrypter");
  f.go.set_enabled(false);
  EXPECT_EQ(b->text(), "décrypter");
  EXPECT_FALSE(b->isEnabled());
  // A disabled button ignores the click, so the log keeps a single entry.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(f.log, strings{"click go"});

  // Re-enabled first, so that hiding is checked on its own.
  f.go.set_enabled(true);
  f.go.hide();
  EXPECT_TRUE(b->isHidden());
}

TEST(qt_edit, typing_reaches_the_core_as_utf8_and_fires_one_change_per_keystroke) {
  qt_forms f;
  auto* e = f.widget<QLineEdit>(f.name);
  ASSERT_NE(e, nullptr);
  // One key event carrying "é" arrives in the core as a UTF-8 std::string and logs exactly one
  // change.
  QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
  EXPECT_EQ(f.name.text(), "é");
  EXPECT_EQ(f.log, strings{"change name é"});

  // Written by code: shown, and it does not come back as typing.
  f.log.clear();
  f.name.set_text("fichier.cod");
  EXPECT_EQ(e->text(), "fichier.cod");
  // Exactly one entry, so text set by code runs the change handler once.
  EXPECT_EQ(f.log, strings{"change name fichier.cod"});
}

TEST(qt_edit, password_entry_masks_with_its_character_and_stops_at_its_length) {
  qt_forms f;
  // The masking character shows in the style sheet as its code, 42 for '*'. The length of 5 cuts
  // the typed "abcdefg" to "abcde".
  f.name.set_password_char('*');
  f.name.set_max_length(5);
  auto* e = f.widget<QLineEdit>(f.name);
  EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(e->styleSheet().contains("lineedit-password-character: 42"));
  EXPECT_EQ(e->maxLength(), 5);
  QTest::keyClicks(e, QStringLiteral("abcdefg"));
  EXPECT_EQ(f.name.text(), "abcde");
  EXPECT_EQ(e->text(), "abcde");

  // Zero turns masking and the length limit off, so the remaining keys "fg" are appended.
  f.name.set_password_char(0);
  f.name.set_max_length(0);
  EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
  QTest::keyClicks(e, QStringLiteral("fg"));
  EXPECT_EQ(f.name.text(), "abcdefg");
}

TEST(qt_label, shows_colour_background_alignment_and_size_as_set) {
  struct row {
    bool white, transparent, auto_size, word_wrap;
    ui::alignment align;
    Qt::Alignment expected_align;
  };
  const row rows[] = {
      {true, true, false, false, ui::alignment::left, Qt::AlignLeft | Qt::AlignTop},
      {false, false, true, false, ui::alignment::right, Qt::AlignRight | Qt::AlignTop},
      {true, true, false, true, ui::alignment::center, Qt::AlignHCenter | Qt::AlignTop},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "white " << r.white << ", auto size " << r.auto_size);
    qt_forms f;
    f.status.set_white(r.white);
    f.status.set_transparent(r.transparent);
    f.status.set_auto_size(r.auto_size);
    f.status.set_word_wrap(r.word_wrap);
    f.status.set_align(r.align);
    // The caption holds markup characters, and plain-text format shows them as written.
    f.status.set_caption("Encodage ... <b> & fin");
    auto* l = f.widget<QLabel>(f.status);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), "Encodage ... <b> & fin");
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->alignment(), r.expected_align);
    EXPECT_EQ(l->wordWrap(), r.word_wrap);
    EXPECT_EQ(l->autoFillBackground(), !r.transparent);
    // White also on a disabled window: the window's state does not grey the picture's labels.
    f.main.set_enabled(false);
    const QColor text = l->palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(text == QColor(Qt::white), r.white);
    EXPECT_EQ(l->pos(), QPoint(8, 40));
    // Auto size takes the widget's size hint; otherwise the declared 150 by 13 stands.
    EXPECT_EQ(l->size(), r.auto_size ? l->sizeHint() : QSize(150, 13));
  }
}

TEST(qt_picture, shows_the_embedded_image_unscaled_in_every_state_and_survives_a_missing_one) {
  qt_forms f;
  auto* shown = f.widget<QLabel>(f.background);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->pixmap().size(), QSize(300, 100));
  EXPECT_EQ(shown->geometry(), QRect(0, 0, 300, 100));
  // Not greyed on a disabled window.
  const QImage enabled = shown->grab().toImage();
  f.main.set_enabled(false);
  // The picture looks the same pixel for pixel after the window is disabled.
  EXPECT_EQ(shown->grab().toImage(), enabled);

  // A separate application declares a picture whose image does not exist; starting it must not
  // fail, and the widget is looked up after the start.
  ui::qt::qt_host host;
  ui::application app{host};
  ui::form other{app, "other"};
  ui::picture missing{other, "Image_fond", {0, 0, 10, 10}, "no_such_picture"};
  missing.set_centered(true);
  app.start();
  auto* empty = dynamic_cast<QLabel*>(host.widget_of(missing));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->pixmap().isNull());
  // set_centered maps to centring on both axes.
  EXPECT_EQ(empty->alignment(), Qt::AlignCenter);
}

TEST(qt_panel, holds_its_controls_and_hides_the_picture_behind_it) {
  qt_forms f;
  f.second.show();
  ui::qt::form_window* w = f.window(f.second);
  QWidget* panel = f.widget<QWidget>(f.panel);
  // A control declared on the panel is a child of the panel widget, and its position is relative
  // to it.
  auto* label = f.widget<QLabel>(f.on_panel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(label->parentWidget(), panel);
  EXPECT_EQ(label->pos(), QPoint(88, 32));
  EXPECT_EQ(label->toolTip(), "indice du panneau");

  // Inside the panel the window's colour, outside it the picture.
  const QImage image = w->client()->grab().toImage();
  const QColor window_colour = panel->palette().color(QPalette::Window);
  // Point (60, 120) lies inside the panel and shows the window colour, while (3, 3) lies outside
  // it and shows the picture.
  EXPECT_EQ(image.pixelColor(60, 120), window_colour);
  EXPECT_NE(image.pixelColor(3, 3), window_colour);
}

TEST(qt_progress_bar, shows_the_position_from_0_to_100_without_text) {
  qt_forms f;
  auto* p = f.widget<QProgressBar>(f.bar);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->minimum(), 0);
  EXPECT_EQ(p->maximum(), 100);
  EXPECT_FALSE(p->isTextVisible());
  // Position values pass straight through to the bar within its 0 to 100 range.
  f.bar.set_position(42);
  EXPECT_EQ(p->value(), 42);
  f.bar.set_position(100);
  EXPECT_EQ(p->value(), 100);
}

TEST(qt_menu, shows_drop_downs_commands_and_separators_and_runs_the_chosen_item) {
  qt_forms f;
  QMenuBar* bar = f.window(f.main)->menu_bar();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> entries = bar->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), "&Fichier");
  ASSERT_NE(entries[0]->menu(), nullptr);
  EXPECT_EQ(entries[1]->text(), "&A propos");
  EXPECT_EQ(entries[1]->menu(), nullptr);  // a command on the bar itself

  const QList<QAction*> items = entries[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Ouvrir");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Quitter");

  // The log names the items by their control names, Menu_Quit and Apropos, not by their captions.
  items[2]->trigger();
  entries[1]->trigger();
  EXPECT_EQ(f.log, (strings{"menu Menu_Quit", "menu Apropos"}));
}

}  // namespace
}  // namespace velsaro::testing
