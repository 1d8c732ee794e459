#include "ui/qt/picture_peer.h"

#include <QPixmap>
#include <QSignalBlocker>

#include "ui/controls.h"
#include "ui/qt/control_sync.h"
#include "ui/qt/text.h"

namespace ui::qt {

QString resource_path(const std::string& name) { return QStringLiteral(":/velsaro/") + to_qt(name); }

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

}  // namespace ui::qt
