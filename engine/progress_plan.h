#pragma once
// The progress values a job shows: pass i, byte k of `size` shows 25 * i + (25 * k) / size,
// and a value equal to the one shown just before is not shown again. A job of four passes over
// a one-byte source shows 25, 50, 75, 100; an empty source shows nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velsaro {

// Progress within one pass after byte k (1 <= k) of `size`: (25 * k) / size, at most 25.
std::uint8_t pass_progress(std::uint64_t k, std::uint64_t size);

// A value to show, and the byte of the whole job after which it becomes due: byte k of pass i
// is job byte i * size + k.
struct progress_mark {
  std::uint64_t job_byte;
  std::uint8_t value;
};

// Every value that the job shows, in order, each at the first byte that shows it.
std::vector<progress_mark> progress_marks(std::uint64_t size);

// Hands out the marks as the job advances.
class progress_plan {
 public:
  explicit progress_plan(std::uint64_t size) : marks_(progress_marks(size)) {}
  // Calls show(value) for every mark due once the job has passed `job_byte`.
  template <typename Show>
  void advance_to(std::uint64_t job_byte, Show&& show) {
    while (next_ < marks_.size() && marks_[next_].job_byte <= job_byte) show(marks_[next_++].value);
  }

 private:
  std::vector<progress_mark> marks_;
  std::size_t next_ = 0;
};

}  // namespace velsaro
