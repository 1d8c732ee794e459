#pragma once
// The peer of a progress bar: a QProgressBar from 0 to 100 without text.

#include <QProgressBar>

#include "ui/peer.h"

namespace ui {
class progress_bar;
}

namespace ui::qt {

class progress_bar_peer : public QProgressBar, public peer {
 public:
  progress_bar_peer(progress_bar& p, QWidget* parent);
  void sync() override;

 private:
  progress_bar& bar_;
};

}  // namespace ui::qt
