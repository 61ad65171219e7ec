#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "engine/locale/lang.h"

namespace engine {

// Gives the values of named parameters: the `{bestScore}` in a translation.
class IParameterProvider {
 public:
  virtual ~IParameterProvider() = default;
  virtual std::string GetParameterValue(std::string_view name) = 0;
};

// The terms of the package in every language, and the language in use: at first the device's, then the last chosen.
class Locale {
 public:
  Locale();
  static Locale& Get();

  const Language& Current() const { return LanguageOf(_lang); }
  void SetLanguage(Lang lang);
  // English if the game doesn't speak the device's language.
  static Lang DeviceLanguage();

  // The term's text as written, in English if the language lacks it. Null for an unknown term.
  std::optional<std::string_view> Find(std::string_view term) const { return Find(term, _lang); }
  std::optional<std::string_view> Find(std::string_view term, Lang lang) const;
  // Of a term that a language writes in a form of its own for some counts (its grammar's, as `PluralForm` names
  // them): "GiftPop/Songs" in the form "two" in Arabic. Null where the language has no such text for the term, and
  // the term's own serves.
  std::optional<std::string_view> FindForm(std::string_view term, std::string_view form, Lang lang) const;
  // Adds or corrects one text; a key "Term#form" is the term's text in that form. An unknown language is ignored.
  void SetTranslation(const std::string& term, Lang lang, std::string text);

  // A term written in English alone is a name, the same in every language.
  bool IsName(std::string_view term) const;
  // The key of a term that shows in the text where its words should: a known term's, or one asked for in vain.
  std::optional<std::string_view> KeyIn(std::string_view text) const;
  // The terms whose text in that language is exactly this, as written (its parameters unfilled).
  std::vector<std::string_view> TermsReading(std::string_view text, Lang lang) const;
  // Every term's key, in order.
  std::vector<std::string_view> Terms() const;

  // A parameter that no provider knows reads as empty. Adding a provider again changes nothing.
  void AddParameterProvider(const Ref<IParameterProvider>& provider);
  void RemoveParameterProvider(const Ref<IParameterProvider>& provider);
  std::string FillParameters(std::string_view text) const;

  // Whatever shows a term should look it up again.
  Signal<> changed;

 private:
  void ReadTable(std::string_view table);
  std::string ValueOf(std::string_view parameter) const;

  friend std::string Translate(std::string_view term);

  Lang _lang;
  // A key's texts in every language, end to end in one string: some 700 terms in 17 languages, each text in a string
  // of its own, took twice the room of their words.
  class Texts {
   public:
    Texts() = default;
    explicit Texts(std::span<const std::string> texts);
    // Empty where the language has none.
    std::string_view In(int slot) const { return std::string_view(_all).substr(_starts[slot], Length(slot)); }
    void Set(int slot, std::string_view text);

   private:
    size_t Length(int slot) const { return _starts[slot + 1] - _starts[slot]; }

    std::string _all;
    std::array<uint32_t, kLangCount + 1> _starts{};
  };
  // Where a key's texts are kept: a form's, "Term#form", apart from the terms.
  std::map<std::string, Texts, std::less<>>& TableOf(std::string_view key);

  std::map<std::string, Texts, std::less<>> _terms;
  std::map<std::string, Texts, std::less<>> _forms;  // by "Term#form", each text only where a language writes it
  std::set<std::string, std::less<>> _unknown;       // asked for, and not found
  std::vector<Ref<IParameterProvider>> _providers;
};

// A price, a date, a number or an id, kept in its own order inside a sentence read from the right: without it, the
// sign of "$9.99" after Arabic words would stand at the number's right. Empty stays empty.
std::string Isolated(std::string_view text);
// A name among words, as a viewer's in the stream's chat: kept apart like an id, but read in its own direction, that
// of its first letter. What it holds is a name and not words of any language. Empty stays empty.
std::string IsolatedName(std::string_view name);
// Words that end with the separator of a price, as "No ads only · ", and the price after them, kept on one line with
// the last word: a line never starts at the "·" or the price. The price is isolated.
std::string WithPrice(std::string_view words, std::string_view price);
// Phrases joined by " + ", as a bundle's "+8.000 Münzen + keine Werbung · $9.99", each kept whole on its line: a line
// breaks only after a "+", never inside a phrase, unless a phrase alone is wider than the line.
std::string PhrasesKeptWhole(std::string_view text);

// Whether a countdown's unit may run into the count after it on a small card: a one-letter Latin unit ("1m1s") or
// one written in ideographs ("1分1秒") may; any other ("1분 1초", "1м 1с", "1dk 1sn", "1د 1ث") keeps a space.
bool UnitRunsIntoNextCount(std::string_view unit);

// The term's text with its named parameters filled in. An unknown term is logged, and stands for itself.
std::string Translate(std::string_view term);

// The term's words for a count of things: in the form that the language's grammar gives the count where the term
// is written in it, as Arabic writes its songs for two, and otherwise the term's own text. Parameters filled.
std::string TranslateCount(std::string_view term, int64_t count);

// Also fills `{0}`, `{1}` and so on. A text that asks for more arguments than are given stays as it is.
std::string TranslateList(std::string_view term, std::span<const FormatArg> args);

template <class First, class... Rest>
std::string Translate(std::string_view term, const First& first, const Rest&... rest) {
  const FormatArg args[] = {FormatArg(first), FormatArg(rest)...};
  return TranslateList(term, args);
}

}  // namespace engine
