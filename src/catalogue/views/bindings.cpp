/*
 * Connects the catalogue's views to their mediators in the contexts that show them, and registers
 * the templates that the views are made from. A binding pairs a view type with the mediator that
 * serves it, and a template is found by its path.
 */
#include "catalogue/views/bindings.h"

#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "catalogue/views/daily/daily_songs_pop.h"
#include "catalogue/views/items/song_items.h"
#include "catalogue/views/song_box/load_treasure.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_pop.h"
#include "catalogue/views/song_box/song_box_reward_pop.h"
#include "catalogue/views/style/recommend_pop.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"

namespace marvolune {

// Both kinds of song cell are bound here, each to its own mediator over the shared base.
void BindCatalogueViews(Context& context) {
  context.BindMediator<LevelDynamicView, LevelDynamicMediator>();
  context.BindMediator<LevelItemView, LevelItemMediator>();
  context.BindMediator<SongBoxPopView, SongBoxPopMediator>();
  context.BindMediator<SongBoxRewardPopView, SongBoxRewardPopMediator>();
  context.BindMediator<DailySongsPopView, DailySongsMediator>();
  context.BindMediator<BeginnerLevelItemView, BeginnerLevelItemMediator>();
}

void BindMenuCatalogueViews(Context& menu) { menu.BindMediator<NoticeLevelItemView, NoticeLevelItemMediator>(); }

void BindStyleChoice(Context& context) { context.BindMediator<RecommendPopView, RecommendPopMediator>(); }

// The paths must be the constants that the openers use: the cells' mediator, for one, opens the
// song box by PrefabsPaths::SongBoxPop. A different path here would leave that popup without its
// template.
void AddCatalogueViewTemplates() {
  Resources::AddTemplate(RecommendPopView::kPath, RecommendPopTemplate);
  AddSongCellTemplates();
  Resources::AddTemplate(PrefabsPaths::SongBoxPop, SongBoxPopTemplate);
  Resources::AddTemplate(PrefabsPaths::SongBoxRewardPop, SongBoxRewardPopTemplate);
  Resources::AddTemplate(LoadTreasure::kTemplatePath, LoadTreasureTemplate);
  Resources::AddTemplate(DailySongsPopView::kPath, DailySongsPopTemplate);
  Resources::AddTemplate(PrefabsPaths::NoticeLevelItem, NoticeLevelItemTemplate);
  Resources::AddTemplate(PrefabsPaths::BeginnerLevelItem, BeginnerLevelItemTemplate);
}

}  // namespace marvolune
