#include "engine/locale/locale.h"

#include "engine/assets/package.h"
#include "engine/core/owner.h"
#include "platform/storage/preferences.h"
#include "platform/window/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Scores : Owner, IParameterProvider {
  std::string GetParameterValue(std::string_view name) override { return name == "best" ? "42" : ""; }
};

using LocaleTest = EngineTest;

TEST_F(LocaleTest, StartsInTheDevicesLanguageAndThenInTheOneChosen) {
  host.Emplace<Package>();
  host.Emplace<platform::Preferences>();
  auto& device = host.Emplace<platform::Device>();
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
  listener.Listen(Locale::Get().changed, [&] { seen = Translate("SplashCanvas/Network error"); });
  Locale::Get().SetLanguage(Lang::Chinese_TW);
  EXPECT_EQ(seen, "網路錯誤");

  engine.emplace(host);
  EXPECT_EQ(Locale::Get().Current().lang, Lang::Chinese_TW);
}

TEST_F(LocaleTest, FallsBackOnEnglishAndFillsWhatItCan) {
  Locale& locale = Locale::Get();
  locale.SetTranslation("Score", Lang::English, "{best}/{other} {{best}} {0}");
  locale.SetTranslation("Pair", Lang::English, "{0} of {1}");
  locale.SetTranslation("Pair", static_cast<Lang>(40), "ignored");
  locale.SetLanguage(Lang::Thai);
  {
    Scores scores;
    locale.AddParameterProvider(scores);
    EXPECT_EQ(Translate("Score", 7), "42/ {best} 7");
  }
  EXPECT_EQ(Translate("Score", 7), "/ {best} 7");
  EXPECT_EQ(Translate("Pair", 1, "two"), "1 of two");
  EXPECT_EQ(Translate("Pair", 1), "{0} of {1}");
  EXPECT_EQ(locale.Find("Unknown"), nullptr);
}

}  // namespace
}  // namespace engine
