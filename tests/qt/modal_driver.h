#pragma once
// Answers the modal windows that the code under test opens (message boxes, file dialogs), in
// order, from a timer that runs inside their own event loops. A modal window still open when the
// watchdog fires is closed and fails the test, so that a missed answer cannot hang the run; an
// answer left unused fails it too.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

namespace velsaro::testing {

class modal_driver {
 public:
  using answer = std::function<void(QWidget& modal)>;

  modal_driver();
  ~modal_driver();
  modal_driver(const modal_driver&) = delete;
  modal_driver& operator=(const modal_driver&) = delete;

  // The next modal window that opens gets this answer.
  void then(answer a) { answers_.push_back(std::move(a)); }

 private:
  void poll();
  void give_up();

  std::deque<answer> answers_;
  std::vector<QPointer<QWidget>> answered_;
  QTimer poll_;
  QTimer watchdog_;
};

// Presses a dialog's accept later, from the event loop, so that a nested box it opens (the
// overwrite question) can be answered in turn.
void accept_later(QWidget& dialog);

}  // namespace velsaro::testing
