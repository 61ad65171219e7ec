#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"

namespace marvolune::debug_controls {

// The debug tools are for the developers alone: their captions stay in English in every language, as names do.
inline Node Tool(std::string name, std::string caption, kit::Tone tone = kit::Tone::Secondary) {
  return kit::TextButton(std::move(name), kit::Words::Name(std::move(caption)), tone, {.scale = kit::Scale::Small});
}
inline Node Tools(std::vector<Node> children) { return kit::Row(std::move(children), {.gap = kit::space::kS}); }
inline Node Header(std::string name, std::string caption) {
  return kit::Section(std::move(name), kit::Words::Name(std::move(caption)));
}
inline Node Line(std::string name, std::string text = {}) {
  return kit::Note(std::move(name), kit::Words::Name(std::move(text)));
}

}  // namespace marvolune::debug_controls
