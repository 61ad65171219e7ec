/*
 * Leaves the binding of `canvasGroup` entirely to the binder's prologue macro.
 */
#include "app/widgets/scene_root.h"

namespace marvolune {

void SceneRoot::BindParts() { BINDER_PROLOGUE(); }

}  // namespace marvolune
