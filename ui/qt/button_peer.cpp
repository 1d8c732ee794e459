/*
 * Shows a core button as a Qt push button. Clicks go through the host to the application's
 * user_click, and sync copies the caption, the default state and the common control state back
 * onto the widget.
 */
#include "ui/qt/button_peer.h"

#include <QSignalBlocker>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/text.h"

namespace ui::qt {

button_peer::button_peer(qt_host& host, button& b, QWidget* parent)
    : QPushButton(parent), host_(host), button_(b) {
  setObjectName(to_qt(b.name()));
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this,
          [this] { host_.forward([this] { button_.owner().app().user_click(button_); }); });
  b.attach(this);
  sync();
}

void button_peer::sync() {
  // Signals are blocked while the state is rewritten, so sync emits nothing back to the core.
  const QSignalBlocker blocker(this);
  setText(to_qt(button_.caption()));
  // Drawn as the default button; Enter reaches it through its window (see form_window).
  setDefault(button_.is_default());
  sync_control(*this, button_);
}

}  // namespace ui::qt
