/*
 * Gathers three facts about a tapped song's cell from the run state, the catalogue's position maps
 * and the stored preferences, changing none of them.
 */
#include "catalogue/views/cells/cell_reports.h"

#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/level_config_model.h"
#include "data/config/data_assets.h"

namespace marvolune::CellReport {

std::string TabName(const IRunModel& run) { return run.BeforeGameTab ? run.BeforeGameTab->name : ""; }

int ListPosition(const ILevelConfigModel& catalogue, int level, bool recommended) {
  const std::map<int, int>& positions = recommended ? catalogue.RecommendLevelListMap : catalogue.CurLevelListMap;
  const auto found = positions.find(level);
  return found == positions.end() ? -1 : found->second;
}

int RelatedLevel() {
  // The key is tested first, so a missing one gives -1 and not whatever GetInt falls back to.
  return PlayerPrefs().HasKey(RecommendKey::Level) ? PlayerPrefs().GetInt(RecommendKey::Level) : -1;
}

}  // namespace marvolune::CellReport
