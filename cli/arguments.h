#pragma once
// The command line of the velsaro tool.

#include <string>
#include <vector>

namespace velsaro::cli {

enum class command { encode, decode, help, version };
enum class password_source { terminal, file, standard_input };

struct arguments {
  command what = command::help;
  password_source password_from = password_source::terminal;
  std::string password_file;  // with password_source::file
  std::string source;
  std::string destination;  // the default is already applied
};

struct parsed_arguments {
  bool ok = false;
  arguments args;
  std::string error;  // a French message when not ok
};

// Reads the words that follow the program's name. Options may come anywhere before "--"; every
// word after "--" is a file name.
parsed_arguments parse_arguments(const std::vector<std::string>& words);

// The French text that --help prints.
std::string help_text();

}  // namespace velsaro::cli
