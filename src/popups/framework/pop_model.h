#pragma once

#include <any>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"

namespace marvolune {

// A request for a popup: `popSignal->Dispatch({"Prefabs/pop/FaqPop", canvas, {}, true})`.
struct PopModel {
  // The path of the popup's template.
  std::string Name;
  Ref<Canvas> canvas;
  // The popup's argument, of the type that the popup names.
  std::any ExtraData;
  // Set, a new instance is destroyed when it closes; otherwise it is parked for the next request.
  bool DontCache = false;
};

struct PopSignal : Signal<PopModel> {};

// Destroys the first cached instance of a template or, with `kAll`, every cached popup, open or parked.
struct DestoryPopSignal : Signal<std::string> {
  static constexpr const char* kAll = "All";
};

// Any popup was asked for, and that one has gone again. The menu hides its bottom bar in between.
struct PopOpenedSignal : Signal<> {};
struct PopClosedSignal : Signal<> {};

}  // namespace marvolune
