/*
 * Drives the modal windows opened by the code under test, using two timers that the constructor
 * starts. A repeating 10 ms poll hands the active, visible modal widget the oldest queued answer.
 * A single-shot 15 s watchdog closes every modal widget still active and records a failure. Each
 * modal window gets at most one answer, tracked through guarded pointers, and the destructor fails
 * the test if answers remain; timers fire only while an event loop runs, such as the one a modal
 * window runs while open.
 */
#include "modal_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <algorithm>

namespace velsaro::testing {

namespace {
constexpr int poll_ms = 10;
constexpr int watchdog_ms = 15000;
}  // namespace

modal_driver::modal_driver() {
  // The poll fires inside the nested event loop of each modal window, which is how an answer
  // reaches a window while the call that opened it is still blocked.
  QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
  poll_.start(poll_ms);
  watchdog_.setSingleShot(true);
  QObject::connect(&watchdog_, &QTimer::timeout, [this] { give_up(); });
  watchdog_.start(watchdog_ms);
}

modal_driver::~modal_driver() {
  poll_.stop();
  watchdog_.stop();
  // Any answer still queued means a modal window the test expected never opened.
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " modal window(s) expected but never opened";
}

void modal_driver::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  // With no visible modal or no queued answer the tick does nothing, and the next tick tries
  // again.
  if (modal == nullptr || !modal->isVisible() || answers_.empty()) return;
  // A window already answered can stay active until its answer's queued accept runs, so skipping
  // it keeps the next answer for the next window; a destroyed window's guarded pointer turns null
  // and never matches.
  const bool seen = std::any_of(answered_.begin(), answered_.end(),
                                [&](const QPointer<QWidget>& w) { return w == modal; });
  if (seen) return;
  answered_.emplace_back(modal);
  // The answer is taken off the queue before it runs, so a nested window opened because of it
  // receives the following answer on a later tick.
  const answer a = std::move(answers_.front());
  answers_.pop_front();
  a(*modal);
}

void modal_driver::give_up() {
  bool closed = false;
  // Repeats until no modal widget is active, closing nested windows from the innermost outwards.
  while (QWidget* modal = QApplication::activeModalWidget()) {
    closed = true;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    // Hiding forces out a window that reject or close left active; without this, the loop would
    // never end.
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
  if (closed) ADD_FAILURE() << "a modal window was left open: closed by the watchdog";
}

void accept_later(QWidget& dialog) {
  // The accept is queued, so it runs only after the answer returns; a box opened by the accept is
  // then answered by a later poll. The widget must be a QDialog.
  QMetaObject::invokeMethod(static_cast<QDialog*>(&dialog), &QDialog::accept, Qt::QueuedConnection);
}

}  // namespace velsaro::testing
