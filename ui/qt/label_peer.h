#pragma once
// The peer of a label: a QLabel in white or the window's text colour, transparent or filled,
// aligned, of fixed size or sized to its text, and painted at once when the core asks.

#include <QLabel>

#include "ui/peer.h"

namespace ui {
class label;
}

namespace ui::qt {

class label_peer : public QLabel, public peer {
 public:
  label_peer(label& l, QWidget* parent);
  void sync() override;
  // Paints now, also while a handler blocks the event loop.
  void repaint() override;

 private:
  label& label_;
};

}  // namespace ui::qt
