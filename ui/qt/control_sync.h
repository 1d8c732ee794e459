#pragma once
// What every control's widget shows of its control: place, visibility, enabled state, hint and
// whether the Tab key stops on it.

class QWidget;

namespace ui {
class control;
}

namespace ui::qt {

// Reads the common state of c into w. With keep_size the widget keeps its current size (labels
// whose size follows their text).
void sync_control(QWidget& w, const control& c, bool keep_size = false);

}  // namespace ui::qt
