/*
 * Names the languages and describes each in a table whose row number is the enumerator's value.
 * `LanguageOf` goes straight to a row by that number, while `LanguageNamed` searches the rows by
 * name. Both fall back to the first row, so English has to stay first.
 */
#pragma once

#include <array>
#include <string_view>

namespace engine {

// The numbers are stored in saves and configuration files.
enum class Lang {
  English,
  Chinese,
  Thai,
  Spanish,
  French,
  Indonesian,
  Vietnamese,
  Portuguese,
  Russian,
  German,
  Turkish,
  Japanese,
  Korean,
  Italian,
  Arabic,
  Malay,
  Chinese_TW,
  // Not a language but their count, 17 here. A new language goes just before it, or the stored
  // numbers would shift.
  SupportLangCount,
};

inline constexpr int kLangCount = static_cast<int>(Lang::SupportLangCount);

struct Language {
  Lang lang;
  std::string_view name;         // As the enumerator is spelled.
  std::string_view code;         // As the .terms files write it.
  std::string_view tag;          // BCP 47.
  std::string_view displayName;  // In the language itself.
  bool rightToLeft = false;
};

// Rows follow the order of the enumerators. A missing row still compiles and leaves a blank one at
// the end; one too many does not compile.
inline constexpr std::array<Language, kLangCount> kLanguages = {{
    {Lang::English, "English", "en", "en", "English"},
    {Lang::Chinese, "Chinese", "zh", "zh-CN", "简体中文"},
    {Lang::Thai, "Thai", "th", "th", "ไทย"},
    {Lang::Spanish, "Spanish", "es", "es", "Español"},
    {Lang::French, "French", "fr", "fr", "Français"},
    {Lang::Indonesian, "Indonesian", "id", "id", "Bahasa Indonesia"},
    {Lang::Vietnamese, "Vietnamese", "vi", "vi", "Tiếng Việt"},
    {Lang::Portuguese, "Portuguese", "pt", "pt", "Português"},
    {Lang::Russian, "Russian", "ru", "ru", "Русский"},
    {Lang::German, "German", "de", "de", "Deutsch"},
    {Lang::Turkish, "Turkish", "tr", "tr", "Türkçe"},
    {Lang::Japanese, "Japanese", "ja", "ja", "日本語"},
    {Lang::Korean, "Korean", "ko", "ko", "한국어"},
    {Lang::Italian, "Italian", "it", "it", "Italiano"},
    {Lang::Arabic, "Arabic", "ar", "ar", "العربية", true},
    {Lang::Malay, "Malay", "ms", "ms", "Bahasa Melayu"},
    {Lang::Chinese_TW, "Chinese_TW", "tw", "zh-TW", "繁體中文"},
}};

// `SupportLangCount` itself fails the test, as it would index past the last row.
constexpr bool IsLanguage(Lang lang) { return lang >= Lang::English && lang < Lang::SupportLangCount; }

// An unknown number or name reads as English.
constexpr const Language& LanguageOf(Lang lang) { return kLanguages[IsLanguage(lang) ? static_cast<int>(lang) : 0]; }

// Case counts: "German" finds German, but "german" gives English.
constexpr const Language& LanguageNamed(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (language.name == name) return language;
  }
  return kLanguages.front();
}

}  // namespace engine
