#include "catalogue/views/bindings.h"

#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "catalogue/views/style/recommend_pop.h"
#include "engine/scene/resources.h"

namespace marvolune {

void BindCatalogueViews(Context& context) {
  context.BindMediator<LevelDynamicView, LevelDynamicMediator>();
  context.BindMediator<LevelItemView, LevelItemMediator>();
  context.BindMediator<BattlePassLevelItemView, BattlePassLevelItemMediator>();
}

void BindStyleChoice(Context& context) { context.BindMediator<RecommendPopView, RecommendPopMediator>(); }

void AddCatalogueViewTemplates() {
  Resources::AddTemplate(RecommendPopView::kPath, RecommendPopTemplate);
  AddSongCellTemplates();
}

}  // namespace marvolune
