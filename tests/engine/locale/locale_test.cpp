/*
 * Checks how a language is chosen, how texts fall back on English, how placeholders are filled and
 * how counts select a form. Tests write their own terms with SetTranslation or use those that come
 * with the Package, then read them through Translate, TranslateCount or Find. The current language
 * is shared state, so a text depends on the last SetLanguage call.
 */
#include "engine/locale/locale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/owner.h"
#include "platform/storage/preferences.h"
#include "platform/window/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Gives an empty text for a name it doesn't know, so such a placeholder vanishes from the result.
// As an Owner it can also end its registration when it is destroyed.
struct Scores : Owner, IParameterProvider {
  std::string GetParameterValue(std::string_view name) override { return name == "best" ? "42" : ""; }
};

using LocaleTest = EngineTest;

TEST_F(LocaleTest, StartsInTheDevicesLanguageAndThenInTheOneChosen) {
  host.Emplace<Package>();
  host.Emplace<platform::Preferences>();
  auto& device = host.Emplace<platform::Device>();
  // The region tells the two Chinese variants apart, while a bare "tw" or an empty name gives
  // English. The German row has to stay last: it leaves the device set to "de", which the
  // translation below relies on.
  const std::pair<const char*, Lang> cases[] = {{"pt_BR", Lang::Portuguese}, {"zh_CN", Lang::Chinese},
                                                {"zh_TW", Lang::Chinese_TW}, {"tw", Lang::English},
                                                {"", Lang::English},         {"de", Lang::German}};
  for (const auto& [name, lang] : cases) {
    device.language = name;
    EXPECT_EQ(Locale::DeviceLanguage(), lang) << name;
  }
  EXPECT_EQ(Translate("SplashCanvas/Network error"), "Netzwerkfehler");

  Owner listener;
  std::string seen;
  // Translating inside the listener shows that the new language is already in force when the
  // change is announced.
  listener.Listen(Locale::Get().changed, [&] { seen = Translate("SplashCanvas/Network error"); });
  Locale::Get().SetLanguage(Lang::Chinese_TW);
  EXPECT_EQ(seen, "網路錯誤");

  // Builds the engine anew on the same host. The device still says "de", so getting Chinese_TW
  // shows that the chosen language was kept and goes before the device's.
  engine.emplace(host);
  EXPECT_EQ(Locale::Get().Current().lang, Lang::Chinese_TW);
}

TEST_F(LocaleTest, FallsBackOnEnglishAndFillsWhatItCan) {
  Locale& locale = Locale::Get();
  // With the argument 7 this gives "42/ {best} 7": best is filled in, the unknown other becomes
  // empty, the doubled braces turn into plain ones around an unfilled name, and {0} takes the
  // argument.
  locale.SetTranslation("Score", Lang::English, "{best}/{other} {{best}} {0}");
  locale.SetTranslation("Pair", Lang::English, "{0} of {1}");
  // 40 lies outside the known languages, so the call has to leave the English text alone.
  locale.SetTranslation("Pair", static_cast<Lang>(40), "ignored");
  locale.SetLanguage(Lang::Thai);
  {
    // The provider lives only in this block. The same translation after it gives an empty best, so
    // a destroyed provider is no longer asked.
    Scores scores;
    locale.AddParameterProvider(scores);
    EXPECT_EQ(Translate("Score", 7), "42/ {best} 7");
  }
  EXPECT_EQ(Translate("Score", 7), "/ {best} 7");
  EXPECT_EQ(Translate("Pair", 1, "two"), "1 of two");
  // With an argument missing, the whole text stays as written; even {0} isn't filled.
  EXPECT_EQ(Translate("Pair", 1), "{0} of {1}");
  EXPECT_FALSE(locale.Find("Unknown"));
}

