#pragma once
// The offsets that a run of consecutive passes adds to every byte, in closed form and as a
// table over one period, so that a job transforms whole blocks at once.
//
// Pass i adds to byte k (counted from 1) the term c[k] + key1[i] + key2[i] + p, where c[k] is
// the password byte the job's password index picks at position k and p is 5 in pass 0 and
// k modulo 256 in the later passes. Passes commute, so passes first..last add the sum of their
// terms, which repeats with period lcm(L, 256) (256 for a 255-byte password).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velsaro {

// c[k]: the password byte the password index picks at byte k >= 1. For 1 to 254 bytes it runs
// P[1] .. P[L] over and over; for 255 bytes the 8-bit index passes through 0 every 256th byte,
// and P[0] is 0.
std::uint8_t position_password_byte(std::string_view password, std::uint64_t k);

// The period of the combined offset of any run of passes for a password of this length.
std::size_t offset_period(std::size_t password_length);

// A run of consecutive passes: first_pass .. last_pass, and the sum of their key bytes.
struct pass_run {
  int first_pass;
  int last_pass;
  std::uint8_t key_sum;
};

// What the passes of `run` together add to byte k >= 1, modulo 256.
std::uint8_t run_offset(std::string_view password, const pass_run& run, std::uint64_t k);

class offset_table {
 public:
  offset_table(std::string_view password, const pass_run& run);

  // run_offset at byte k >= 1, read from the table.
  std::uint8_t at(std::uint64_t k) const { return table_[(k - 1) % period_]; }

  // Adds (encode) or subtracts (decode) the offsets of bytes first_k, first_k + 1, ... to
  // `count` bytes of `data`.
  void encode(std::uint8_t* data, std::size_t count, std::uint64_t first_k) const;
  void decode(std::uint8_t* data, std::size_t count, std::uint64_t first_k) const;

 private:
  template <typename Op>
  void apply(std::uint8_t* data, std::size_t count, std::uint64_t first_k, Op op) const;

  std::size_t period_;
  std::vector<std::uint8_t> table_;  // whole periods, at least 64 KiB
};

}  // namespace velsaro
