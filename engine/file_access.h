#pragma once
// Byte file access: the two silent tests, the program-wide channels input_file and output_file,
// and the copy. Every failing operation but the two tests throws io_failure; a file that must be
// read and fails the existence test ends the program through report_error("erreur d'entrée !").
// Nothing locks a file, and nothing is held back in the program: every byte handed to a write
// is with the operating system when the call returns.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velsaro {

// True when the name is not empty and names a file (not a folder) that opens for reading.
bool file_exists(const std::string& name);
// Opens the named file for writing without cutting it, creating it empty when it is missing,
// and closes it again. False for a folder or a name in a missing folder; shows nothing.
bool can_create(const std::string& name);

// One open file, or none. Positions and sizes are 64-bit.
class file_channel {
 public:
  file_channel() = default;
  file_channel(const file_channel&) = delete;
  file_channel& operator=(const file_channel&) = delete;
  ~file_channel();

  bool is_open() const noexcept { return fd_ >= 0; }
  const std::string& name() const noexcept { return name_; }

  // Closes the channel if open, then opens the file for reading only, at byte 0.
  void open_read(const std::string& name);
  // Closes the channel if open, then creates the file or empties it, for reading and writing.
  void create(const std::string& name);

  // The next byte; code 100 when no byte is left.
  std::uint8_t read_byte();
  // Appends one byte; code 101 when it was not stored.
  void write_byte(std::uint8_t value);
  // Reads up to `count` bytes, fewer only at the end of the file; returns how many were read.
  std::size_t read_block(std::uint8_t* data, std::size_t count);
  // Hands all `count` bytes to the system, retrying short writes; bytes stored before a failure
  // stay in the file.
  void write_block(const std::uint8_t* data, std::size_t count);

  // The file's current length.
  std::int64_t size() const;
  // True when the position is at or beyond the file's current length.
  bool at_end() const;
  std::int64_t position() const;
  // Moves to byte `position`, counted from 0.
  void seek(std::int64_t position);
  // Releases the file; code 103 when the channel is not open.
  void close();

 private:
  int checked_fd() const;
  [[noreturn]] void fail(int err) const;

  int fd_ = -1;
  std::string name_;
};

// The engine's two channels, one of each for the whole program.
inline file_channel input_file;
inline file_channel output_file;

// input_file on `name`, read only; a name that fails file_exists ends the program with
// "erreur d'entrée !".
void open_input(const std::string& name);
// output_file on `name`, created or emptied.
void create_output(const std::string& name);
// Thin operations on the channels.
std::uint8_t read_byte();
void write_byte(std::uint8_t value);

// Rewrites `destination` with the bytes of `source`. A source that fails file_exists ends the
// program with "erreur d'entrée !"; the source is opened before the destination is touched.
// Does not touch input_file or output_file.
void copy_file(const std::string& source, const std::string& destination);

}  // namespace velsaro
