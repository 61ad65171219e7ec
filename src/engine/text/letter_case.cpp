/*
 * Lowers text one character at a time through the C library, under a UTF-8 locale set for the
 * calling thread and put back before returning.
 */
#include "engine/text/letter_case.h"

#include <climits>
#include <clocale>
#include <cwchar>
#include <cwctype>

namespace engine {

std::string ToLower(std::string_view text) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const locale_t earlier = uselocale(utf8);
  std::string lowered;
  while (!text.empty()) {
    std::mbstate_t state{};
    wchar_t character = 0;
    const size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
    // Errors come back as huge values and a NUL as 0: both copy one byte unchanged.
    const bool isCharacter = length > 0 && length <= text.size();
    char bytes[MB_LEN_MAX] = {text.front()};
    lowered.append(bytes, isCharacter ? std::wcrtomb(bytes, std::towlower(character), &state) : 1);
    text.remove_prefix(isCharacter ? length : 1);
  }
  uselocale(earlier);
  return lowered;
}

}  // namespace engine
