#pragma once
// An independent model of the .cod format, written straight from its definition: byte k
// (counted from 1) of an encrypted file is X[k] + D[k] modulo 256, with
//   D[k] = 4 c[k] + 5 + 3 (k mod 256) + key1[0] + key2[0] + ... + key1[3] + key2[3].
// It shares nothing with the engine and works one byte at a time.

#include <cstdint>
#include <string>
#include <vector>

namespace velsaro::testing {

class reference_format {
 public:
  // `password`: Windows-1252 bytes, 1 to 255 of them. `size`: the plain file's length.
  reference_format(std::string password, std::uint64_t size);

  // c[k].
  int password_byte_at(std::uint64_t k) const;
  // Term that pass `pass` (0 to 3) adds to byte k.
  int pass_term(int pass, std::uint64_t k) const;
  // D[k], and what passes 0 to 2 add (the working file's offset).
  std::uint8_t offset(std::uint64_t k) const;
  std::uint8_t working_offset(std::uint64_t k) const;
  // key1[i] + key2[i], summed over passes first to last, modulo 256.
  std::uint8_t key_sum(int first, int last) const;

  std::vector<std::uint8_t> encrypt(const std::vector<std::uint8_t>& plain) const;
  std::vector<std::uint8_t> working_after_encode(const std::vector<std::uint8_t>& plain) const;
  std::vector<std::uint8_t> working_after_decode(const std::vector<std::uint8_t>& coded) const;

 private:
  int p(int index) const;  // P[index], P[0] = 0

  std::string password_;
  int length_;
  int key1_[4];
  int key2_[4];
};

}  // namespace velsaro::testing
