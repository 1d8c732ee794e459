// Benchmark reference: the job as a byte-at-a-time design runs it. Every byte of each of the four
// passes costs an end test (the file's length and the position, asked anew), one read and one
// write system call and a progress computation; the working file is copied back between passes
// one byte per call as well. Used only to measure what the block-wise job saves.
//
// usage: velsaro_byte_job SOURCE DESTINATION PASSWORD_FILE   (working file in the current folder)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/cipher.h"
#include "engine/constants.h"
#include "engine/job_state.h"

namespace {

volatile unsigned progress_sink = 0;

[[noreturn]] void die(const char* what) {
  std::perror(what);
  std::exit(1);
}

int open_or_die(const std::string& name, int flags) {
  const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) die(name.c_str());
  return fd;
}

bool at_end(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) die("fstat");
  const off_t here = ::lseek(fd, 0, SEEK_CUR);
  return static_cast<std::uint32_t>(here) >= static_cast<std::uint32_t>(info.st_size);
}

std::uint8_t read_one(int fd) {
  std::uint8_t b;
  if (::read(fd, &b, 1) != 1) die("read");
  return b;
}

void write_one(int fd, std::uint8_t b) {
  if (::write(fd, &b, 1) != 1) die("write");
}

void copy_bytes(const std::string& from_name, const std::string& to_name) {
  const int from = open_or_die(from_name, O_RDONLY);
  const int to = open_or_die(to_name, O_WRONLY | O_CREAT | O_TRUNC);
  while (!at_end(from)) write_one(to, read_one(from));
  ::close(from);
  ::close(to);
}

void run_pass(const std::string& in_name, const std::string& out_name, int pass, std::int64_t size,
              unsigned base) {
  const int in = open_or_die(in_name, O_RDONLY);
  const int out = open_or_die(out_name, O_RDWR | O_CREAT | O_TRUNC);
  const unsigned length = static_cast<std::uint8_t>(velsaro::pass_text.size());
  velsaro::derive_key1(static_cast<std::uint8_t>(pass == 0 ? size % 256 : pass));
  velsaro::derive_key2(velsaro::key1);
  std::uint8_t j = 0;
  std::int64_t k = 0;
  while (!at_end(in)) {
    j = static_cast<std::uint8_t>(j + 1);
    if (j > length) j = 1;
    ++k;
    const std::uint8_t position = pass == 0 ? 5 : static_cast<std::uint8_t>(k % 256);
    write_one(out, velsaro::encode_byte(read_one(in), velsaro::password_byte(j), position));
    progress_sink = base + static_cast<unsigned>(25 * k / size);
  }
  ::close(in);
  ::close(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE DESTINATION PASSWORD_FILE\n", argv[0]);
    return 2;
  }
  std::ifstream password_file(argv[3], std::ios::binary);
  velsaro::pass_text.assign(std::istreambuf_iterator<char>(password_file), {});
  const std::string source = argv[1];
  const std::string destination = argv[2];
  const std::string working(velsaro::F_out_tmp);

  struct stat info {};
  if (::stat(source.c_str(), &info) != 0) die("stat");
  const std::int64_t size = info.st_size;
  run_pass(source, working, 0, size, 0);
  for (int pass = 1; pass <= velsaro::nb_passes; ++pass) {
    run_pass(working, destination, pass, size, 25u * pass);
    if (pass < velsaro::nb_passes) copy_bytes(destination, working);
  }
  return 0;
}
