/*
 * Joins the beginner popup's path to its template and its view to its mediator, so that loading
 * the path gives a working popup.
 */
#include "store/beginner/bindings.h"

#include "engine/scene/resources.h"
#include "store/beginner/beginner_pack_pop.h"

namespace marvolune {

void AddBeginnerTemplates() { Resources::AddTemplate(BeginnerPackPopView::kPath, BeginnerPackPopTemplate); }

void BindBeginnerPop(Context& context) { context.BindMediator<BeginnerPackPopView, BeginnerPackPopMediator>(); }

}  // namespace marvolune
