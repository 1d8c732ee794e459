#pragma once
// A file descriptor that closes itself, and the two helpers every file operation shares.

#include <string>

namespace velsaro {

class file_descriptor {
 public:
  explicit file_descriptor(int fd = -1) noexcept : fd_(fd) {}
  file_descriptor(const file_descriptor&) = delete;
  file_descriptor& operator=(const file_descriptor&) = delete;
  ~file_descriptor();

  bool valid() const noexcept { return fd_ >= 0; }
  int get() const noexcept { return fd_; }
  // Closes now; returns 0, or -1 with errno set. The descriptor is released either way.
  int close() noexcept;

 private:
  int fd_;
};

// open(2) with O_CLOEXEC and mode 0666 for new files, retried when a signal interrupts it.
int open_file(const std::string& name, int flags);

// Throws the io_failure for an errno value from an operation on `name`.
[[noreturn]] void throw_io_failure(int err, const std::string& name);

}  // namespace velsaro
