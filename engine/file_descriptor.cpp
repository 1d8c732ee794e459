#include "engine/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io_failure.h"

namespace velsaro {

file_descriptor::~file_descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int file_descriptor::close() noexcept {
  if (fd_ < 0) return 0;
  const int fd = fd_;
  fd_ = -1;
  // On Linux the descriptor is gone even when close reports EINTR: never retry it.
  if (::close(fd) != 0 && errno != EINTR) return -1;
  return 0;
}

int open_file(const std::string& name, int flags) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

void throw_io_failure(int err, const std::string& name) {
  throw io_failure(io_code_from_errno(err, name));
}

}  // namespace velsaro
