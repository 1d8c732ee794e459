/*
 * Precomputes what a run of passes adds to each byte over one offset period, repeats that period
 * to fill at least 64 KiB, and applies it by walking the table from the phase of the first byte,
 * wrapping to its start.
 */
#include "engine/offset_table.h"

#include <algorithm>
#include <numeric>

namespace velsaro {

namespace {

// The table holds whole periods and at least this many bytes, so that a block is transformed
// in long stretches.
constexpr std::size_t least_table_bytes = 64 * 1024;

}  // namespace

std::uint8_t position_password_byte(std::string_view password, std::uint64_t k) {
  // Only the low 8 bits of the length count, so a 256-byte password acts as empty and gives 0
  // everywhere.
  const std::size_t length = static_cast<std::uint8_t>(password.size());
  if (length == 0) return 0;
  // The 8-bit index counts 1, 2, ... and falls back to 1 after L; for L = 255 it wraps to 0 first.
  const std::uint64_t cycle = length == 255 ? 256 : length;
  // With L = 3, k = 4 gives index 1; with L = 255, k = 256 gives index 256, past the end, hence 0.
  const std::uint64_t index = (k - 1) % cycle + 1;
  return index <= length ? static_cast<std::uint8_t>(password[index - 1]) : 0;
}

std::size_t offset_period(std::size_t password_length) {
  const std::size_t length = static_cast<std::uint8_t>(password_length);
  const std::size_t cycle = length == 255 ? 256 : std::max<std::size_t>(length, 1);
  // A 10-byte password gives lcm(10, 256) = 1280; an empty one gives 256.
  return std::lcm(cycle, std::size_t{256});
}

std::uint8_t run_offset(std::string_view password, const pass_run& run, std::uint64_t k) {
  const unsigned passes = static_cast<unsigned>(run.last_pass - run.first_pass + 1);
  const unsigned later_passes = run.first_pass == 0 ? passes - 1 : passes;
  // Pass 0 adds 5 instead of k mod 256, so the first sweep {0, 2} gives 3c[k] + 5 + 2(k mod 256) +
  // key_sum.
  const unsigned first_pass_position = run.first_pass == 0 ? 5 : 0;
  return static_cast<std::uint8_t>(passes * position_password_byte(password, k) +
                                   first_pass_position + later_passes * (k % 256) + run.key_sum);
}

offset_table::offset_table(std::string_view password, const pass_run& run)
    : period_(offset_period(password.size())) {
  // Rounded up to whole periods: period 1280 gives 52 periods, 66560 bytes.
  const std::size_t periods = (least_table_bytes + period_ - 1) / period_;
  table_.resize(periods * period_);
  for (std::size_t n = 0; n < period_; ++n) table_[n] = run_offset(password, run, n + 1);
  for (std::size_t n = period_; n < table_.size(); ++n) table_[n] = table_[n - period_];
}

template <typename Op>
void offset_table::apply(std::uint8_t* data, std::size_t count, std::uint64_t first_k,
                         Op op) const {
  std::size_t phase = static_cast<std::size_t>((first_k - 1) % period_);
  while (count > 0) {
    // Because the table holds whole periods, its end lines up with phase 0, so each further
    // stretch restarts at the table's start.
    const std::size_t stretch = std::min(count, table_.size() - phase);
    const std::uint8_t* offsets = table_.data() + phase;
    for (std::size_t i = 0; i < stretch; ++i) data[i] = op(data[i], offsets[i]);
    data += stretch;
    count -= stretch;
    phase = 0;
  }
}

void offset_table::encode(std::uint8_t* data, std::size_t count, std::uint64_t first_k) const {
  apply(data, count, first_k,
        [](std::uint8_t b, std::uint8_t d) { return static_cast<std::uint8_t>(b + d); });
}

// Subtracting the same offsets modulo 256 undoes encode when first_k matches.
void offset_table::decode(std::uint8_t* data, std::size_t count, std::uint64_t first_k) const {
  apply(data, count, first_k,
        [](std::uint8_t b, std::uint8_t d) { return static_cast<std::uint8_t>(b - d); });
}

}  // namespace velsaro
