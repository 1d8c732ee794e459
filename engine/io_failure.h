#pragma once
// The one error that a failed file operation raises: a numeric code with a French text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velsaro {

// Codes of the program's own conditions; codes 2 to 5 are the classic file conditions and any
// other code is the operating system's error number.
enum io_code : int {
  io_file_not_found = 2,     // "Fichier introuvable"
  io_path_not_found = 3,     // "Nom de fichier incorrect"
  io_too_many_open = 4,      // "Trop de fichiers ouverts"
  io_access_denied = 5,      // "Accès au fichier refusé"
  io_read_past_end = 100,    // "Lecture au delà de la fin de fichier"
  io_disk_full = 101,        // "Disque plein"
  io_channel_not_open = 103  // "Erreur E/S 103"
};

// The French text of a code: the table's text, or "Erreur E/S <code>".
std::string io_text(int code);

class io_failure : public std::runtime_error {
 public:
  explicit io_failure(int code);
  int code() const noexcept { return code_; }

 private:
  int code_;
};

// Maps an errno value from an operation on `path` onto an I/O failure code (2 to 5 where the
// condition is one of those, otherwise the errno value itself).
int io_code_from_errno(int err, std::string_view path);

// The text that the general error display shows for an error's text: a "." is appended when the
// text is not empty and its last byte comes after "." in byte order.
std::string error_display_text(std::string_view text);

}  // namespace velsaro
