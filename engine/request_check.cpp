#include "engine/request_check.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/constants.h"
#include "engine/file_access.h"
#include "engine/user_channel.h"

namespace velsaro {

namespace {

std::string working_file_message() {
  return "Veuillez ne pas utiliser le fichier de travail « " + std::string(F_out_tmp) + " ».";
}

struct file_identity {
  dev_t device;
  ino_t inode;
  bool operator==(const file_identity&) const = default;
};

std::optional<file_identity> identity_of(const std::string& name) {
  struct stat info {};
  if (name.empty() || ::stat(name.c_str(), &info) != 0) return std::nullopt;
  return file_identity{info.st_dev, info.st_ino};
}

// True when two names reach the same existing file (links, "./a" and "a", relative and full).
bool same_existing_file(const std::string& a, const std::string& b) {
  const std::optional<file_identity> first = identity_of(a);
  return first && first == identity_of(b);
}

// True when `name` is the working file of the current directory: the same file when both exist,
// otherwise the same place once both are made absolute and resolved.
bool is_working_file(const std::string& name) {
  if (name.empty()) return false;
  const std::string working(F_out_tmp);
  const std::optional<file_identity> named = identity_of(name);
  const std::optional<file_identity> work = identity_of(working);
  if (named && work) return named == work;
  if (named || work) return false;
  std::error_code error;
  const auto place = std::filesystem::weakly_canonical(std::filesystem::absolute(name), error);
  if (error) return false;
  const auto work_place =
      std::filesystem::weakly_canonical(std::filesystem::absolute(working), error);
  return !error && place == work_place;
}

}  // namespace

bool check_request(const std::string& source, const std::string& destination) {
  bool accepted = true;
  const auto refuse = [&](const std::string& message) {
    accepted = false;
    report_error(message, false);
  };

  if (source.empty()) {
    refuse("Veuillez entrer un nom pour le fichier source.");
  } else if (!file_exists(source)) {
    refuse("Le fichier à crypter n'existe pas !");
  }

  // At most one message about the pair of names: an empty destination, the same file twice, or
  // the working file.
  if (destination.empty()) {
    refuse("Veuillez entrer un nom pour le fichier de destination.");
  } else {
    if (!can_create(destination)) accepted = false;
    if (!source.empty() && (destination == source || same_existing_file(source, destination))) {
      refuse("Veuillez ne pas utiliser le même nom de fichier.");
    } else if (is_working_file(source) || is_working_file(destination)) {
      refuse(working_file_message());
    }
  }
  return accepted;
}

}  // namespace velsaro
