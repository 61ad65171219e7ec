#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 in small letters, in every script that has them. Bytes that are no character are kept.
std::string ToLower(std::string_view text);

}  // namespace engine
