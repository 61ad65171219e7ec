/*
 * Builds the developers' sheet of ad units from a list handed to it, one row for each unit. The
 * texts are made once, while the sheet is built, so an open sheet does not follow later changes of
 * state.
 */
#include "services/local/ad_debug_sheet.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {

void AdDebugSheet::OnAwake() {
  BINDER_PROLOGUE();
  object.KeepAcrossScenes();  // as the ads it tells of
}

// The developers' own English, as on every debug tool: names to the audit, the same in every language.
Node AdDebugSheetTemplate(const std::string& service, const std::string& mode, const std::vector<AdUnitState>& units) {
  namespace type = kit::type;
  // Rows are gathered first, because their number depends on the units, and are then moved into
  // the scrolling column.
  std::vector<Node> rows;
  for (const AdUnitState& unit : units) {
    // The left column grows and pushes the state and the count of shows to the right edge.
    rows.push_back(kit::ListCell(
        "UnitRow",
        {kit::Grow(kit::Column({kit::Label("UnitText", kit::Words::Name(unit.unit), type::kLabel.Left()),
                                kit::Label("FormatText", kit::Words::Name(unit.format),
                                           type::kLabel.Left().Tinted(kit::color::kMuted))})),
         kit::Column({kit::Label("StateText", kit::Words::Name(unit.state), type::kLabel.Tinted(kit::color::kCyan)),
                      kit::Label("ShowsText", kit::Words::Name(fmt::format("Shown {}", unit.shows)),
                                 type::kLabel.Tinted(kit::color::kMuted))})}));
  }
  // An empty list still gets one line, so the sheet does not look broken before the first load or
  // show.
  if (rows.empty()) rows.push_back(kit::Body("EmptyText", kit::Words::Name("No ad unit has been asked for yet.")));
  // The list has a fixed height of three and a half cells; longer lists scroll.
  return kit::Screen(
             "AdDebugger",
             {kit::Popup("AdDebugSheet", kit::Words::Name("Ad units"),
                         {kit::Body("ServiceText", kit::Words::Name(fmt::format("{}, answering: {}", service, mode))),
                          kit::ScrollColumn("Units", std::move(rows)).Height(kit::size::kCell * 3.5f)})},
             kit::order::kCover)
      .With<AdDebugSheet>();
}

}  // namespace marvolune
