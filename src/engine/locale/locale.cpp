/*
 * Holds the translated texts and finds the one to show. The constructor reads a table with a row
 * for each term and a column for each language into two maps: plain terms, and plural forms, whose
 * keys contain '#'. `Translate` and `TranslateCount` look up the current language, fall back where
 * it has no text, and fill in parameters from the providers. `changed` is dispatched when the
 * language changes or a provider is added. The free functions near the end prepare pieces of text
 * for right-to-left lines and for line breaks.
 */
#include "engine/locale/locale.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "platform/storage/preferences.h"
#include "platform/window/device.h"

namespace engine {
namespace {

constexpr std::string_view kLanguageKey = "Locale/Language";

template <class Service>
Service* FindService() {
  return Engine::Current().host.Find<Service>();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

Locale::Locale() : _lang(DeviceLanguage()) {
  if (const auto* package = FindService<Package>()) ReadTable(package->Read("terms.tsv").value_or(""));
  // A saved choice wins over the device's language. A saved name that is not in the table gives
  // English, not the device's language.
  const auto* preferences = FindService<platform::Preferences>();
  if (preferences && preferences->HasKey(kLanguageKey))
    _lang = LanguageNamed(preferences->GetString(kLanguageKey)).lang;
}

Locale& Locale::Get() { return Engine::Get<Locale>(); }

// Joins the texts into one string; slot n runs from `_starts[n]` to `_starts[n + 1]`. Texts of 3
// and 5 bytes give the starts 0, 3, 8, and slots without a text repeat the last start, which makes
// them empty.
Locale::Texts::Texts(std::span<const std::string> texts) {
  size_t length = 0;
  for (const std::string& text : texts) length += text.size();
  _all.reserve(length);
  for (size_t slot = 0; slot < _starts.size() - 1; ++slot) {
    if (slot < texts.size()) _all += texts[slot];
    _starts[slot + 1] = static_cast<uint32_t>(_all.size());
  }
}

// The change is signed, as the new text may be shorter: 5 bytes in place of 3 move each later
// start by 2. `Length` reads the starts, so they move last.
void Locale::Texts::Set(int slot, std::string_view text) {
  const auto change = static_cast<int64_t>(text.size()) - static_cast<int64_t>(Length(slot));
  _all.replace(_starts[slot], Length(slot), text);
  for (size_t later = slot + 1; later < _starts.size(); ++later)
    _starts[later] = static_cast<uint32_t>(_starts[later] + change);
}

void Locale::ReadTable(std::string_view table) {
  for (const std::string& line : Split(table, '\n')) {
    std::vector<std::string> cells = Split(line, '\t');
    // A row is a key and one cell for each language, 18 in all. Others, such as an empty line, are
    // skipped without a word.
    if (cells.size() != kLangCount + 1) continue;
    for (std::string& cell : cells) cell = ReplaceAll(cell, "\\n", "\n");
    // Without the key, slot 0 is English. A later row with the same key replaces the earlier one.
    TableOf(cells.front()).insert_or_assign(cells.front(), Texts(std::span(cells).subspan(1)));
  }
}

void Locale::SetLanguage(Lang lang) {
  if (!IsLanguage(lang)) return;
  // Saved even if it is the current language, so that the choice holds when the device's language
  // changes later.
  if (auto* preferences = FindService<platform::Preferences>())
    preferences->SetString(kLanguageKey, LanguageOf(lang).name);
  if (std::exchange(_lang, lang) != lang) changed.Dispatch();
}

Lang Locale::DeviceLanguage() {
  const auto* device = FindService<platform::Device>();
  const std::string name = device ? device->language : "";
  // The loop below compares two letters only, and would take these for the simplified Chinese row,
  // which comes first.
  if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return Lang::Chinese_TW;
  for (const Language& language : kLanguages) {
    // "pt_BR" is cut to "pt" and finds Portuguese. An empty name matches no row and ends as
    // English.
    if (language.tag.substr(0, 2) == name.substr(0, name.find('_'))) return language.lang;
  }
  return Lang::English;
}

// Only an unknown key gives nothing. A term without a text in this language gives the English one,
// even if that is empty.
std::optional<std::string_view> Locale::Find(std::string_view term, Lang lang) const {
  const auto found = _terms.find(term);
  if (found == _terms.end()) return std::nullopt;
  const std::string_view text = found->second.In(static_cast<int>(LanguageOf(lang).lang));
  return text.empty() ? found->second.In(0) : text;
}

// Unlike `Find`, this doesn't fall back to English: a missing form lets `TranslateCount` use the
// plain term in the player's language.
std::optional<std::string_view> Locale::FindForm(std::string_view term, std::string_view form, Lang lang) const {
  const auto found = _forms.find(fmt::format("{}#{}", term, form));
  if (found == _forms.end()) return std::nullopt;
  const std::string_view text = found->second.In(static_cast<int>(LanguageOf(lang).lang));
  return text.empty() ? std::nullopt : std::optional(text);
}

void Locale::SetTranslation(const std::string& term, Lang lang, std::string text) {
  if (!IsLanguage(lang)) return;
  TableOf(term)[term].Set(static_cast<int>(lang), text);
}

std::map<std::string, Locale::Texts, std::less<>>& Locale::TableOf(std::string_view key) {
  return key.find('#') == key.npos ? _terms : _forms;
}

// A term with no text outside the English column, which therefore reads the same in every
// language.
bool Locale::IsName(std::string_view term) const {
  const auto found = _terms.find(term);
  if (found == _terms.end()) return false;
  for (int slot = 1; slot < kLangCount; ++slot) {
    if (!found->second.In(slot).empty()) return false;
  }
  return true;
}

std::optional<std::string_view> Locale::KeyIn(std::string_view text) const {
  // Keys are written "Feature/What".
  const auto shown = [text](std::string_view key) { return key.find('/') != key.npos && text.find(key) != text.npos; };
  // Without a slash no key can be in the text, which spares the search through all terms.
  if (text.find('/') == text.npos) return std::nullopt;
  for (const std::string& key : _unknown) {
    if (shown(key)) return key;
  }
  for (const auto& [key, texts] : _terms) {
    if (shown(key)) return key;
  }
  return std::nullopt;
}

// Compares what `Find` gives, so English fallbacks count and parameters are still unfilled.
std::vector<std::string_view> Locale::TermsReading(std::string_view text, Lang lang) const {
  std::vector<std::string_view> terms;
  for (const auto& [key, texts] : _terms) {
    if (const std::optional<std::string_view> own = Find(key, lang); own && *own == text) terms.push_back(key);
  }
  return terms;
}

std::vector<std::string_view> Locale::Terms() const {
  std::vector<std::string_view> keys;
  for (const auto& [key, texts] : _terms) keys.push_back(key);
  return keys;
}

void Locale::AddParameterProvider(const Ref<IParameterProvider>& provider) {
  if (std::find(_providers.begin(), _providers.end(), provider) != _providers.end()) return;
  _providers.push_back(provider);
  changed.Dispatch();
}

void Locale::RemoveParameterProvider(const Ref<IParameterProvider>& provider) { std::erase(_providers, provider); }

// The first provider with an answer that isn't empty wins, in the order they were added.
std::string Locale::ValueOf(std::string_view parameter) const {
  for (const Ref<IParameterProvider>& provider : _providers) {
    std::string value = provider ? provider->GetParameterValue(parameter) : "";
    if (!value.empty()) return value;
  }
  return {};
}

// Replaces letters in braces: "{Name}" becomes its value, or nothing if no provider knows it.
// "{0}" stays for `FormatList`, and "{{" is copied as a pair, so that "{{Name}}" isn't taken for a
// parameter. Values are not searched for further parameters.
std::string Locale::FillParameters(std::string_view text) const {
  std::string filled;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    filled += text.substr(0, open);
    text.remove_prefix(open);
    const size_t close = std::find_if_not(text.begin() + 1, text.end(), IsLetter) - text.begin();
    if (close > 1 && text.substr(close).starts_with('}')) {
      filled += ValueOf(text.substr(1, close - 1));
      text.remove_prefix(close + 1);
    } else {
      const size_t braces = text.starts_with("{{") ? 2 : 1;
      filled += text.substr(0, braces);
      text.remove_prefix(braces);
    }
  }
  return filled.append(text);
}

// Wraps the text in a left-to-right isolate, so that a price keeps its order within an Arabic
// line.
std::string Isolated(std::string_view text) {
  return text.empty() ? std::string() : "\u2066" + std::string(text) + "\u2069";
}

bool UnitRunsIntoNextCount(std::string_view unit) {
  if (unit.size() == 1) return (unit[0] >= 'a' && unit[0] <= 'z') || (unit[0] >= 'A' && unit[0] <= 'Z');
  if (unit.empty() || unit.size() % 3 != 0) return false;
  // Three bytes each, all in the unified ideographs (U+4E00..U+9FFF: lead bytes E4..E9).
  for (size_t at = 0; at < unit.size(); at += 3) {
    const auto lead = static_cast<unsigned char>(unit[at]);
    const auto second = static_cast<unsigned char>(unit[at + 1]);
    const auto third = static_cast<unsigned char>(unit[at + 2]);
    // U+4E00 is E4 B8 80, so E4 with a lower second byte is an earlier character. U+9FFF is E9 BF
    // BF, the last that E9 can lead, so the upper end needs no such test.
    if (lead < 0xE4 || lead > 0xE9 || (lead == 0xE4 && second < 0xB8) || (second & 0xC0) != 0x80 ||
        (third & 0xC0) != 0x80) {
      return false;
    }
  }
  return true;
}

// Unlike `Isolated`, the mark used here lets the name's own first strong letter set its direction.
std::string IsolatedName(std::string_view name) {
  return name.empty() ? std::string() : "\u2068" + std::string(name) + "\u2069";
}

std::string WithPrice(std::string_view words, std::string_view price) {
  constexpr std::string_view kNoBreakSpace = "\u00a0", kSeparator = "\u00b7";
  std::string joined(words);
  while (!joined.empty() && joined.back() == ' ') joined.pop_back();
  if (joined.ends_with(kSeparator)) {
    const size_t at = joined.size() - kSeparator.size();
    // Ties the dot to the word before it, so that "Buy · " and a price stay on one line.
    if (at > 0 && joined[at - 1] == ' ') joined.replace(at - 1, 1, kNoBreakSpace);
  }
  if (!joined.empty()) joined += kNoBreakSpace;
  return joined + Isolated(price);
}

// Leaves an ordinary space only after each "+", so "Big gem + 5 keys" can break there and nowhere
// else. A text without " + " keeps its ordinary spaces.
std::string PhrasesKeptWhole(std::string_view text) {
  constexpr std::string_view kJoin = " + ", kNoBreakSpace = "\u00a0";
  if (text.find(kJoin) == std::string_view::npos) return std::string(text);
  std::string kept;
  size_t begin = 0;
  while (true) {
    const size_t join = text.find(kJoin, begin);
    const std::string_view phrase = text.substr(begin, join == std::string_view::npos ? join : join - begin);
    for (const char c : phrase) {
      if (c == ' ')
        kept += kNoBreakSpace;
      else
        kept += c;
    }
    if (join == std::string_view::npos) return kept;
    // The "+" ends its line: the next phrase starts the next.
    kept += kNoBreakSpace;
    kept += "+ ";
    begin = join + kJoin.size();
  }
}

std::string Translate(std::string_view term) {
  Locale& locale = Locale::Get();
  if (const std::optional<std::string_view> text = locale.Find(term)) return locale.FillParameters(*text);
  if (term.empty()) return {};
  LogError("There is no term '{}'", term);
  // Remembered for `KeyIn`, since the key itself is now shown in place of a text.
  locale._unknown.emplace(term);
  return std::string(term);
}

std::string TranslateCount(std::string_view term, int64_t count) {
  Locale& locale = Locale::Get();
  const Lang lang = locale.Current().lang;
  if (const std::optional<std::string_view> form = locale.FindForm(term, PluralForm(count, lang), lang)) {
    return locale.FillParameters(*form);
  }
  return Translate(term);
}

std::string TranslateList(std::string_view term, std::span<const FormatArg> args) {
  const std::string text = Translate(term);
  try {
    return FormatList(text, args);
  } catch (const FormatError&) {
    // A text whose placeholders don't fit the arguments is shown unformatted.
    return text;
  }
}

}  // namespace engine
