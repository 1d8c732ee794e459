#pragma once
// The peer of a menu item: the QAction that shows it on the menu bar or in a drop-down, whose
// choice goes to the core.

#include <QObject>
#include <vector>

#include "ui/peer.h"

class QAction;
class QMenuBar;

namespace ui {
class main_menu;
class menu_item;
}  // namespace ui

namespace ui::qt {

class qt_host;

class menu_item_peer : public QObject, public peer {
 public:
  // Becomes a child of the action; the action's choice runs the item through the application.
  menu_item_peer(qt_host& host, menu_item& item, QAction* action);
  QAction* action() const { return action_; }
  menu_item& item() const { return item_; }
  void sync() override;

 private:
  qt_host& host_;
  menu_item& item_;
  QAction* action_;
};

// Fills the bar: an entry with items opens a drop-down, an entry without items is a command on
// the bar itself; "-" items are separators. Returns the peers made, one per item with an action.
std::vector<menu_item_peer*> fill_menu_bar(qt_host& host, QMenuBar& bar, const main_menu& menu);

}  // namespace ui::qt
