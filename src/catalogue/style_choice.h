#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

struct RecommendMusic;

// The player has confirmed their favourite styles. The style choice dispatches it; the start-up goes on with it.
struct ChooseStyleCompleteSignal : Signal<> {};

// Of the playable beginner songs of the chosen styles, the one that the configuration prefers; else `fallback`.
int ChooseBeginnerLevel(const RecommendMusic& music, const std::vector<int>& chosenStyles,
                        const std::function<bool(int level)>& isPlayable, int fallback);

}  // namespace marvolune
