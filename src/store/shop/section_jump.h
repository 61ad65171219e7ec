#pragma once

#include <optional>

#include "kit/prelude.h"
#include "popups/framework/extra_data.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace marvolune {

// Brings a section's title to the top of the store's scroll view in quick steps, or as near as the content's ends
// allow. A title already scrolled past comes back down to the top too: a coin pill pressed on a store page scrolled
// to its end lands on the coins.
namespace SectionJump {

inline constexpr float kStep = 100;           // units of content a step scrolls
inline constexpr double kStepSeconds = 0.01;  // between two steps

// The title's name for a section; none for `none`.
const char* TitleOf(OpenStoreFor section);
// Where the next step scrolls a view at `position` that scrolls `range` units, for a title `below` units under the
// viewport's top edge (less than 0: above it); none once the jump has ended, the title at the top or the range at
// its end. The last step is shorter, so that the title lands on the edge rather than past it.
std::optional<float> Step(float position, float below, float range);
// How far the title's top edge stands below the viewport's, in the content's units.
float Below(const ScrollView& scroll, const RectTransform& title);

}  // namespace SectionJump
}  // namespace marvolune
