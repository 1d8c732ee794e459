#pragma once
// The peer of a picture: a QLabel showing an image of the program's embedded resources
// (":/velsaro/<name>"), unscaled, centred or from the top left corner. A missing image shows
// nothing.

#include <QLabel>

#include "ui/peer.h"

namespace ui {
class picture;
}

namespace ui::qt {

// The resource path of an embedded image or icon.
QString resource_path(const std::string& name);

class picture_peer : public QLabel, public peer {
 public:
  picture_peer(ui::picture& p, QWidget* parent);
  void sync() override;

 protected:
  // Drawn as it is also on a disabled window: a picture is no control the user acts on.
  void paintEvent(QPaintEvent* e) override;

 private:
  ui::picture& picture_;
};

}  // namespace ui::qt
