#pragma once
// The end of the user's session as the window system reports it: the session manager's request
// to save (QGuiApplication::commitDataRequest), SIGTERM and SIGHUP. The signals are taken
// through a self-pipe and reported from the event loop, never from the signal handler.

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace ui::qt {

class session_watch : public QObject {
 public:
  // on_end runs from the event loop each time the session ends. One watch at a time: the
  // signal handlers of the previous one are restored when this one is destroyed.
  explicit session_watch(std::function<void()> on_end);
  ~session_watch() override;
  session_watch(const session_watch&) = delete;
  session_watch& operator=(const session_watch&) = delete;

 private:
  void drain_and_report();

  std::function<void()> on_end_;
  int read_fd_ = -1;
  int write_fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction old_term_ {};
  struct sigaction old_hup_ {};
};

}  // namespace ui::qt
