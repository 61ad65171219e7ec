#pragma once

#include <optional>
#include <string>

#include "kit/icon.h"
#include "kit/labels.h"

namespace engine {
class Text;
}  // namespace engine

namespace marvolune::kit {

// The parts of a `CurrencyPill`, from its edges in.
namespace pill {
inline constexpr float kSide = space::kXs, kGap = space::kXs / 2;
inline constexpr float kIconSide = 40, kPlusSide = 32;
// The count's size, and its size with a line under it.
inline constexpr float kCount = 23, kCountUnder = 22;
// What a pill takes besides its count; without its plus, as a `CountPill`, it takes less.
inline constexpr float kFrame = 2 * kSide + kIconSide + kPlusSide + 2 * kGap;
inline constexpr float kFrameWithoutPlus = kFrame - kPlusSide - kGap;
// A count of seven figures with its two group marks, "9,999,999", in ems of the figures' font: its figures are all as
// wide, and no language's group mark is wider than a comma.
inline constexpr float kSevenFigureEms = 5.5f;
// An energy's "30/30", in the same ems.
inline constexpr float kFewFigureEms = 3.2f;
// Wide enough for a balance of seven figures at the count's full size, in every language.
inline constexpr float kBalanceWidth = kFrame + kSevenFigureEms * kCount;
}  // namespace pill

// Set the `fillAmount` of the `Image` named `fillName`. It fills its column; elsewhere give it a `.Width`.
Node ProgressBar(std::string name, std::string fillName = "Fill", float height = space::kM,
                 const BoxStyle& fill = surface::kProgress);

// Both float on the top right corner of their parent. A badge's number is its child `textName`.
Node RedDot(std::string name = "RedDot");
Node Badge(std::string name, const Words& count = "1", std::string textName = "Text");
// A word on a small coloured label, such as "New" or a difficulty. It is the child `textName`.
Node Tag(std::string name, const Words& words, Color fill = color::kMagenta, std::string textName = "Text");

// An icon, and a number named `textName`.
Node Amount(marvolune::Icon icon, std::string textName, const TextStyle& style = type::kNumber);
// A balance in a header: a `Button` with the children "Icon", `textName` and "PlusIcon". A line `under` the number,
// such as a countdown, stands inside the pill; while it is hidden the number keeps to the middle. The pill is as wide
// as its count asks, and a pill of coins or diamonds asks for `pill::kBalanceWidth`; growing in a row, it takes no
// less while there is room. Short of room, pills give way down to their counts at their least size, and the counts of
// pills side by side shrink together.
Node CurrencyPill(std::string name, marvolune::Icon currency, std::string textName, std::optional<Node> under = {});
// A count in a head that has no way to add to it, as the store's own: a `CurrencyPill` without its plus, sized as one,
// that takes no presses.
Node CountPill(std::string name, marvolune::Icon currency, std::string textName);
// An energy's count as every head shows it, "30/30": ungrouped, so that one far past its most reads alike everywhere.
std::string EnergyCount(int power, int most);
// For a pill whose count has no room kept for it, as an energy past its most, "100035/30": call it when the count
// changes, and the pill (a `CurrencyPill` or a `CountPill`) gives way no further than the count's least size, so that
// the count stays whole.
void KeepCountWhole(Object& pill, const Text& count);
// The same for an energy's pill that must look as it always has while the energy is within its most: only a count
// past its most changes what the pill gives way to.
void KeepEnergyWhole(Object& pill, const Text& count, bool pastItsMost);
// For a row of such pills whose least sizes may need more than its column gives it, as a head whose energy is far past
// its most beside a close button: call it after them, and the row reaches into its column's margins, up to `widest`.
// Where even that is short, the pill that asks the most gives way, down to its room for a few figures, and its count is
// cut rather than any part of the row pushed off the screen.
void KeepRowWhole(Object& row, float widest);
// An empty place for a star. The star in it is the child `earnedName`, which code shows or hides.
Node StarSlot(std::string earnedName, float side = size::kIconS);

}  // namespace marvolune::kit
