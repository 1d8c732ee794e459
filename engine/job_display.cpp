/*
 * Builds the percent label's text, printing the byte as a number.
 */
#include "engine/job_display.h"

namespace velsaro {

std::string percent_text(std::uint8_t value) {
  return std::to_string(value) + "%";
}

}  // namespace velsaro
