#pragma once
// The peer of a form: a fixed-size top-level window with the menu bar above a client area of the
// form's client size, the controls' widgets on it, and the window's own events forwarded to the
// core (activation, close requests, Enter for the default button).

#include <QWidget>
#include <map>
#include <string>

#include "ui/peer.h"

class QAction;
class QMenuBar;

namespace ui {
class control;
class form;
class menu_item;
}  // namespace ui

namespace ui::qt {

class qt_host;

class form_window : public QWidget, public peer {
 public:
  // Builds the window, its menu bar and one widget per control, in creation order.
  form_window(qt_host& host, ui::form& f);
  ~form_window() override;

  ui::form& form() const { return form_; }
  QWidget* client() const { return client_; }
  QMenuBar* menu_bar() const { return menu_bar_; }
  QWidget* widget_of(const control& c) const;
  QAction* action_of(const menu_item& item) const;
  // The control a widget of this window shows; null for other widgets.
  control* control_of(const QWidget* w) const;

  // Detaches every peer of this window from the core: the core no longer reaches the widgets.
  void detach();

  void sync() override;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void build_controls();
  void build_menu();
  void stack_controls();
  void chain_tabs();
  void apply_flags();
  void apply_size();
  void place_first_time();
  qt_host& host_;
  ui::form& form_;
  QWidget* client_;
  QMenuBar* menu_bar_ = nullptr;
  std::map<const control*, QWidget*> widgets_;
  std::map<const menu_item*, QAction*> actions_;
  Qt::WindowFlags flags_;
  std::string icon_;
  bool shown_before_ = false;
};

}  // namespace ui::qt
