// Quilm: starts the windowed program. It takes no arguments and ends with exit code 0 on every
// way out; without a display it says so in one line and ends with exit code 1.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "app/display_check.h"
#include "ui/qt/qt_host.h"
#include "velsaro/version.h"
#include "windows/program.h"

int main(int argc, char** argv) {
  if (const auto missing = velsaro::app::missing_display_message()) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  std::unique_ptr<QApplication> qt_app;
  {
    const velsaro::app::display_start_guard guard;
    qt_app = std::make_unique<QApplication>(argc, argv);
  }
  // The windows keep their own captions: no application display name is appended to them.
  QApplication::setApplicationName(QStringLiteral(VELSARO_PROGRAM_NAME));
  QApplication::setApplicationVersion(QStringLiteral(VELSARO_VERSION));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velsaro/icon")));
  // Qt's own texts (file dialog, buttons) in French when the translation is installed.
  QTranslator qt_texts;
  if (qt_texts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_texts);
  }

  ui::qt::qt_host host;
  velsaro::program prog(host);
  return prog.app.run();
}
