#pragma once

namespace ui {

// A place in pixels: left and top in the parent's client area (or on the screen, for a form).
struct rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const rect&, const rect&) = default;
};

}  // namespace ui
