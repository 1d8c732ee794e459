#pragma once
// The peer of a push button: a QPushButton whose clicks go to the core.

#include <QPushButton>

#include "ui/peer.h"

namespace ui {
class button;
}

namespace ui::qt {

class qt_host;

class button_peer : public QPushButton, public peer {
 public:
  button_peer(qt_host& host, button& b, QWidget* parent);
  void sync() override;

 private:
  qt_host& host_;
  button& button_;
};

}  // namespace ui::qt
