/*
 * Implements the two silent tests and the byte channel on raw POSIX descriptors, turning every
 * failing call into io_failure through throw_io_failure with the channel's name. A file_channel
 * owns at most one descriptor, fd_ being -1 when closed, and every operation but is_open and name
 * goes through checked_fd, so a closed channel throws code 103. The free functions act on the two
 * program-wide channels; open_input runs the existence test first, so a missing source ends the
 * program instead of throwing.
 */
#include "engine/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/file_descriptor.h"
#include "engine/io_failure.h"
#include "engine/user_channel.h"

namespace velsaro {

namespace {

void end_on_missing_input(const std::string& name) {
  if (!file_exists(name)) report_error("erreur d'entrée !", true);
}

}  // namespace

bool file_exists(const std::string& name) {
  if (name.empty()) return false;
  // Non-blocking, so that a pipe without a writer cannot hold the test up.
  file_descriptor file(open_file(name, O_RDONLY | O_NONBLOCK));
  if (!file.valid()) return false;
  struct stat info {};
  // A folder opens for reading, so only fstat can reject it; a failed close also counts as absent.
  if (::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  return file.close() == 0;
}

bool can_create(const std::string& name) {
  if (name.empty()) return false;
  // There is no O_TRUNC, so an existing file keeps its bytes, but a missing one is left behind,
  // empty.
  file_descriptor file(open_file(name, O_WRONLY | O_CREAT | O_NONBLOCK));
  return file.valid() && file.close() == 0;
}

file_channel::~file_channel() {
  if (fd_ >= 0) ::close(fd_);
}

void file_channel::open_read(const std::string& name) {
  // The new name is stored only after a successful open, so on failure the channel stays closed.
  if (is_open()) close();
  const int fd = open_file(name, O_RDONLY);
  if (fd < 0) throw_io_failure(errno, name);
  fd_ = fd;
  name_ = name;
}

void file_channel::create(const std::string& name) {
  if (is_open()) close();
  const int fd = create_file(name, true);
  if (fd < 0) throw_io_failure(errno, name);
  fd_ = fd;
  name_ = name;
}

int file_channel::checked_fd() const {
  if (fd_ < 0) throw io_failure(io_channel_not_open);
  return fd_;
}

void file_channel::fail(int err) const {
  throw_io_failure(err, name_);
}

std::uint8_t file_channel::read_byte() {
  std::uint8_t value = 0;
  // read_block returns 0 only at the end of the file, which becomes code 100.
  if (read_block(&value, 1) != 1) throw io_failure(io_read_past_end);
  return value;
}

void file_channel::write_byte(std::uint8_t value) {
  write_block(&value, 1);
}

std::size_t file_channel::read_block(std::uint8_t* data, std::size_t count) {
  return read_fully(checked_fd(), data, count, name_);
}

void file_channel::write_block(const std::uint8_t* data, std::size_t count) {
  write_fully(checked_fd(), data, count, name_);
}

std::int64_t file_channel::size() const {
  struct stat info {};
  if (::fstat(checked_fd(), &info) != 0) fail(errno);
  return info.st_size;
}

std::int64_t file_channel::position() const {
  const off_t here = ::lseek(checked_fd(), 0, SEEK_CUR);
  if (here < 0) fail(errno);
  return here;
}

bool file_channel::at_end() const {
  return position() >= size();
}

void file_channel::seek(std::int64_t position) {
  if (::lseek(checked_fd(), position, SEEK_SET) < 0) fail(errno);
}

void file_channel::close() {
  const int fd = checked_fd();
  // The channel is marked closed before ::close, so it stays closed even when the close throws;
  // EINTR counts as success.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
}

void open_input(const std::string& name) {
  if (input_file.is_open()) input_file.close();
  // The old input is closed first, so after a missing file input_file is not left on it.
  end_on_missing_input(name);
  input_file.open_read(name);
}

void create_output(const std::string& name) {
  output_file.create(name);
}

std::uint8_t read_byte() {
  return input_file.read_byte();
}

void write_byte(std::uint8_t value) {
  output_file.write_byte(value);
}

}  // namespace velsaro
