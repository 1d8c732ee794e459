#pragma once
// An independent model of the .cod format, written straight from its definition and shared by
// the test suites: byte k (counted from 1) of an encrypted file is X[k] + D[k] modulo 256, with
//   D[k] = 4 c[k] + 5 + 3 (k mod 256) + key1[0] + key2[0] + ... + key1[3] + key2[3],
// where, for a password P[1..L] (P[0] = 0) whose bytes average `mean` (integer division):
//   c[k]    = P[(k - 1) mod L + 1]; with L = 255, P[r + 1] for r = (k - 1) mod 256 < 255, else 0;
//   key1[i] = (n + mean) mod 256, n = size mod 256 for pass 0 and n = i for passes 1 to 3;
//   key2[i] = 0 if key1[i] = 0, else (m + P[m]) mod 256 with m = (key1[i] - 1) mod L + 1.
// A job leaves the working file after passes 0 to 2: X[k] + 3 c[k] + 5 + 2 (k mod 256) + the
// keys of those three passes.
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

// The same model on byte strings. `password` holds Windows-1252 bytes, 1 to 255 of them.
// The encrypted (.cod) file for `plain`.
std::string reference_encrypted(const std::string& plain, const std::string& password);
// The working file a job leaves behind after encrypting `plain`.
std::string reference_working(const std::string& plain, const std::string& password);

}  // namespace velsaro::testing
