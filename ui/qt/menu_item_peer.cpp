/*
 * Builds a form's menu bar from the core menu. fill_menu_bar creates a QAction for each item that
 * is not a separator and wraps it in a menu_item_peer, which sends a triggered action through the
 * host to the application's user_menu and copies the caption onto the action.
 */
#include "ui/qt/menu_item_peer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/application.h"
#include "ui/menu.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/text.h"

namespace ui::qt {

menu_item_peer::menu_item_peer(qt_host& host, menu_item& item, QAction* action)
    : QObject(action), host_(host), item_(item), action_(action) {
  action->setObjectName(to_qt(item.name()));
  connect(action, &QAction::triggered, this,
          [this] { host_.forward([this] { host_.app()->user_menu(item_); }); });
  item.attach(this);
  sync();
}

void menu_item_peer::sync() {
  // The caption keeps its "&" mnemonic marks: Qt reads them the same way.
  action_->setText(to_qt(item_.caption()));
}

std::vector<menu_item_peer*> fill_menu_bar(qt_host& host, QMenuBar& bar, const main_menu& menu) {
  std::vector<menu_item_peer*> peers;
  for (menu_item* entry : menu.entries()) {
    if (entry->is_separator()) {
      bar.addSeparator();
    } else if (entry->items().empty()) {
      // A command entry becomes an action on the bar itself, while a separator entry gets no peer.
      peers.push_back(new menu_item_peer(host, *entry, bar.addAction(to_qt(entry->caption()))));
    } else {
      QMenu* drop_down = bar.addMenu(to_qt(entry->caption()));
      drop_down->setObjectName(to_qt(entry->name()));
      for (menu_item* item : entry->items()) {
        if (item->is_separator()) {
          drop_down->addSeparator();
        } else {
          peers.push_back(
              new menu_item_peer(host, *item, drop_down->addAction(to_qt(item->caption()))));
        }
      }
    }
  }
  return peers;
}

}  // namespace ui::qt
