/*
 * Cuts the type's name out of a function signature: "[with T = int]" gives "int".
 */
#include "engine/core/type_id.h"

namespace engine::detail {

std::string_view TypeNameIn(std::string_view signature) {
  signature.remove_prefix(signature.find("= ") + 2);
  signature.remove_suffix(1);
  return signature;
}

}  // namespace engine::detail
