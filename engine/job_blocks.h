#pragma once
// How many bytes the file job reads, transforms and writes at a time.

#include <cstddef>

namespace velsaro {

inline constexpr std::size_t job_block_bytes = 256 * 1024;

}  // namespace velsaro
