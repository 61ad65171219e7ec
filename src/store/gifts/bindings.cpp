#include "store/gifts/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "store/gifts/gift_entry.h"
#include "store/gifts/gift_pop.h"

namespace marvolune {

// The themes whose offers have their art: an offer of another theme finds no template and stays off screen.
inline constexpr Theme kGiftThemes[] = {Theme::Weapon, Theme::Summer, Theme::Halloween, Theme::Halloween2,
                                        Theme::Chrismas};

void AddGiftTemplates() {
  for (const Theme theme : kGiftThemes) {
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
