/*
 * Turns errno values and the program's own codes into the French messages that io_failure carries,
 * and adds the final stop that the error display shows.
 */
#include "engine/io_failure.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace velsaro {

std::string io_text(int code) {
  switch (code) {
    case io_file_not_found:
      return "Fichier introuvable";
    case io_path_not_found:
      return "Nom de fichier incorrect";
    case io_too_many_open:
      return "Trop de fichiers ouverts";
    case io_access_denied:
      return "Accès au fichier refusé";
    case io_read_past_end:
      return "Lecture au delà de la fin de fichier";
    case io_disk_full:
      return "Disque plein";
    default:
      return "Erreur E/S " + std::to_string(code);
  }
}

io_failure::io_failure(int code) : std::runtime_error(io_text(code)), code_(code) {}

namespace {

// True when the folder that would hold `path` exists.
bool folder_exists(std::string_view path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare name has an empty parent, so the current directory is checked.
  if (folder.empty()) folder = ".";
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int io_code_from_errno(int err, std::string_view path) {
  switch (err) {
    case ENOENT:
      return folder_exists(path) ? io_file_not_found : io_path_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
      return io_path_not_found;
    case EMFILE:
    case ENFILE:
      return io_too_many_open;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EBADF:
      return io_access_denied;
    default:
      // Any other errno value becomes the code itself, so io_text shows it as "Erreur E/S"
      // followed by the number.
      return err;
  }
}

std::string error_display_text(std::string_view text) {
  std::string shown(text);
  // The cast makes UTF-8 bytes count as after '.'; "Disque plein" gets a '.', while "erreur
  // d'entrée !" does not, since '!' comes before '.'.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace velsaro
