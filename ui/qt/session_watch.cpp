/*
 * Reports the end of the session to a callback that runs from the event loop. SIGTERM and SIGHUP
 * only write a byte into a non-blocking pipe; a socket notifier on the read end wakes the loop,
 * and drain_and_report empties the pipe before it calls on_end_ once. The session manager's save
 * request calls on_end_ directly.
 */
#include "ui/qt/session_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <system_error>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace ui::qt {

namespace {

// Shared with the signal handler, which may only read a sig_atomic_t; -1 means no pipe to write
// to.
volatile std::sig_atomic_t wake_fd = -1;

extern "C" void wake_on_signal(int) {
  // write() may change errno, and the interrupted code could be reading it.
  const int saved = errno;
  const char byte = 1;
  if (wake_fd >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(wake_fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

session_watch::session_watch(std::function<void()> on_end) : on_end_(std::move(on_end)) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  wake_fd = write_fd_;
  notifier_ = new QSocketNotifier(read_fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { drain_and_report(); });

  struct sigaction action {};
  action.sa_handler = wake_on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &old_term_);
  ::sigaction(SIGHUP, &action, &old_hup_);

#ifndef QT_NO_SESSIONMANAGER
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { on_end_(); });
#endif
}

session_watch::~session_watch() {
  ::sigaction(SIGTERM, &old_term_, nullptr);
  ::sigaction(SIGHUP, &old_hup_, nullptr);
  // The handlers are restored first and the pipe is closed after, so no handler writes to a closed
  // descriptor; only the watch that set wake_fd clears it.
  if (wake_fd == write_fd_) wake_fd = -1;
  delete notifier_;
  ::close(read_fd_);
  ::close(write_fd_);
}

void session_watch::drain_and_report() {
  char buffer[64];
  while (::read(read_fd_, buffer, sizeof buffer) > 0) {
  }
  on_end_();
}

}  // namespace ui::qt
