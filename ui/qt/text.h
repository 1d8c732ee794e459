#pragma once
// Conversions between the layer's UTF-8 strings and Qt's strings, and between file paths as the
// layer keeps them (the file system's bytes) and as Qt shows them.

#include <QFile>
#include <QString>
#include <string>

namespace ui::qt {

inline QString to_qt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string from_qt(const QString& text) {
  return text.toStdString();
}

inline QString path_to_qt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string path_from_qt(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace ui::qt
