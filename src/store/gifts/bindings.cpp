/*
 * Registers the popup and card templates of each gift theme and ties their views to their
 * mediators.
 */
#include "store/gifts/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "store/gifts/gift_entry.h"
#include "store/gifts/gift_pop.h"

namespace marvolune {

void AddGiftTemplates() {
  for (const Theme theme : GiftPaths::Themes) {
    // Each function captures its theme by value, since it can run after the loop variable is gone.
    Resources::AddTemplate(GiftPaths::GetPopPath(theme).Name(), [theme] { return GiftPopTemplate(theme); });
    Resources::AddTemplate(GiftPaths::GetInStore(theme), [theme] { return GiftEntryTemplate(theme, false); });
    Resources::AddTemplate(GiftPaths::GetInGamePath(theme), [theme] { return GiftEntryTemplate(theme, true); });
  }
}

void BindGiftScreens(Context& context) {
  context.BindMediator<GiftEntryView, GiftEntryMediator>();
  context.BindMediator<GiftPopView, GiftPopMediator>();
}

}  // namespace marvolune
