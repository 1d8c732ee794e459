#pragma once
// The encrypted file computed straight from its closed form, byte by byte, for comparison with
// what a job wrote: E[k] = (X[k] + D[k]) modulo 256, with
// D[k] = 4 c[k] + 5 + 3 (k modulo 256) + the key bytes of the four passes.

#include <string>

namespace velsaro::testing {

// `password` is the job's password as Windows-1252 bytes, 1 to 255 of them.
std::string reference_encrypted(const std::string& plain, const std::string& password);

}  // namespace velsaro::testing
