#include "engine/cod_names.h"

#include "engine/constants.h"

namespace velsaro {

// Names are judged on their real length: a long path is never cut down to its first characters.
bool ends_with_cod(const std::string& name) {
  return name.size() >= ext_cod.size() &&
         name.compare(name.size() - ext_cod.size(), ext_cod.size(), ext_cod) == 0;
}

std::string strip_cod(const std::string& name) {
  if (name.size() < ext_cod.size()) return name;
  return name.substr(0, name.size() - ext_cod.size());
}

std::string add_cod(const std::string& name) {
  return name + std::string(ext_cod);
}

}  // namespace velsaro
