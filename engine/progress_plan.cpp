#include "engine/progress_plan.h"

#include "engine/constants.h"

namespace velsaro {

namespace {

constexpr unsigned share = 100 / (nb_passes + 1);

}  // namespace

std::uint8_t pass_progress(std::uint64_t k, std::uint64_t size) {
  if (size == 0 || k >= size) return share;
  return static_cast<std::uint8_t>(static_cast<unsigned __int128>(k) * share / size);
}

std::vector<progress_mark> progress_marks(std::uint64_t size) {
  std::vector<progress_mark> marks;
  if (size == 0) return marks;
  int last_shown = -1;
  for (unsigned pass = 0; pass <= nb_passes; ++pass) {
    // The first byte of the pass, then for every later value the first byte that reaches it.
    const unsigned first = pass_progress(1, size);
    for (unsigned value = first; value <= share; ++value) {
      std::uint64_t k = 1;
      if (value != first) {
        const unsigned __int128 wanted = static_cast<unsigned __int128>(value) * size;
        k = static_cast<std::uint64_t>((wanted + share - 1) / share);
      }
      if (pass_progress(k, size) != value) continue;  // a value that no byte shows
      const int shown = static_cast<int>((share * pass + value) % 256);
      if (shown == last_shown) continue;
      marks.push_back({pass * size + k, static_cast<std::uint8_t>(shown)});
      last_shown = shown;
    }
  }
  return marks;
}

}  // namespace velsaro
