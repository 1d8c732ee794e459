#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "engine/file_access.h"
#include "engine/file_descriptor.h"
#include "engine/io_failure.h"
#include "engine/user_channel.h"

namespace velsaro {

namespace {

constexpr std::size_t copy_chunk = 1 << 20;

// Copies through user space, for file pairs the kernel will not copy between.
void copy_by_blocks(int from, const std::string& source, int to, const std::string& destination) {
  std::vector<std::uint8_t> buffer(256 * 1024);
  for (;;) {
    const std::size_t got = read_fully(from, buffer.data(), buffer.size(), source);
    if (got == 0) return;
    write_fully(to, buffer.data(), got, destination);
  }
}

// Copies in the kernel while it agrees to, then through user space.
void copy_all(int from, const std::string& source, int to, const std::string& destination) {
  for (;;) {
    const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, copy_chunk, 0);
    if (moved > 0) continue;
    if (moved == 0) {
      // End of the source, or a file whose length the system does not report (such as those
      // of /proc): let plain reads settle which.
      break;
    }
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
        errno == EBADF) {
      break;
    }
    // The error may come from either side: attribute it to the destination when it is a writing
    // condition, otherwise to the source.
    const int err = errno;
    throw_io_failure(err, err == ENOSPC || err == EFBIG || err == EDQUOT ? destination : source);
  }
  copy_by_blocks(from, source, to, destination);
}

}  // namespace

void copy_file(const std::string& source, const std::string& destination) {
  if (!file_exists(source)) report_error("erreur d'entrée !", true);
  file_descriptor from(open_file(source, O_RDONLY));
  if (!from.valid()) throw_io_failure(errno, source);
  file_descriptor to(create_file(destination, false));
  if (!to.valid()) throw_io_failure(errno, destination);
  copy_all(from.get(), source, to.get(), destination);
  if (from.close() != 0) throw_io_failure(errno, source);
  if (to.close() != 0) throw_io_failure(errno, destination);
}

}  // namespace velsaro
