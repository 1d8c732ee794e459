/*
 * Shows a core panel as a QFrame filled with the window colour: the constructor attaches it to the
 * panel, sync() copies the panel's state with signals blocked and asks for a repaint, and
 * paintEvent draws the outer and then the inner bevel.
 */
#include "ui/qt/panel_peer.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QSignalBlocker>

#include "ui/controls.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/text.h"

namespace ui::qt {

panel_peer::panel_peer(panel& p, QWidget* parent) : QFrame(parent), panel_(p) {
  setObjectName(to_qt(p.name()));
  setFrameShape(QFrame::NoFrame);
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
  p.attach(this);
  sync();
}

void panel_peer::sync() {
  const QSignalBlocker blocker(this);
  sync_control(*this, panel_);
  update();
}

void panel_peer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect area = rect();
  // Outer bevel on the edge, inner bevel one pixel inside it.
  for (const bevel b : {panel_.outer(), panel_.inner()}) {
    if (b != bevel::none) {
      qDrawShadePanel(&painter, area, palette(), b == bevel::lowered, 1);
    }
    // The rectangle shrinks by one pixel even after a none bevel, so the inner bevel always keeps
    // its place.
    area.adjust(1, 1, -1, -1);
  }
}

}  // namespace ui::qt
