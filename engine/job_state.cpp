#include "engine/job_state.h"

#include <string.h>

namespace velsaro {

void release_job_state() {
  // The password's bytes are overwritten before the memory goes back to the allocator.
  explicit_bzero(pass_text.data(), pass_text.capacity());
  pass_text.clear();
  pass_text.shrink_to_fit();
  F_in.clear();
  F_out.clear();
}

}  // namespace velsaro
