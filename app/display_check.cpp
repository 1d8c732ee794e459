/*
 * Checks, before Qt starts, whether a display is set up, and holds back every Qt message while the
 * QApplication is being built, so that a failed connection to the window system becomes one French
 * line instead of Qt's own fatal output. The guard's constructor installs hold_message, which
 * queues messages in a heap vector that file-scope pointers share. The destructor restores the
 * previous handler and replays the queue through qDebug, qInfo, qWarning or qCritical. A fatal
 * message ends the process at once, so the held messages are then never shown.
 */
#include "app/display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace velsaro::app {

namespace {

// Qt platforms that show nothing on a screen and need no display server.
constexpr std::array<std::string_view, 6> headless_platforms = {
    "offscreen", "minimal", "minimalegl", "vnc", "linuxfb", "eglfs"};

bool set(const char* variable) {
  return !qEnvironmentVariableIsEmpty(variable);
}

bool headless_platform() {
  // "offscreen", "offscreen:option=..." or a list "offscreen;xcb": the first one is tried first.
  const QByteArray requested = qgetenv("QT_QPA_PLATFORM").split(';').front().split(':').front();
  const std::string_view name(requested.constData(), static_cast<std::size_t>(requested.size()));
  // Only the first entry is compared: "vnc;xcb" gives "vnc" and counts as headless, while
  // "xcb;offscreen" gives "xcb" and does not.
  for (std::string_view headless : headless_platforms) {
    if (name == headless) return true;
  }
  return false;
}

struct held_message {
  QtMsgType type;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<held_message>* held = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) {
      std::fprintf(stderr, "Quilm : impossible d'ouvrir l'affichage graphique %s.\n",
                   display.constData());
    } else {
      std::fputs("Quilm : impossible d'ouvrir l'affichage graphique.\n", stderr);
    }
    // _Exit runs no destructors or atexit handlers, so Qt's own handling of the fatal message
    // never runs. The exit code 1 matches the one main returns when no display is configured.
    std::_Exit(1);
  }
  if (held != nullptr) held->push_back({type, text});
}

}  // namespace

std::optional<std::string> missing_display_message() {
  // An empty variable counts as unset, and WAYLAND_DISPLAY alone is enough.
  if (headless_platform() || set("DISPLAY") || set("WAYLAND_DISPLAY")) return std::nullopt;
  return "Quilm : aucun affichage graphique disponible (DISPLAY n'est pas défini).";
}

display_start_guard::display_start_guard() {
  held = new std::vector<held_message>;
  previous_handler = qInstallMessageHandler(hold_message);
}

display_start_guard::~display_start_guard() {
  // The previous handler is restored first, so the replayed calls go to Qt's usual output rather
  // than back into the queue.
  qInstallMessageHandler(previous_handler);
  // The messages are moved out so the shared vector can be freed and held cleared before the
  // replay.
  std::vector<held_message> messages = std::move(*held);
  delete held;
  held = nullptr;
  for (const held_message& m : messages) {
    const QByteArray text = m.text.toLocal8Bit();
    switch (m.type) {
      case QtDebugMsg:
        qDebug("%s", text.constData());
        break;
      case QtInfoMsg:
        qInfo("%s", text.constData());
        break;
      case QtWarningMsg:
        qWarning("%s", text.constData());
        break;
      // QtCriticalMsg lands here; a QtFatalMsg is never queued because hold_message exits first.
      default:
        qCritical("%s", text.constData());
        break;
    }
  }
}

}  // namespace velsaro::app
