// A form's window: size, frame, place, hints, focus, and the window's own events (close
// requests, activation, Enter, the end of the session) on their way to the core.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>

#include "modal_driver.h"
#include "qt_forms.h"

namespace velsaro::testing {
namespace {

using namespace std::chrono_literals;
using strings = std::vector<std::string>;

// Counts the window system's activations of one window.
class activation_counter : public QObject {
 public:
  // Qt drops the filter when the counter is destroyed, so a counter on the stack needs no
  // uninstall.
  explicit activation_counter(QWidget* w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) ++count;
    // Returning false passes the event on, so counting does not change the activation.
    return false;
  }
};

TEST(qt_form_window, keeps_its_client_size_under_the_menu_bar_and_cannot_be_resized) {
  qt_forms f;
  f.second.show();
  ui::qt::form_window* main = f.window(f.main);
  // The menu bar takes its own height above the client area: with a 20-pixel bar, main is 300 x
  // 120 and its client starts at y = 20.
  const int bar = main->menu_bar()->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(main->menu_bar()->geometry(), QRect(0, 0, 300, bar));
  EXPECT_EQ(main->client()->geometry(), QRect(0, bar, 300, 100));
  EXPECT_EQ(main->size(), QSize(300, 100 + bar));

  ui::qt::form_window* second = f.window(f.second);
  // Second has no menu, so its client fills the window from the top.
  EXPECT_EQ(second->menu_bar(), nullptr);
  EXPECT_EQ(second->client()->geometry(), QRect(0, 0, 298, 213));
  // Equal minimum and maximum sizes keep the user from resizing, and the current size must equal
  // both.
  for (const QWidget* w : {static_cast<QWidget*>(main), static_cast<QWidget*>(second)}) {
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize());
  }
}

TEST(qt_form_window, shows_exactly_the_caption_buttons_the_form_declares) {
  struct row {
    const char* what;
    ui::border_style border;
    ui::border_icons icons;
    bool on_top;
    Qt::WindowFlags present;
    Qt::WindowType type;
  };
  // Only these buttons and the stay-on-top flag are compared, so other flags the binding sets do
  // not matter to the rows.
  const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  // In the first row, without a system menu no button is present at all, even though the row asks
  // for minimise.
  const row rows[] = {
      {"no system menu", ui::border_style::single, {false, true, false}, false, {}, Qt::Window},
      {"system menu and minimise",
       ui::border_style::single,
       {true, true, false},
       false,
       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint,
       Qt::Window},
      {"dialog frame, on top",
       ui::border_style::dialog,
       {true, true, false},
       true,
       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint,
       Qt::Dialog},
  };
  qt_forms f;
  f.second.show();
  // The rows are applied in turn to the one shown window, so each row also checks that the
  // previous row's flags are replaced, not added to.
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    f.second.set_border(r.border, r.icons);
    f.second.set_stay_on_top(r.on_top);
    const Qt::WindowFlags flags = f.window(f.second)->windowFlags();
    EXPECT_EQ(flags & (buttons | Qt::WindowStaysOnTopHint), r.present);
    EXPECT_EQ(f.window(f.second)->windowType(), r.type);
    // Qt shows only the requested caption hints when CustomizeWindowHint is set, so the check
    // above holds on screen.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    // Changing the frame of a shown window keeps it shown.
    EXPECT_TRUE(f.window(f.second)->isVisible());
  }
}

TEST(qt_form_window, opens_at_its_designed_or_centred_place_then_stays_where_the_user_left_it) {
  qt_forms f;
  // Main keeps the place it was designed at.
  EXPECT_EQ(f.window(f.main)->pos(), QPoint(363, 308));

  f.second.show();
  ui::qt::form_window* w = f.window(f.second);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Second is centred by its frame, decorations included, on the primary screen.
  EXPECT_EQ(w->frameGeometry().center(), screen.center());

  // Centring applies only at the first showing (screen_center_first), so after the move a hide and
  // show keep the user's place.
  w->move(10, 20);
  f.second.hide();
  f.second.show();
  EXPECT_EQ(w->pos(), QPoint(10, 20));
}

