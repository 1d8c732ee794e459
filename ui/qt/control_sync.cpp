#include "ui/qt/control_sync.h"

#include <QWidget>

#include "ui/control.h"
#include "ui/qt/text.h"

namespace ui::qt {

void sync_control(QWidget& w, const control& c, bool keep_size) {
  const rect r = c.bounds();
  if (keep_size) {
    w.move(r.left, r.top);
  } else {
    w.setGeometry(r.left, r.top, r.width, r.height);
  }
  w.setToolTip(to_qt(c.effective_hint()));
  w.setEnabled(c.enabled());
  // Widgets that never take the focus (labels, pictures, panels) stay so; the others are reached
  // by Tab only when they are tab stops, and by a click always.
  if (w.focusPolicy() != Qt::NoFocus) {
    w.setFocusPolicy(c.tab_stop() ? Qt::StrongFocus : Qt::ClickFocus);
  }
  w.setVisible(c.visible());
}

}  // namespace ui::qt
