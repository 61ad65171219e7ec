#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>

#include "bake/terms/terms.h"

namespace bake {

// Checks what the configuration's files say of each other: the weapons, decorations, songs, offers and passes that
// they name, and the terms of these. Throws `Error` for the first that doesn't exist.
void CheckItems(const std::map<Path, nlohmann::ordered_json>& files, const std::map<std::string, TermSource>& terms,
                int songCount);

}  // namespace bake
