#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"
#include "kit/kit.h"

// The pieces that the settings' popups share.
namespace marvolune {

// A share as a percent: 0.625 reads "62%", with ties to the even neighbour.
std::string PercentText(float value);
// Two decimals, with ties to the even neighbour: 0.735 gives 0.74, 0.125 gives 0.12.
float RoundSetting(float value);
// Settings are reported as whole hundredths.
int Hundredths(float value);

// The settings page's height for the rows it shows: `top` above the first, then each row with `spacing` before it
// (but the first) and `kRowMargin` below it. Rows 40 and 60 high, 10 apart, under 100: 100 + 45 + 10 + 65 = 220.
inline constexpr float kRowMargin = 5;
float ContentHeight(float top, std::span<const float> shownRows, float spacing);
// How far below its column's top a row's top edge stands, from the row's anchored y (negative below the top, at its
// pivot), its height and its pivot: a row 40 high at y -36 with its pivot in the middle starts 16 down.
float RowTop(float anchoredY, float height, float pivotY);

// A button whose lit frame, `litName`, marks the choice in use.
Node Preset(const std::string& name, const std::string& litName, const kit::Words& words);
// A slider from 0 to 1 under its icon, its label and its value in percent, which is the text `textName`.
Node PercentSlider(const std::string& name, const std::string& textName, marvolune::Icon icon, const kit::Words& words);

}  // namespace marvolune
