/*
 * Builds one tab-separated table of terms out of the .terms files. A planned step reads the files
 * line by line into a map by key, cutting each line into pieces of a language code, perhaps a
 * plural form, and a text. Once every file is read, each term is checked against its English text,
 * and the table is written in key order. The first fault throws, so faulty input adds no table.
 */
#include "bake/terms/terms.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {
namespace {

using engine::kLanguages;

// Leaves tabs in place, so that ReadTermsFile can still find and refuse them.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \r");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \r") - first + 1);
}

// Takes everything up to the separator off the front of `rest`.
std::string_view Take(std::string_view& rest, std::string_view separator) {
  const size_t end = rest.find(separator);
  const std::string_view taken = rest.substr(0, end);
  // Without a separator all of `rest` is taken and nothing remains, which ends the callers' loops.
  rest = end == rest.npos ? "" : rest.substr(end + separator.size());
  return Trim(taken);
}

// The first Take drops what precedes a brace: "{0} of {1}" leaves "0} of {1}", which gives "0",
// then "1". Being a set, the result ignores order and repeats; its views point into the caller's
// text.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
  std::set<std::string_view> placeholders;
  for (Take(text, "{"); !text.empty(); Take(text, "{")) placeholders.insert(Take(text, "}"));
  return placeholders;
}

// The plural forms that a language may write a term in besides its own text, which serves "other" and any form it
// doesn't write.
constexpr std::string_view kForms[] = {"zero", "one", "two", "few", "many"};

// The forms that a language's grammar gives its counts, by the same plural rules that the game picks them by, "other"
// last. A text in any other form would never be shown.
const std::vector<std::string>& FormsOf(size_t language) {
  static const std::array<std::vector<std::string>, engine::kLangCount> forms = [] {
    std::array<std::vector<std::string>, engine::kLangCount> made;
    for (size_t i = 0; i < made.size(); ++i) {
      UErrorCode status = U_ZERO_ERROR;
      const icu::Locale locale = icu::Locale::forLanguageTag(std::string(kLanguages[i].tag).c_str(), status);
      const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
      // The list stays empty, which ReadTranslation reports as a language without plural rules.
      if (U_FAILURE(status)) continue;
      for (const std::string_view form : kForms) {
        if (rules->isKeyword(icu::UnicodeString::fromUTF8(form))) made[i].emplace_back(form);
      }
      made[i].emplace_back("other");
    }
    return made;
  }();
  return forms[language];
}

void ReadTranslation(std::string_view key, std::string_view text, TermSource& term, int line) {
  // "ru.few Text" splits at the space, then "ru.few" at the dot, into the code "ru" and the form
  // "few". Without a dot the form is left empty.
  std::string_view form = Take(text, " ");
  const std::string_view code = Take(form, ".");
  const auto language = std::find_if(kLanguages.begin(), kLanguages.end(), [&](auto& l) { return l.code == code; });
  if (language == kLanguages.end()) throw Error(term.file, line, fmt::format("'{}' is not a language code", code));
  const size_t index = language - kLanguages.begin();
  if (!form.empty()) {
    if (std::find(std::begin(kForms), std::end(kForms), form) == std::end(kForms)) {
      throw Error(term.file, line, fmt::format("'{}' is not a plural form: {}", form, fmt::join(kForms, ", ")));
    }
    const std::vector<std::string>& own = FormsOf(index);
    if (own.empty()) throw Error(term.file, line, fmt::format("there are no plural rules for '{}'", code));
    if (std::find(own.begin(), own.end(), form) == own.end()) {
      throw Error(term.file, line,
                  fmt::format("'{}' has a '{}.{}' text, which {} never shows: its plural forms are {}", key, code, form,
                              code, fmt::join(own, ", ")));
    }
  }
  // Indexing `forms` creates a row for a new form, with an empty text for each language.
  std::string& slot = (form.empty() ? term.texts : term.forms[std::string(form)])[index];
  if (!slot.empty()) {
    const std::string name = form.empty() ? std::string(code) : fmt::format("{}.{}", code, form);
    throw Error(term.file, line, fmt::format("the term has a second '{}' text", name));
  }
  text = Trim(text);
  // One pair of outer quotes is dropped after trimming, so that a quoted text keeps its spaces at
  // either end.
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  slot = quoted ? text.substr(1, text.size() - 2) : text;
}

