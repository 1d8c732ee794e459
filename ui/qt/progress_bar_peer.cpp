#include "ui/qt/progress_bar_peer.h"

#include <QSignalBlocker>

#include "ui/controls.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/text.h"

namespace ui::qt {

progress_bar_peer::progress_bar_peer(progress_bar& p, QWidget* parent)
    : QProgressBar(parent), bar_(p) {
  setObjectName(to_qt(p.name()));
  setRange(0, 100);
  setTextVisible(false);
  p.attach(this);
  sync();
}

void progress_bar_peer::sync() {
  const QSignalBlocker blocker(this);
  // setValue() repaints at once when the value changes, also inside a blocking handler.
  setValue(bar_.position());
  sync_control(*this, bar_);
}

}  // namespace ui::qt
