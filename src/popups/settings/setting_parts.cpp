/*
 * Turns settings into percents, rounded shares and hundredths, works out row positions and the
 * page's height, and builds the lit button and the percent slider.
 */
#include "popups/settings/setting_parts.h"

#include <cmath>

#include "engine/locale/numbers.h"

namespace marvolune {

std::string PercentText(float value) { return Percent(std::nearbyint(value * 100)); }

float RoundSetting(float value) { return static_cast<float>(std::nearbyint(value * 100) / 100); }

// Cuts off rather than rounds: 0.375 gives 37, where PercentText shows 38.
int Hundredths(float value) { return static_cast<int>(value * 100); }

float ContentHeight(float top, std::span<const float> shownRows, float spacing) {
  float height = top;
  // With no rows the height is `top` alone.
  for (size_t row = 0; row < shownRows.size(); ++row) height += (row == 0 ? 0 : spacing) + shownRows[row] + kRowMargin;
  return height;
}

float RowTop(float anchoredY, float height, float pivotY) { return -anchoredY - height * (1 - pivotY); }

Node Preset(const std::string& name, const std::string& litName, const kit::Words& words) {
  // The lit frame starts hidden; a view finds it by `litName` and shows it.
  return kit::SecondaryButton(name, words, {.scale = kit::Scale::Small})
      .Add(kit::Floating(kit::Shape(litName, kit::surface::Neon(kit::color::kCyan, kit::radius::kM)))
               .Stretch()
               .Inactive());
}

Node PercentSlider(const std::string& name, const std::string& textName, marvolune::Icon icon,
                   const kit::Words& words) {
  // The text and the slider both start at half, so they agree until a view sets the value.
  return kit::Column({kit::Row({kit::Icon(icon, kit::size::kIconS, kit::color::kCyan),
                                kit::Grow(kit::Label("Label", words, kit::type::kLabel.Left())),
                                kit::Label(textName, Percent(50), kit::type::kNumber.Right()).Width(120)}),
                      kit::SliderBar(name, 0.5f)},
                     {.gap = kit::space::kXs});
}

}  // namespace marvolune