// A term's texts in all its languages, corrected one at a time as a served delta does: each of the others stays.
TEST_F(LocaleTest, CorrectingOneLanguageLeavesTheOthersAsTheyWere) {
  host.Emplace<Package>();
  Locale& locale = Locale::Get();
  constexpr std::string_view kTerm = "SplashCanvas/Network error";
  std::vector<std::string> before;
  // value() throws if a language has neither a text of its own nor the English to fall back on.
  for (int slot = 0; slot < kLangCount; ++slot)
    before.emplace_back(locale.Find(kTerm, static_cast<Lang>(slot)).value());
  ASSERT_EQ(before[static_cast<int>(Lang::German)], "Netzwerkfehler");
  // The order matters: English becomes "No" before Arabic is emptied, so Arabic is expected to
  // read "No" and not the former English text.
  const struct {
    Lang lang;
    std::string text;
  } corrections[] = {{Lang::German, "Keine Verbindung zum Netzwerk"}, {Lang::English, "No"}, {Lang::Arabic, ""}};
  // When English changes, slots that held the old English are expected to change with it. The old
  // text is copied first, because the replacement overwrites the very element it is compared with.
  for (const auto& [lang, text] : corrections) {
    locale.SetTranslation(std::string(kTerm), lang, text);
    // A language that lacks its own text reads the English, whatever that is now.
    if (lang == Lang::English) std::ranges::replace(before, std::string(before.front()), text);
    // An empty correction means that the language has no text of its own, so it is expected to
    // read the English.
    before[static_cast<int>(lang)] = text.empty() ? before.front() : text;
    // All languages are checked after each correction, so a change that spills over into another
    // slot is caught at the step that caused it.
    for (int slot = 0; slot < kLangCount; ++slot) {
      EXPECT_EQ(locale.Find(kTerm, static_cast<Lang>(slot)), before[slot])
          << LanguageOf(static_cast<Lang>(slot)).code << " after " << LanguageOf(lang).code;
    }
  }
  EXPECT_EQ(locale.Find(kTerm, Lang::Arabic), "No") << "a language without its text reads the English";
  EXPECT_FALSE(locale.IsName(kTerm));
}

// Arabic writes two songs in a form of its own, and three and eleven as any other plural; a language or a count
// without a form of its own takes the term's text, Russian's 21 too, which its grammar counts with "one".
TEST_F(LocaleTest, ACountTakesTheFormItsLanguageWrites) {
  Locale& locale = Locale::Get();
  locale.SetTranslation("Songs", Lang::English, "Its songs ({best})");
  locale.SetTranslation("Songs", Lang::Arabic, "أغانيها ({best})");
  locale.SetTranslation("Songs", Lang::Russian, "Его песни ({best})");
  // A form is stored under the term's name, a # and the name of the form, through the same call as
  // the term itself.
  locale.SetTranslation("Songs#two", Lang::Arabic, "أغنيتاها ({best})");
  locale.SetTranslation("Songs#many", Lang::Arabic, "أغنية ({best})");
  Scores scores;
  locale.AddParameterProvider(scores);
  // Arabic's "many" covers 11 and 99 here, while 100 and 102 go back to the term's text. German
  // has no text at all and reads the English.
  const struct {
    Lang lang;
    int64_t count;
    const char* expected;
  } cases[] = {
      {Lang::Arabic, 2, "أغنيتاها (42)"},   {Lang::Arabic, 3, "أغانيها (42)"},    {Lang::Arabic, 10, "أغانيها (42)"},
      {Lang::Arabic, 11, "أغنية (42)"},     {Lang::Arabic, 99, "أغنية (42)"},     {Lang::Arabic, 100, "أغانيها (42)"},
      {Lang::Arabic, 102, "أغانيها (42)"},  {Lang::Russian, 2, "Его песни (42)"}, {Lang::Russian, 21, "Его песни (42)"},
      {Lang::English, 2, "Its songs (42)"}, {Lang::German, 2, "Its songs (42)"}};
  for (const auto& c : cases) {
    locale.SetLanguage(c.lang);
    EXPECT_EQ(TranslateCount("Songs", c.count), c.expected) << LanguageOf(c.lang).code << " " << c.count;
  }
  // Although it was set like a term, a form can't be looked up as one. English was given no "two",
  // so FindForm finds nothing there.
  EXPECT_FALSE(locale.Find("Songs#two")) << "a form is no term of its own";
  EXPECT_FALSE(locale.FindForm("Songs", "two", Lang::English));
}

}  // namespace
}  // namespace engine
