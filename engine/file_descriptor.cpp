/*
 * Wraps POSIX open, read, write and close into the retrying, errno-keeping helpers that
 * file_channel and copy_file build on; file_descriptor closes on destruction unless release hands
 * the descriptor over.
 */
#include "engine/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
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
    // Mode 0666 applies only when O_CREAT creates the file, and the umask reduces it.
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int create_file(const std::string& name, bool readable) {
  file_descriptor file(open_file(name, (readable ? O_RDWR : O_WRONLY) | O_CREAT));
  if (!file.valid()) return -1;
  struct stat info {};
  // An empty file is neither truncated nor failed: result stays 0 from fstat.
  int result = ::fstat(file.get(), &info);
  if (result == 0 && info.st_size != 0) {
    do {
      result = ::ftruncate(file.get(), 0);
    } while (result != 0 && errno == EINTR);
  }
  if (result != 0) {
    // errno is saved because the close could overwrite it before the caller reads it.
    const int err = errno;
    file.close();
    errno = err;
    return -1;
  }
  // release keeps the destructor from closing the descriptor the caller now owns.
  return file.release();
}

void throw_io_failure(int err, const std::string& name) {
  throw io_failure(io_code_from_errno(err, name));
}

std::size_t read_fully(int fd, std::uint8_t* data, std::size_t count, const std::string& name) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd, data + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw_io_failure(errno, name);
    }
    // A zero read is the end of the file, so fewer than count bytes come back only there.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void write_fully(int fd, const std::uint8_t* data, std::size_t count, const std::string& name) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(fd, data + done, count - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw_io_failure(errno, name);
    }
    // A write that stores nothing would loop forever; it is reported as code 101 instead.
    if (put == 0) throw io_failure(io_disk_full);
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace velsaro
