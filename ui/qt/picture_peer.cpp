/*
 * Shows a core picture as a QLabel: sync() loads the named image from the embedded resources, sets
 * the alignment from centered() and copies the common control state, and paintEvent draws the
 * pixmap itself at its unscaled size.
 */
#include "ui/qt/picture_peer.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>

#include "ui/controls.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/text.h"

namespace ui::qt {

QString resource_path(const std::string& name) {
  return QStringLiteral(":/velsaro/") + to_qt(name);
}

picture_peer::picture_peer(ui::picture& p, QWidget* parent) : QLabel(parent), picture_(p) {
  setObjectName(to_qt(p.name()));
  setScaledContents(false);
  p.attach(this);
  sync();
}

void picture_peer::sync() {
  const QSignalBlocker blocker(this);
  setPixmap(QPixmap(resource_path(picture_.image())));
  setAlignment(picture_.centered() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  sync_control(*this, picture_);
}

void picture_peer::paintEvent(QPaintEvent*) {
  const QPixmap shown = pixmap();
  if (shown.isNull()) return;
  QPainter painter(this);
  // The device-independent size keeps a high-DPI pixmap at its logical size: a 64×64 pixmap with
  // ratio 2 is drawn in 32×32.
  const QSize size = shown.deviceIndependentSize().toSize();
  painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), size, rect()), shown);
}

}  // namespace ui::qt
