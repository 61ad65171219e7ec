#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

namespace marvolune {

// A request for a popup, as `PopSignal::Open` makes it.
struct PopModel {
  // The path of the popup's template.
  std::string Name;
  Ref<Canvas> canvas;
  // The popup's argument, of the type that its path names.
  std::any ExtraData;
  // Set, a new instance is destroyed when it closes; otherwise it is parked for the next request.
  bool DontCache = false;
};

// Whether a new instance is parked for the next request once it closes, or destroyed.
enum class PopCaching { Cache, DontCache };

// Ask with `Open`: `popSignal->Open(PrefabsPaths::StorePop, canvas, OpenStoreExtraDataModel{OpenStoreFor::coin})`.
struct PopSignal : Signal<PopModel> {
  // The popup at `path` on `canvas`, with the record that its path names; a record of another type does not compile.
  template <class Extra>
  void Open(const PopPath<Extra>& path, Ref<Canvas> canvas, std::type_identity_t<Extra> extra,
            PopCaching caching = PopCaching::Cache) const {
    Dispatch({std::string(path.Name()), std::move(canvas), std::move(extra), caching == PopCaching::DontCache});
  }
  // Without a record, which the popup then reads as none.
  template <class Extra>
  void Open(const PopPath<Extra>& path, Ref<Canvas> canvas, PopCaching caching = PopCaching::Cache) const {
    Dispatch({std::string(path.Name()), std::move(canvas), {}, caching == PopCaching::DontCache});
  }
};

// Destroys the first cached instance of a template or, with `kAll`, every cached popup, open or parked.
struct DestoryPopSignal : Signal<std::string> {
  static constexpr const char* kAll = "All";
};

// Any popup was asked for, and that one has gone again, each with how many are open then, of every scene's. The menu
// hides its bottom bar while any is.
struct PopOpenedSignal : Signal<int> {};
struct PopClosedSignal : Signal<int> {};

}  // namespace marvolune
