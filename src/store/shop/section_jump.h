#pragma once

#include <algorithm>

#include "kit/prelude.h"
#include "popups/framework/extra_data.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace marvolune {

// Brings a section's title to the top of the store's scroll view, or as near as the content's end allows.
namespace SectionJump {

inline constexpr float kSeconds = 0.3f;

// The title's name for a section; none for `none`.
const char* TitleOf(OpenStoreFor section);
// Where to scroll for a title that many units below the content's top, in a view that scrolls `range` units.
inline float Target(float titleDepth, float range) { return std::clamp(titleDepth, 0.0f, std::max(range, 0.0f)); }
void To(ScrollView& scroll, const RectTransform& title, float seconds = kSeconds);

}  // namespace SectionJump
}  // namespace marvolune
