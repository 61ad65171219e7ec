#pragma once

#include <string>
#include <string_view>

#include "catalogue/records/music_style.h"
#include "engine/core/math.h"
#include "kit/prelude.h"

namespace marvolune {

// The colours and names of the difficulties, by the number that a level's configuration gives.
namespace DifficaltTool {

// White for a number that is no difficulty.
Color DifColor(int difIndex);
// The player knows `Normal` as "Medium".
std::string DifStr(int difIndex, bool toUpper);
std::string DifTerm(int difIndex);

}  // namespace DifficaltTool

namespace ColorTool {

Color GetMusicStyleColor(MusicStyle style);
// A colour of any hue whose strongest channel is `max` and whose weakest is `min`.
Color RandomColor(float max, float min, float alpha);
// Wraps a text in rich-text tags.
std::string GetColorStr(std::string_view str, std::string_view hexColor);

}  // namespace ColorTool

namespace ColorUtility {

// A light's colour at an intensity in stops: each stop doubles all four channels.
Color EmissionColor2(Color color, float intensity);

}  // namespace ColorUtility

}  // namespace marvolune
