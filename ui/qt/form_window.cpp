#include "ui/qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/qt/button_peer.h"
#include "ui/qt/edit_peer.h"
#include "ui/qt/label_peer.h"
#include "ui/qt/menu_item_peer.h"
#include "ui/qt/panel_peer.h"
#include "ui/qt/picture_peer.h"
#include "ui/qt/progress_bar_peer.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/text.h"

namespace ui::qt {

namespace {

// Stacking layer of a control among its siblings: pictures and labels are painted on their
// parent, under every control that is a window of its own; a label over a picture shows.
int layer_of(const control& c) {
  if (dynamic_cast<const picture*>(&c) != nullptr) return 0;
  if (dynamic_cast<const label*>(&c) != nullptr) return 1;
  return 2;
}

QWidget* make_widget(qt_host& host, control& c, QWidget* parent) {
  if (auto* b = dynamic_cast<button*>(&c)) return new button_peer(host, *b, parent);
  if (auto* e = dynamic_cast<edit*>(&c)) return new edit_peer(host, *e, parent);
  if (auto* l = dynamic_cast<label*>(&c)) return new label_peer(*l, parent);
  if (auto* p = dynamic_cast<picture*>(&c)) return new picture_peer(*p, parent);
  if (auto* p = dynamic_cast<panel*>(&c)) return new panel_peer(*p, parent);
  if (auto* p = dynamic_cast<progress_bar*>(&c)) return new progress_bar_peer(*p, parent);
  // A kind of control this binding does not know: an empty place holder at its rect.
  auto* w = new QWidget(parent);
  const rect r = c.bounds();
  w->setGeometry(r.left, r.top, r.width, r.height);
  return w;
}

}  // namespace

form_window::form_window(qt_host& host, ui::form& f)
    : QWidget(nullptr), host_(host), form_(f), client_(new QWidget(this)) {
  setObjectName(to_qt(f.name()));
  client_->setObjectName(QStringLiteral("client"));
  // The core decides which form is active and asks for it (qt_host::activate).
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (f.menu() != nullptr) build_menu();
  build_controls();
  stack_controls();
  chain_tabs();
  f.attach(this);
  sync();
}

form_window::~form_window() = default;

void form_window::build_menu() {
  menu_bar_ = new QMenuBar(this);
  menu_bar_->setObjectName(to_qt(form_.menu()->name()));
  // Always inside the window, above the client area, also under a desktop with a global menu.
  menu_bar_->setNativeMenuBar(false);
  for (menu_item_peer* p : fill_menu_bar(host_, *menu_bar_, *form_.menu())) {
    actions_[&p->item()] = p->action();
  }
}

void form_window::build_controls() {
  for (control* c : form_.controls()) {
    QWidget* parent = client_;
    if (c->parent() != nullptr) {
      const auto found = widgets_.find(c->parent());
      if (found != widgets_.end()) parent = found->second;
    }
    widgets_[c] = make_widget(host_, *c, parent);
  }
}

void form_window::stack_controls() {
  for (int layer = 0; layer <= 2; ++layer) {
    for (control* c : form_.controls()) {
      if (layer_of(*c) == layer) widgets_.at(c)->raise();
    }
  }
}

void form_window::chain_tabs() {
  std::vector<control*> stops;
  for (control* c : form_.controls()) {
    if (c->tab_stop()) stops.push_back(c);
  }
  std::stable_sort(stops.begin(), stops.end(), [](const control* a, const control* b) {
    return a->tab_order() < b->tab_order();
  });
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(widgets_.at(stops[i - 1]), widgets_.at(stops[i]));
  }
}

QWidget* form_window::widget_of(const control& c) const {
  const auto found = widgets_.find(&c);
  return found == widgets_.end() ? nullptr : found->second;
}

QAction* form_window::action_of(const menu_item& item) const {
  const auto found = actions_.find(&item);
  return found == actions_.end() ? nullptr : found->second;
}

control* form_window::control_of(const QWidget* w) const {
  for (const auto& [c, widget] : widgets_) {
    if (widget == w) return const_cast<control*>(c);
  }
  return nullptr;
}

void form_window::detach() {
  form_.attach(nullptr);
  for (const auto& [c, widget] : widgets_) const_cast<control*>(c)->attach(nullptr);
  for (const auto& [item, action] : actions_) const_cast<menu_item*>(item)->attach(nullptr);
}

void form_window::apply_flags() {
  // A dialog frame is a dialog for the window manager too: most of them then offer no
  // minimise or maximise button whatever the other hints say.
  const Qt::WindowFlags type = form_.border() == border_style::dialog ? Qt::Dialog : Qt::Window;
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  const border_icons icons = form_.icons();
  // Without a system menu the window has no caption button at all; a dialog frame has the
  // close button only.
  if (icons.system_menu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.border() == border_style::single) {
      if (icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
      if (icons.maximize) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (form_.stay_on_top()) flags |= Qt::WindowStaysOnTopHint;
  if (flags == flags_) return;
  const bool was_visible = isVisible();
  setWindowFlags(flags);  // hides the window
  flags_ = flags;
  if (was_visible) show();
}

void form_window::apply_size() {
  const int width = form_.client_width();
  const int height = form_.client_height();
  int bar_height = 0;
  if (menu_bar_ != nullptr) {
    bar_height = std::max(menu_bar_->sizeHint().height(), menu_bar_->heightForWidth(width));
    menu_bar_->setGeometry(0, 0, width, bar_height);
  }
  client_->setGeometry(0, bar_height, width, height);
  setFixedSize(width, bar_height + height);
}

void form_window::place_first_time() {
  if (form_.position() == form_position::designed) {
    move(form_.left(), form_.top());
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize size = frameGeometry().size();
  // Centred, but never starting left of or above the screen's top left corner.
  move(std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
       std::max(area.top(), area.top() + (area.height() - size.height()) / 2));
}

void form_window::sync() {
  const QSignalBlocker blocker(this);
  setWindowTitle(to_qt(form_.caption()));
  apply_flags();
  apply_size();
  client_->setToolTip(to_qt(form_.hint()));
  if (form_.icon() != icon_) {
    icon_ = form_.icon();
    setWindowIcon(icon_.empty() ? QIcon() : QIcon(resource_path(icon_)));
  }
  setEnabled(form_.enabled());
  if (form_.visible() == isVisible()) return;
  if (!form_.visible()) {
    hide();
    return;
  }
  const bool first = !shown_before_;
  if (first) place_first_time();
  show();
  shown_before_ = true;
  // The frame is known once shown (where the window system tells it at once): centre it whole.
  if (first && form_.position() == form_position::screen_center_first) place_first_time();
  if (first) {
    if (control* c = form_.initial_focus()) {
      if (QWidget* w = widget_of(*c)) w->setFocus(Qt::OtherFocusReason);
    }
  }
}

bool form_window::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) host_.platform_activated(form_);
  return QWidget::event(e);
}

void form_window::closeEvent(QCloseEvent* e) {
  // The core runs the close handler and hides the form through sync().
  e->ignore();
  host_.forward([this] { form_.app().user_close(form_); });
}

void form_window::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Enter presses the focused button, else the window's default button.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused != nullptr && focused->isEnabled() && focused->isVisible()) {
      focused->click();
      e->accept();
      return;
    }
    for (control* c : form_.controls()) {
      auto* b = dynamic_cast<button*>(c);
      if (b != nullptr && b->is_default() && b->showing()) {
        host_.forward([this, b] { form_.app().user_click(*b); });
        e->accept();
        return;
      }
    }
  }
  QWidget::keyPressEvent(e);
}

}  // namespace ui::qt
