#include "store/shop/gift_sections.h"

#include <numeric>

#include "app/rules/theme_rules.h"

namespace marvolune {

std::optional<GiftSections::Section> GiftSections::SectionOf(Theme theme) {
  if (IsSummerGift(theme)) return Summer;
  if (IsHalloweenTheme(theme)) return Halloween;
  if (IsChrismasTheme(theme)) return Chrismas;
  if (IsSpaceRhythmTheme(theme)) return SpaceRhythm;
  if (IsWorldCupTheme(theme)) return WorldCup;
  return std::nullopt;
}

std::optional<GiftSections::Placement> GiftSections::Add(int id, Theme theme, bool christmasSale) {
  if (_placed.contains(id)) return std::nullopt;
  Placement placement;
  const std::optional<Section> own = SectionOf(theme);
  if (theme == Theme::Weapon) {
    placement.added = kGeneralHeight;
  } else if (christmasSale) {
    // During the holiday sale every pack stands in the general section, after a line.
    placement.added = kHolidaySaleHeight;
    placement.separator = true;
  } else if (own) {
    placement.section = *own;
    placement.added = kOneContentHeight;
    if (_counts[*own] >= 1) {
      placement.spacer = true;
      placement.added += kOneLineHeight;
      ++_spacers[*own];
    }
  }
  // Any other theme's card stands in the general section, which keeps its height.
  ++_counts[placement.section];
  _heights[placement.section] += placement.added;
  _placed[id] = placement;
  return placement;
}

std::optional<GiftSections::Placement> GiftSections::Remove(int id) {
  const auto found = _placed.find(id);
  if (found == _placed.end()) return std::nullopt;
  Placement removed = found->second;
  _placed.erase(found);
  const Section section = removed.section;
  --_counts[section];
  if (section != General) {
    // The section keeps one space fewer than cards, whichever card goes.
    removed.added = kOneContentHeight;
    removed.spacer = _spacers[section] > 0;
    if (removed.spacer) {
      --_spacers[section];
      removed.added += kOneLineHeight;
    }
  }
  _heights[section] -= removed.added;
  return removed;
}

void GiftSections::Clear() {
  _placed.clear();
  _heights.fill(0);
  _counts.fill(0);
  _spacers.fill(0);
}

float GiftSections::Total() const { return std::accumulate(_heights.begin(), _heights.end(), 0.0f); }

}  // namespace marvolune
