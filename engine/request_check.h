#pragma once
// The check a job window runs on its two file names before it asks for the password.

#include <string>

namespace velsaro {

// Examines every condition in order and reports each failed one through report_error (end flag
// clear); returns true when the job may start. A named destination that does not exist yet is
// created, empty, whatever the result.
bool check_request(const std::string& source, const std::string& destination);

}  // namespace velsaro
