#pragma once
// The peer of a one-line edit or password entry: a QLineEdit whose typing goes to the core as
// the field's whole new text, and which takes a dropped local file when its edit accepts drops.

#include <QLineEdit>

#include "ui/peer.h"

class QMimeData;

namespace ui {
class edit;
}

namespace ui::qt {

class qt_host;

// The one local file a drop carries, or an empty string when the drop is anything else
// (several files, a remote address, plain text).
QString single_local_file(const QMimeData* data);

class edit_peer : public QLineEdit, public peer {
 public:
  edit_peer(qt_host& host, edit& e, QWidget* parent);
  void sync() override;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  bool takes(const QMimeData* data) const;

  qt_host& host_;
  edit& edit_;
};

}  // namespace ui::qt
