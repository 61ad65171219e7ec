/*
 * Builds the store cell that sells a season's pass and registers one template per season under
 * that season's path. Registration has to come before the store page makes its cell from the
 * template.
 */
#include "store/shop/store_season_cell.h"

#include <fmt/format.h>

#include <array>

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "kit/kit.h"

namespace marvolune {

using namespace kit;

Node StoreSeasonCell::Template(int seasonId) {
  // Each season has its colour, one after another.
  constexpr std::array kTints{color::kCyan, color::kMagenta, color::kGold, color::kGreen};
  // Seasons 1 to 4 take the colours in order and season 5 starts again with cyan. The clamp comes
  // before the cast, since a negative number would turn into a huge index; an id of 0 or less gets
  // cyan.
  const Color tint = kTints[static_cast<size_t>(std::max(seasonId - 1, 0)) % kTints.size()];
  Node words = Column({Label("TitleText", Term("Gear/BattlePass"), type::kHeading.Sized(30).Tinted(tint)),
                       Label("SeasonText", Term(fmt::format("Season/Title{}", seasonId)), type::kLabel),
                       Label("BattlePassStoreDescText", "", type::kNote.Wrapped()),
                       Number("BattlePassPriceText", type::kNumber.Sized(26).Tinted(color::kGold))},
                      {.gap = space::kXs / 2});
  Node purchased = Row("BpPurchasedBtn",
                       {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kGreen),
                        Label("Text", Term("NoAdPop/Purchased"), type::kLabel.Tinted(color::kGreen))},
                       {.gap = space::kXs, .direction = RowDirection::Reading})
                       .Inactive();
  // The cell is made after the page, so its click has no ON_CLICK path in StorePopView;
  // StoreSeasonParts binds the button by this name.
  Node button = PrimaryButton("PurchaseSeasonBtn", Term("StorePop/Offer"), {.scale = Scale::Small});
  Node row =
      Row(fmt::format("Store_Bp_Season_{}", seasonId),
          {kit::Icon(marvolune::Icon::Ticket, size::kIconXl * 0.75f, tint), Grow(words),
           Column("Buttons", {button, purchased})},
          {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kS), .direction = RowDirection::Reading});
  Node glow = Floating(Shape("SeasonGlow", surface::Neon(tint)).Stretch());
  return On(surface::kFeatured, std::move(row)).Add(glow).Height(kHeight);
}

void StoreSeasonCell::AddTemplates() {
  for (int season = 1; season <= PrefabsPaths::BpSeasons; ++season) {
    // The season is captured by value, because the template may be built after the loop variable
    // is gone.
    Resources::AddTemplate(PrefabsPaths::StoreBpSeason(season), [season] { return Template(season); });
  }
}

}  // namespace marvolune
