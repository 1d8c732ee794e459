#pragma once
// A file descriptor that closes itself, and the two helpers every file operation shares.

#include <cstddef>
#include <cstdint>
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
  // Gives the descriptor up without closing it.
  int release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// open(2) with O_CLOEXEC and mode 0666 for new files, retried when a signal interrupts it.
int open_file(const std::string& name, int flags);

// Opens `name` for writing (read and write when `readable`), creating it when missing and
// emptying it when it holds bytes; returns the descriptor, or -1 with errno set. An empty file is
// left as it is rather than truncated: some file systems take a truncation to length 0 as the
// sign of a file being replaced and flush it to disk when it is closed.
int create_file(const std::string& name, bool readable);

// Reads up to `count` bytes, fewer only at the end of the file; returns how many were read.
// A failed read throws the io_failure for `name`.
std::size_t read_fully(int fd, std::uint8_t* data, std::size_t count, const std::string& name);

// Writes all `count` bytes. A failed write throws the io_failure for `name`; a write that stores
// nothing is a full disk.
void write_fully(int fd, const std::uint8_t* data, std::size_t count, const std::string& name);

// Throws the io_failure for an errno value from an operation on `name`.
[[noreturn]] void throw_io_failure(int err, const std::string& name);

}  // namespace velsaro
