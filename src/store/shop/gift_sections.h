#pragma once

#include <array>
#include <map>
#include <optional>

#include "data/config/theme.h"

namespace marvolune {

// Where the store puts each gift pack's card, and how high that makes each section: a general section, and one for
// each holiday theme, whose cards stand taller with a thin space between two of them. What a card added is what its
// removal takes away again, whichever way the card goes.
class GiftSections {
 public:
  enum Section { General, Summer, Halloween, Chrismas, SpaceRhythm, WorldCup, kCount };

  static constexpr float kOneContentHeight = 250;   // a card of a holiday section
  static constexpr float kOneLineHeight = 12;       // the space before each card after the first
  static constexpr float kGeneralHeight = 200;      // a pack of the weapon theme in the general section
  static constexpr float kHolidaySaleHeight = 227;  // any other pack there during the holiday sale, with its line

  struct Placement {
    Section section = General;
    float added = 0;         // to the section's height
    bool spacer = false;     // a space before the card
    bool separator = false;  // a line before the card, during the holiday sale
  };

  // The section of a theme's own, or none for a theme that has none.
  static std::optional<Section> SectionOf(Theme theme);

  // A card for each offer id; adding one again places nothing and answers none.
  std::optional<Placement> Add(int id, Theme theme, bool christmasSale);
  // None for an id without a card. A holiday section that loses a card also loses a space, if it has one.
  std::optional<Placement> Remove(int id);
  void Clear();

  float Height(Section section) const { return _heights[section]; }
  int Count(Section section) const { return _counts[section]; }
  float Total() const;

 private:
  std::map<int, Placement> _placed;
  std::array<float, kCount> _heights{};
  std::array<int, kCount> _counts{};
  std::array<int, kCount> _spacers{};
};

}  // namespace marvolune