TEST(qt_form_window, shows_every_hint_with_the_parent_fallback) {
  qt_forms f;
  struct row {
    const QWidget* widget;
    const char* hint;
  };
  // The background has its own hint switched off and shows its form's hint. The label on the panel
  // shows the panel's hint. ok has no hint of its own and shows second's.
  const row rows[] = {
      {f.window(f.main)->client(), "indice de la fenêtre"},
      {f.widget<QWidget>(f.background), "indice de la fenêtre"},  // its own hint switched off
      {f.widget<QWidget>(f.go), "Cliquez sur ce bouton pour crypter un fichier."},
      {f.widget<QWidget>(f.on_panel), "indice du panneau"},
      {f.widget<QWidget>(f.ok), "indice de la seconde fenêtre"},
  };
  // The hints are UTF-8 in the source because of the accented letters, hence fromUtf8.
  for (const row& r : rows) EXPECT_EQ(r.widget->toolTip(), QString::fromUtf8(r.hint));
}

TEST(qt_form_window, stacks_pictures_under_labels_under_the_other_controls) {
  qt_forms f;
  const QWidget* client = f.window(f.main)->client();
  // The picture was created last and covers the whole client area.
  EXPECT_EQ(client->childAt(250, 20), f.widget<QWidget>(f.go));
  EXPECT_EQ(client->childAt(10, 45), f.widget<QWidget>(f.status));
  EXPECT_EQ(client->childAt(250, 90), f.widget<QWidget>(f.background));
}

TEST(qt_form_window, focuses_the_first_tab_stop_at_the_first_showing_and_tabs_in_order) {
  qt_forms f;
  f.second.show();
  ui::qt::form_window* w = f.window(f.second);
  // ok has tab 0, so it takes the focus when second first shows.
  EXPECT_EQ(w->focusWidget(), f.widget<QWidget>(f.ok));
  struct step {
    ui::control& from;
    ui::control& to;
  };
  // On the second form the edit was created before the button, which comes first in tab order.
  const step steps[] = {{f.ok, f.dropped}, {f.name, f.go}};
  for (const step& s : steps) {
    QWidget* from = f.widget<QWidget>(s.from);
    // The focus is set explicitly first, so Tab starts from the step's source and not from
    // wherever the focus was.
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(from->window()->focusWidget(), f.widget<QWidget>(s.to));
  }
}

TEST(qt_form_window, a_close_request_runs_the_close_handler_and_hides_the_form) {
  qt_forms f;
  f.second.show();
  f.log.clear();
  ui::qt::form_window* w = f.window(f.second);
  EXPECT_FALSE(w->close());  // the core hides it; Qt does not close it by itself
  // Hiding second hands the activation back to main after the close handler has run.
  EXPECT_EQ(f.log, (strings{"close second", "activate main"}));
  EXPECT_FALSE(f.second.visible());
  EXPECT_FALSE(w->isVisible());

  // Closing main ends the application's loop.
  f.window(f.main)->close();
  EXPECT_TRUE(f.app.loop_ended());
}

TEST(qt_form_window, a_disabled_window_takes_no_click_typing_menu_or_close_request) {
  qt_forms f;
  f.second.show();
  // Both forms are disabled, so neither can take input. Action 1 on main's menu bar is the "&A
  // propos" command, and Return would otherwise press ok as the default button.
  f.second.set_enabled(false);
  f.main.set_enabled(false);
  f.log.clear();
  ui::qt::form_window* w = f.window(f.second);
  EXPECT_FALSE(w->isEnabled());

  QTest::mouseClick(f.widget<QPushButton>(f.ok), Qt::LeftButton);
  QTest::keyClicks(f.widget<QLineEdit>(f.dropped), QStringLiteral("x"));
  QTest::keyClick(w, Qt::Key_Return);
  w->close();
  f.window(f.main)->menu_bar()->actions().at(1)->trigger();

  // No handler ran, second stayed shown and nothing was typed into the edit.
  EXPECT_EQ(f.log, strings{});
  EXPECT_TRUE(f.second.visible());
  EXPECT_EQ(f.dropped.text(), "");
}

