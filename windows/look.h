#pragma once
// The look that every window shares: the background picture's hint and white labels.

#include <string>

#include "ui/controls.h"
#include "velsaro/version.h"

namespace velsaro {

// Every window's own hint, shown over every part that has none of its own.
inline std::string shared_hint() {
  return std::string("Retrouvez ces fonds d'écrans sur ") + VELSARO_PICTURES_PAGE;
}

// A label drawn in white on a transparent background, keeping its designed size.
inline void make_white_label(ui::label& l, ui::alignment a = ui::alignment::left) {
  l.set_white(true);
  l.set_transparent(true);
  l.set_auto_size(false);
  l.set_align(a);
}

}  // namespace velsaro
