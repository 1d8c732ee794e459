#pragma once
// The peer of a bevelled panel: a frame in the window's own colour (it hides the picture behind
// it) with an outer and an inner bevel; its controls sit on it.

#include <QFrame>

#include "ui/peer.h"

namespace ui {
class panel;
}

namespace ui::qt {

class panel_peer : public QFrame, public peer {
 public:
  panel_peer(panel& p, QWidget* parent);
  void sync() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  panel& panel_;
};

}  // namespace ui::qt
