#pragma once

// The layer "UIEffectHide": the main camera draws it only between the start and the finish line, and the previews of
// weapons and decorations never do.
namespace marvolune::track {

inline constexpr int kEffectHideLayer = 8;

}  // namespace marvolune::track
