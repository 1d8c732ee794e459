#include "ui/qt/qt_host.h"

#include <QApplication>
#include <QFont>
#include <algorithm>
#include <exception>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/qt/dialog_runner.h"
#include "ui/qt/form_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/session_watch.h"

namespace ui::qt {

// While a box or a dialog runs, the window system's activations are not the user's; when it
// closes, the windows follow the core's active form again.
class qt_host::modal_scope {
 public:
  explicit modal_scope(qt_host& h) : host_(h) { ++host_.modal_depth_; }
  ~modal_scope() {
    --host_.modal_depth_;
    if (host_.live_ && host_.app_ != nullptr) host_.request_activation(host_.app_->active_form());
  }
  modal_scope(const modal_scope&) = delete;
  modal_scope& operator=(const modal_scope&) = delete;

 private:
  qt_host& host_;
};

qt_host::qt_host() {
  // The windows are laid out for a narrow sans-serif at 8 points: Liberation Sans has the
  // metrics of the classic narrow UI fonts; DejaVu Sans (wider) is the fallback.
  QFont font(QStringLiteral("Liberation Sans"), 8);
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("DejaVu Sans")});
  QApplication::setFont(font);
  QApplication::setQuitOnLastWindowClosed(false);
}

qt_host::~qt_host() {
  live_ = false;
  session_.reset();
  for (const QPointer<form_window>& w : windows_) delete w.data();
}

void qt_host::realize(const std::vector<form*>& forms) {
  if (forms.empty()) return;
  app_ = &forms.front()->app();
  live_ = true;
  for (form* f : forms) windows_.emplace_back(new form_window(*this, *f));

  session_ = std::make_unique<session_watch>([this] { forward([this] { app_->session_end(); }); });
  // The user's focus moves reach the form.
  QObject::connect(qApp, &QApplication::focusChanged, session_.get(),
                   [this](QWidget*, QWidget* now) {
                     if (!live_ || now == nullptr) return;
                     auto* w = dynamic_cast<form_window*>(now->window());
                     if (w == nullptr) return;
                     if (control* c = w->control_of(now))
                       forward([&] { w->form().set_focused(c); });
                   });
}

void qt_host::run_loop() {
  if (quit_requested_) return;
  in_loop_ = true;
  QApplication::exec();
  in_loop_ = false;
}

void qt_host::quit_loop() {
  quit_requested_ = true;
  // Leaves the loop and every box or dialog running inside it. Outside the loop there is
  // nothing to leave, and Qt would refuse every later modal loop.
  if (in_loop_) QApplication::exit(0);
}

void qt_host::show_box(const box_message& box) {
  const modal_scope scope(*this);
  show_message_box(box);
}

dialog_answer qt_host::run_dialog(const file_dialog& dialog) {
  const modal_scope scope(*this);
  return run_file_dialog(dialog);
}

void qt_host::activate(form* f) {
  request_activation(f);
}

void qt_host::request_activation(form* f) {
  since_request_.start();
  form_window* w = f != nullptr ? window_of(*f) : nullptr;
  if (w == nullptr || !w->isVisible()) return;
  // The window system answers later with an activation of w: the echo of this request.
  if (QApplication::activeWindow() != w) {
    echoes_.push_back({f, {}});
    echoes_.back().since.start();
  }
  w->raise();
  w->activateWindow();
}

bool qt_host::take_echo(const form& f) {
  std::erase_if(echoes_, [this](const echo& e) {
    return std::chrono::milliseconds(e.since.elapsed()) > echo_expiry_;
  });
  const auto found =
      std::find_if(echoes_.begin(), echoes_.end(), [&](const echo& e) { return e.f == &f; });
  if (found == echoes_.end()) return false;
  echoes_.erase(found);
  return true;
}

void qt_host::platform_activated(form& f) {
  if (!live_ || app_ == nullptr || modal_depth_ > 0) return;
  const bool echo = take_echo(f);
  form* const active = app_->active_form();
  if (&f == active) return;
  const bool settling = since_request_.isValid() &&
                        std::chrono::milliseconds(since_request_.elapsed()) < settle_time_;
  // An echo of an earlier request, the window system's own move right after a request, or a
  // form that cannot become active: the windows follow the core again.
  if (echo || settling || !f.enabled() || !f.visible()) {
    request_activation(active);
    return;
  }
  forward([&] { app_->user_activate(f); });
  if (live_ && app_->active_form() != &f) request_activation(app_->active_form());
}

void qt_host::forward(const std::function<void()>& input) {
  if (!live_ || app_ == nullptr) return;
  ++input_depth_;
  try {
    input();
  } catch (const std::exception& e) {
    // The core's dispatcher shows a handler's errors; nothing may unwind through Qt.
    qCritical("Velsaro: erreur non traitée : %s", e.what());
  } catch (...) {
    qCritical("Velsaro: erreur non traitée");
  }
  --input_depth_;
}

void qt_host::destroy_all() {
  if (!live_) return;
  live_ = false;
  for (const QPointer<form_window>& w : windows_) {
    if (w.isNull()) continue;
    w->detach();
    w->hide();
  }
  // A window whose own event is being handled goes when its handler has returned.
  const bool inside_qt_event = input_depth_ > 0 || modal_depth_ > 0;
  for (const QPointer<form_window>& w : windows_) {
    if (w.isNull()) continue;
    if (inside_qt_event) {
      w->deleteLater();
    } else {
      delete w.data();
    }
  }
}

form_window* qt_host::window_of(const form& f) const {
  if (!live_) return nullptr;
  for (const QPointer<form_window>& w : windows_) {
    if (!w.isNull() && &w->form() == &f) return w.data();
  }
  return nullptr;
}

QWidget* qt_host::widget_of(const control& c) const {
  form_window* w = window_of(c.owner());
  return w != nullptr ? w->widget_of(c) : nullptr;
}

QAction* qt_host::action_of(const menu_item& item) const {
  if (!live_) return nullptr;
  for (const QPointer<form_window>& w : windows_) {
    if (w.isNull()) continue;
    if (QAction* a = w->action_of(item)) return a;
  }
  return nullptr;
}

}  // namespace ui::qt
