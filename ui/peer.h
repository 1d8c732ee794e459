#pragma once
// The binding's side of an element of the layer. The core tells its peer when the element's
// state changed; the peer reads the state back and shows it.

namespace ui {

class peer {
 public:
  virtual ~peer() = default;
  // Some property of the element changed: read the state back and show it.
  virtual void sync() = 0;
  // Paint at once, even while a handler blocks the event loop (labels written by a job).
  virtual void repaint() {}
};

}  // namespace ui
