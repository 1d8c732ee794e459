#pragma once
// The host that shows the layer with Qt 6 Widgets: one top-level window per form, Qt's message
// box and file dialog, Qt's event loop. The core decides everything (active form, enabled
// states, change events); the windows show its state and forward the user's input to the
// application's user_* entry points.

#include <QElapsedTimer>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "ui/host.h"

class QAction;
class QWidget;

namespace ui {
class application;
class control;
class menu_item;
}  // namespace ui

namespace ui::qt {

class form_window;
class session_watch;

class qt_host : public host {
 public:
  // Needs a QApplication. Sets the layer's font on it and keeps Qt from quitting by itself when
  // the last window is hidden: only the core ends the loop.
  qt_host();
  ~qt_host() override;
  qt_host(const qt_host&) = delete;
  qt_host& operator=(const qt_host&) = delete;

  // host
  void realize(const std::vector<form*>& forms) override;
  void run_loop() override;
  void quit_loop() override;
  void show_box(const box_message& box) override;
  dialog_answer run_dialog(const file_dialog& dialog) override;
  void activate(form* f) override;
  void destroy_all() override;

  // What shows an element; null before realize() and after destroy_all().
  form_window* window_of(const form& f) const;
  QWidget* widget_of(const control& c) const;
  QAction* action_of(const menu_item& item) const;
  application* app() const { return app_; }

  // User input from Qt, run unless the forms are gone. No exception crosses Qt's event loop.
  void forward(const std::function<void()>& input);
  // The window system activated f's window.
  void platform_activated(form& f);

  // Activations reach the program later than the requests that caused them, and after the
  // core's own request, a box or a dialog the window system may activate some window by itself
  // for a moment (a window manager picks the previous window after a hide). Such activations
  // are undone, not taken as the user's: the echo of each request (for up to two seconds), and
  // any activation of another window within the settle time after a request. Tests shorten or
  // lengthen the settle time.
  void set_settle_time(std::chrono::milliseconds t) { settle_time_ = t; }

 private:
  class modal_scope;
  struct echo {
    form* f;
    QElapsedTimer since;
  };
  void request_activation(form* f);
  // Whether this activation of f answers one of our own requests (and forgets that request).
  bool take_echo(const form& f);

  application* app_ = nullptr;
  std::vector<QPointer<form_window>> windows_;
  std::unique_ptr<session_watch> session_;
  bool live_ = false;  // realized and not yet destroyed
  bool quit_requested_ = false;
  bool in_loop_ = false;
  int input_depth_ = 0;       // forward() calls running
  int modal_depth_ = 0;       // boxes and dialogs running
  std::vector<echo> echoes_;  // requests whose activation has not come back yet
  QElapsedTimer since_request_;
  std::chrono::milliseconds settle_time_{400};
  std::chrono::milliseconds echo_expiry_{2000};
};

}  // namespace ui::qt
