#pragma once
// The binding's side of an element of the layer. The core tells its peer when the element's
// state changed; the peer reads the state back and shows it.

#include <utility>

namespace ui {

class peer;

// Stores `value` in `field` and, when that changes it, tells the peer (if any).
template <class T, class V>
void store_and_sync(T& field, V&& value, peer* p);

class peer {
 public:
  virtual ~peer() = default;
  // Some property of the element changed: read the state back and show it.
  virtual void sync() = 0;
  // Paint at once, even while a handler blocks the event loop (labels written by a job).
  virtual void repaint() {}
};

template <class T, class V>
void store_and_sync(T& field, V&& value, peer* p) {
  if (field == value) return;
  field = std::forward<V>(value);
  if (p != nullptr) p->sync();
}

}  // namespace ui
