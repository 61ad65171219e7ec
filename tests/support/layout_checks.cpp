/*
 * Gathers the measurements that layout tests share: finding an object on the screen, comparing
 * rectangles and checking that a count fits its pill. ForEachHeadCase supplies amounts and the
 * name of a case, which CheckWhole can put in its failures.
 */
#include "support/layout_checks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "drive/screen.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

namespace marvolune {

engine::Object& OnScreen(std::string_view path) {
  const std::vector<engine::Object*> found = drive::Screen().Find(path);
  if (found.empty()) throw std::runtime_error(fmt::format("{} isn't on the screen", path));
  return *found.front();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // An edge at 9.6 still counts as inside one at 10, while 9.4 doesn't.
  constexpr float kRounding = 0.5f;
  return glm::all(glm::greaterThanEqual(inner.min, outer.min - kRounding)) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + kRounding));
}

float StepBelow(float size) {
  float below = 0;
  for (const float step : kit::type::kSteps) {
    // The last match wins, so kSteps has to ascend. The 0.01 keeps a size from counting as below
    // itself after rounding: with steps of 20, 24 and 28, a size of 24 gives 20.
    if (step < size - 0.01f) below = step;
  }
  return below;
}

float CheckWhole(engine::Object& pill, const engine::Text& count, const engine::Rect& room, std::string_view roomName,
                 const std::string& where) {
  const engine::TextFit fit = count.Fit();
  // These checks don't end the test, so one call can report all three failures and still return
  // the size.
  EXPECT_FALSE(fit.cut) << where << ": " << count.GetText() << " in " << pill.name;
  const engine::Rect own = pill.Rectangle().WorldRect();
  EXPECT_TRUE(Inside(fit.ink, own)) << where << ": " << count.GetText() << " leaves " << pill.name;
  EXPECT_TRUE(Inside(own, room)) << where << ": " << pill.name << " leaves the " << roomName;
  return fit.size;
}

void ForEachHeadCase(const std::function<void(const HeadCounts&, const std::string& where)>& check) {
  const std::vector<int> energies = {kHeadMostPower, 999, 100'035};
  const std::vector<std::pair<int, int>> balances = {{0, 0}, {9'999'999, 0}, {9'999'999, 9'999'999}};
  for (const engine::Language& language : engine::kLanguages) {
    // Nothing restores the language afterwards: it stays at the last of kLanguages.
    engine::Locale::Get().SetLanguage(language.lang);
    for (const int power : energies) {
      // Three energies by three balances make nine cases per language.
      for (const auto& [coins, diamonds] : balances) {
        check({power, coins, diamonds}, fmt::format("{}, {}/{} beside {} coins and {} diamonds", language.name, power,
                                                    kHeadMostPower, coins, diamonds));
      }
    }
  }
}

}  // namespace marvolune