TEST(qt_form_window, enter_presses_the_focused_button_else_the_default_button) {
  qt_forms f;
  f.second.show();
  f.log.clear();
  // Return in an edit goes to second's default button, ok.
  QTest::keyClick(f.widget<QLineEdit>(f.dropped), Qt::Key_Return);
  EXPECT_EQ(f.log, strings{"click ok"});

  f.log.clear();
  // A focused button takes Return itself, ahead of any default button.
  f.widget<QWidget>(f.go)->setFocus();
  QTest::keyClick(f.widget<QWidget>(f.go), Qt::Key_Return);
  EXPECT_EQ(f.log, strings{"click go"});
}

TEST(qt_activation, bringing_another_form_forward_activates_it_in_the_core) {
  qt_forms f;
  f.second.show();
  // The window system has followed the core's requests so far; from now on no activation of
  // another window counts as an echo of them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window(f.second); }));
  // From here on, the activation has to reach the core without a settle time.
  f.host.set_settle_time(0ms);
  f.log.clear();
  f.window(f.main)->activateWindow();
  // The core sees the activation asynchronously, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.app.active_form() == &f.main; }));
  EXPECT_EQ(f.log, strings{"activate main"});
}

TEST(qt_activation, the_answers_to_the_cores_own_requests_are_not_taken_as_the_users) {
  // No settle time: only the echo accounting keeps the late answers to the requests of the
  // start-up and of the show from moving the activation back and forth.
  qt_forms f;
  f.host.set_settle_time(0ms);
  activation_counter main_activations(f.window(f.main));
  activation_counter second_activations(f.window(f.second));
  f.second.show();
  f.log.clear();
  // 300 ms gives the window system time to send its late answers to the start-up and show
  // requests.
  QTest::qWait(300);
  EXPECT_EQ(f.app.active_form(), &f.second);
  EXPECT_EQ(QApplication::activeWindow(), f.window(f.second));
  // At most three activations reach either window, and none of them is logged as a handler.
  EXPECT_LE(main_activations.count + second_activations.count, 3);
  EXPECT_EQ(f.log, strings{});
}

TEST(qt_activation, the_window_system_cannot_activate_a_form_the_core_did_not_choose) {
  struct row {
    const char* what;
    bool main_enabled;
    std::chrono::milliseconds settle;
  };
  // The first row makes main refuse activation because it is disabled. The second keeps main
  // enabled but sets an hour's settle time, so any activation right after the core's request falls
  // within it.
  const row rows[] = {
      {"a disabled form", false, 0ms},
      {"another form right after the core's own request", true, std::chrono::hours(1)},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    qt_forms f;
    f.second.show();
    f.main.set_enabled(r.main_enabled);
    ASSERT_EQ(f.app.active_form(), &f.second);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window(f.second); }));
    f.host.set_settle_time(r.settle);
    f.log.clear();

    activation_counter main_activations(f.window(f.main));
    f.window(f.main)->activateWindow();
    // The test first waits until the window system has really activated main, then checks that the
    // core takes second back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main_activations.count > 0; }));
    // The windows follow the core again.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window(f.second); }));
    EXPECT_EQ(f.app.active_form(), &f.second);
    EXPECT_EQ(f.log, strings{});
  }
}

TEST(qt_session_end, a_termination_signal_runs_the_ordinary_ending_without_close_handlers) {
  // Each signal gets a fresh qt_forms, so the two runs share no state.
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    qt_forms f;
    f.second.show();
    f.log.clear();
    // The signal ends the session without a close handler, so the log stays empty.
    std::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.app.ended(); }));
    EXPECT_EQ(f.app.exit_code(), 0);
    EXPECT_EQ(f.log, strings{});
    // window() gives null once the host's windows are destroyed.
    EXPECT_EQ(f.window(f.main), nullptr);  // the windows are gone
  }
}

TEST(qt_session_end, inside_a_message_box_it_leaves_the_box_and_the_loop_with_exit_code_0) {
  qt_forms f;
  modal_driver driver;
  // The driver's callback runs while the box is shown, so the signal arrives inside the box's own
  // loop.
  driver.then([](QWidget&) { std::raise(SIGTERM); });
  // The single shot posts the box after run() has started its loop.
  QTimer::singleShot(0, [&] { f.app.dispatch([&] { f.app.message_box("Encodage OK!"); }); });
  EXPECT_EQ(f.app.run(), 0);
  EXPECT_TRUE(f.app.ended());
  // No modal widget is left behind after the run.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace velsaro::testing
