/*
 * Takes a popup through initialising, showing, and then parking or destroying, as its `popCache`
 * says.
 */
#include "popups/framework/pop_view.h"

namespace marvolune {

void PopView::Init() { hasInit = true; }

void PopView::Show() {
  SetActive(true);
  PostShow();
}

void PopView::Recycle() {
  if (popCache->DontCache) return object.Destroy();
  popCache->Usable = true;
  object.SetParent(popCache->ParkUnder);
  // Being inactive is what `PopCommand::Serve` waits for to report the popup closed.
  SetActive(false);
}

}  // namespace marvolune
