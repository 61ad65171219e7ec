#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

enum class RequestCategory { Config, ThroughGameAb, GameLevelAb, PreviewLevelAb };

struct SplashStartSignal : Signal<> {};

// Fetches the version file. That can't fail: an earlier copy stands in.
struct RequestSignal : Signal<> {};
struct SplashLoadProgressSignal : Signal<float, RequestCategory> {};
struct SplashLoadSuccessSignal : Signal<> {};

// Updates the configuration and maps it. After the error of a download, success still follows; after one of the
// mapping, it doesn't.
struct ExtractSignal : Signal<> {};
struct SplashExtractProgressSignal : Signal<float> {};
struct SplashExtractSuccessSignal : Signal<> {};
struct SplashExtractErrorSignal : Signal<> {};

}  // namespace marvolune
