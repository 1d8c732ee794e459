/*
 * Writes the tool's messages and its single progress line to standard error with raw write calls.
 * progress returns to the start of the line with '\r' and pads with spaces over any longer
 * previous text, keeping the width shown in shown_columns_. message closes an open progress line
 * first, so a message never lands inside it.
 */
#include "cli/console.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace velsaro::cli {
namespace {

void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // nowhere left to report to
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Columns that UTF-8 text takes: one per character.
std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "été" is 5 bytes but 3
  // columns.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

console::console() : terminal_(::isatty(STDERR_FILENO) == 1) {}

void console::message(std::string_view text) {
  end_progress();
  std::string line = "velsaro: ";
  line += text;
  line += '\n';
  write_all(line);
}

void console::progress(std::string_view text) {
  if (!terminal_) return;
  std::string line = "\r";
  line += text;
  const std::size_t width = columns(text);
  // Example: 10 columns shown, then a 4-column text, so 6 spaces are appended.
  if (width < shown_columns_) line.append(shown_columns_ - width, ' ');
  write_all(line);
  shown_columns_ = width;
  line_open_ = true;
}

void console::end_progress() {
  if (!line_open_) return;
  write_all("\n");
  line_open_ = false;
  shown_columns_ = 0;
}

}  // namespace velsaro::cli
