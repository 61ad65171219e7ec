#pragma once

#include <optional>

#include "kit/icon.h"
#include "kit/labels.h"

namespace marvolune::kit {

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
// such as a countdown, stands inside the pill; while it is hidden the number keeps to the middle.
Node CurrencyPill(std::string name, marvolune::Icon currency, std::string textName, std::optional<Node> under = {});
// An empty place for a star. The star in it is the child `earnedName`, which code shows or hides.
Node StarSlot(std::string earnedName, float side = size::kIconS);

}  // namespace marvolune::kit
