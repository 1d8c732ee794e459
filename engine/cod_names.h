#pragma once
// Destination names proposed from a source name.

#include <string>

namespace velsaro {

// True when the name ends in ".cod", letter case counting.
bool ends_with_cod(const std::string& name);
// The name without its last four characters; only for names that ends_with_cod accepts.
std::string strip_cod(const std::string& name);
// The encoder's proposal: the name followed by ".cod".
std::string add_cod(const std::string& name);

}  // namespace velsaro
