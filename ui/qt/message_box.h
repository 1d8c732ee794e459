#pragma once
// The program's message box: its caption, its text word-wrapped, no icon or the stop icon, one
// OK button that Enter, Esc and the close button press as well; centred on the screen.

#include "ui/host.h"

namespace ui::qt {

// Shows the box modally and returns when the user has closed it.
void show_message_box(const box_message& box);

}  // namespace ui::qt
