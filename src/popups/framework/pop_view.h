#pragma once

#include <any>
#include <memory>

#include "engine/inject/view.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

namespace marvolune {

// One instance of a popup, as the cache and the popup's own view both know it.
struct PopCache {
  Ref<Object> PopObject;
  // Parked, and free for the next request.
  bool Usable = false;
  bool DontCache = false;
  // Both are those of the request that the instance serves just now.
  std::any ExtraData;
  Ref<Canvas> PopCanvas;
  // The popup context's object, under which a cached instance is parked between requests.
  Ref<Object> ParkUnder;
};

// The view at the root of every popup. Its mediator calls `Init`, once; only then is the popup shown.
// A parked instance is not initialised again, so what differs between requests is read in `PostShow`.
class PopView : public View {
 public:
  // The name of the popup context's object.
  static constexpr const char* kRootName = "pop";

  virtual void Init();
  virtual void Show();
  virtual void Close() { Recycle(); }

  // The record of the request that the instance serves, read as the popup's path names it; none if it has none.
  template <class Extra>
  Extra* ExtraData(const PopPath<Extra>& /*path*/) const {
    return std::any_cast<Extra>(&popCache->ExtraData);
  }

  bool hasInit = false;
  std::shared_ptr<PopCache> popCache = std::make_shared<PopCache>(object, false, true);

 protected:
  // Only its mediator calls `Init`, and the request waits for that to show it.
  bool NeedsMediator() const override { return true; }
  virtual void PostShow() {}
  void Recycle();
};

// For a popup whose view needs nothing from the game.
template <class V>
class PlainPopMediator : public Mediator<V> {
  void OnRegister() override { this->view->Init(); }
};

}  // namespace marvolune