void ReadTermsFile(const Path& file, std::map<std::string, TermSource>& terms) {
  const std::string text = ReadFile(file);
  std::string_view rest = text;
  TermSource* term = nullptr;
  std::string_view key;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = Take(rest, "\n");
    if (line.empty() || line.starts_with('#')) continue;
    // A tab would read as a column break in the table that PlanTerms writes.
    if (line.find('\t') != line.npos) throw Error(file, number, "tabs are not allowed");
    if (line.starts_with('[')) {
      if (line.find(']') == line.npos) throw Error(file, number, "the term's name has no closing ]");
      // `terms` spans all the files, so a key repeated in another file is caught too; emplace
      // keeps the first entry, whose place the error names. Map entries don't move, so `term` and
      // `key` stay valid for the lines that follow.
      const auto [entry, isNew] = terms.emplace(Take(line, "]").substr(1), TermSource{file, number});
      term = &entry->second;
      key = entry->first;
      if (!isNew) {
        throw Error(file, number,
                    fmt::format("'{}' is already at {}:{}", entry->first, term->file.string(), term->line));
      }
    }
    if (!term) throw Error(file, number, "expected a term's name in [brackets]");
    // Texts may follow the name on its own line, and later lines add to the same term.
    for (line = Trim(line); !line.empty();) ReadTranslation(key, Take(line, " | "), *term, number);
  }
}

void Check(const std::string& key, const TermSource& term) {
  const std::string& english = term.texts.front();
  if (english.empty()) throw Error(term.file, term.line, fmt::format("'{}' has no English text", key));
  // The table writes a form's line as key#form, so a key with '#' could pass for one.
  if (key.find('#') != key.npos) throw Error(term.file, term.line, fmt::format("'{}': '#' names a form", key));
  for (size_t slot = 1; slot < term.texts.size(); ++slot) {
    if (term.texts[slot].empty() || PlaceholdersOf(term.texts[slot]) == PlaceholdersOf(english)) continue;
    throw Error(term.file, term.line,
                fmt::format("'{}' has other placeholders in '{}' than in English", key, kLanguages[slot].code));
  }
  // A name that stays the same in every language has English alone; anything translated at all is translated whole.
  std::vector<std::string_view> missing;
  for (size_t slot = 1; slot < term.texts.size(); ++slot) {
    if (term.texts[slot].empty()) missing.push_back(kLanguages[slot].code);
  }
  // With three languages, two missing make a name (2 + 1 == 3), while one missing is an error.
  const bool isName = missing.size() + 1 == term.texts.size();
  if (!missing.empty() && !isName) {
    throw Error(term.file, term.line, fmt::format("'{}' has no text in {}", key, fmt::join(missing, ", ")));
  }
  if (isName && !term.forms.empty()) {
    throw Error(term.file, term.line, fmt::format("'{}' is a name, and has no forms", key));
  }
  for (const auto& [form, texts] : term.forms) {
    // Starts at 0 because English forms are checked too: beside "{0} lives", the form "one life"
    // lacks "0" and is refused.
    for (size_t slot = 0; slot < texts.size(); ++slot) {
      if (texts[slot].empty() || PlaceholdersOf(texts[slot]) == PlaceholdersOf(english)) continue;
      throw Error(
          term.file, term.line,
          fmt::format("'{}' has other placeholders in '{}.{}' than in English", key, kLanguages[slot].code, form));
    }
  }
}

}  // namespace

std::map<std::string, TermSource> ReadTerms(const std::vector<Path>& files) {
  std::map<std::string, TermSource> terms;
  for (const Path& file : files) ReadTermsFile(file, terms);
  for (const auto& [key, term] : terms) Check(key, term);
  return terms;
}

void PlanTerms(Plan& plan) {
  const std::vector<Path> files = plan.Files("terms", ".terms");
  // Reading and checking wait until the step runs; the list of files is captured by value for it.
  const auto join = [=](Outputs& outputs) {
    std::string table;
    for (const auto& [key, term] : ReadTerms(files)) {
      // A text that isn't written leaves its column empty, so the columns keep their places.
      table += fmt::format("{}\t{}\n", key, fmt::join(term.texts, "\t"));
      for (const auto& [form, texts] : term.forms)
        table += fmt::format("{}#{}\t{}\n", key, form, fmt::join(texts, "\t"));
    }
    outputs.Add("terms.tsv", std::move(table));
  };
  plan.Add({.name = "terms.tsv", .inputs = files, .run = join});
}

}  // namespace bake
