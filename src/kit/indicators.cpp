#include "kit/indicators.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "kit/layout.h"
#include "kit/pictures.h"

namespace marvolune::kit {
namespace {

using Id = marvolune::Icon;

constexpr BoxStyle kDot{radius::kRound,
                        color::kDanger,
                        color::kText,
                        size::kHairline,
                        {.paint = color::kDanger.WithAlpha(0.6f), .blur = 8}};

// On the rounded corner itself.
Node OnCorner(Node node) {
  return Floating(std::move(node)).Anchor(anchor::kTopRight, Vec2(-space::kXs)).Pivot(anchor::kCentre);
}

// A row on a surface that lets presses through.
Node Chip(std::string name, const BoxStyle& style, Node label, float height, float sidePadding) {
  return On(style, Row(std::move(name), {std::move(label)}, {.padding = Insets::Sides(sidePadding, 0)}))
      .Height(height)
      .With<Image>([](Image& image) { image.raycastTarget = false; })
      .With<LayoutElement>([height](LayoutElement& element) { element.minWidth = height; });
}

Color InkOn(Color fill) {
  constexpr float kBright = 0.6f;
  return 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b > kBright ? color::kInk : color::kText;
}

}  // namespace

Node ProgressBar(std::string name, std::string fillName, float height, const BoxStyle& fill) {
  Node filled = Shape(std::move(fillName), surface::Rounded(fill, radius::kRound))
                    .Stretch(Insets::All(height / 8))
                    .With<Image>([](Image& image) {
                      image.fillAmount = 0;
                      image.mirrorsInReading = true;
                    });
  return Shape(std::move(name), surface::Rounded(surface::kWell, radius::kRound)).Add(filled).Height(height);
}

Node RedDot(std::string name) { return OnCorner(Shape(std::move(name), kDot).Size(space::kM, space::kM)); }

Node Badge(std::string name, const Words& count, std::string textName) {
  constexpr float kHeight = 36;
  return OnCorner(Chip(std::move(name), kDot, Label(std::move(textName), count, type::kTag), kHeight, space::kXs));
}

Node Tag(std::string name, const Words& words, Color fill, std::string textName) {
  constexpr float kSidePadding = 12;
  return Chip(std::move(name), surface::Flat(fill, radius::kS),
              Label(std::move(textName), words, type::kTag.Tinted(InkOn(fill))), space::kL, kSidePadding);
}

Node Amount(Id icon, std::string textName, const TextStyle& style) {
  constexpr float kIconEms = 1.4f;
  return Row("Amount", {Icon(icon, style.size * kIconEms), Number(std::move(textName), style)}, {.gap = space::kXs});
}

Node CurrencyPill(std::string name, Id currency, std::string textName, std::optional<Node> under) {
  Node plus = Shape("PlusIcon", surface::Flat(surface::kPrimary.fill, radius::kRound))
                  .Add(Icon(Id::Plus, space::kM, color::kInk))
                  .Size(pill::kPlusSide, pill::kPlusSide);
  // With a line under it the count gives up some height, so that both stay clear of the pill's border.
  const float count = under ? pill::kCountUnder : pill::kCount;
  Node amount = Number(std::move(textName), type::kNumber.Sized(count));
  if (under) amount = Column({std::move(amount), std::move(*under)}, {.gap = -space::kXs / 2}).With<ShrinkTogether>();
  Node pill = Row(std::move(name), {Icon(currency, pill::kIconSide), Grow(std::move(amount)), plus},
                  {.gap = pill::kGap, .padding = Insets::Sides(pill::kSide, 0)});
  // Coins and diamonds have no cap: such a pill keeps room for millions. Every count shrinks with those beside it, so
  // that a header's counts stand even.
  const bool balance = currency == Id::Coin || currency == Id::Diamond;
  pill = Pressable(On(surface::kGlass, pill.Height(size::kControlS)))
             .With<LayoutElement>([balance, count](LayoutElement& room) {
               room.preferredWidth = balance ? pill::kBalanceWidth : 0;
               room.minWidth =
                   pill::kFrame + kLeastFit * count * (balance ? pill::kSevenFigureEms : pill::kFewFigureEms);
               room.atLeastContent = true;
             });
  return pill.With<ShrinkTogether>();
}

void KeepCountWhole(Object& pill, const Text& count) {
  // Best fit tries whole sizes, and a box as wide as the least size's words, to the last rounding, may cut them.
  constexpr float kSlack = 1;
  const float leastFew = pill::kFrame + kLeastFit * count.GetFormat().size * pill::kFewFigureEms;
  const float least = std::max(leastFew, pill::kFrame + kLeastFit * count.PreferredWidth() + kSlack);
  LayoutElement& room = *pill.GetOrAdd<LayoutElement>();
  if (room.minWidth == least) return;
  room.minWidth = least;
  MarkLayoutDirty(pill);
}

Node StarSlot(std::string earnedName, float side) {
  return Icon("StarSlot", Id::Star, side, color::kLine).Add(Icon(std::move(earnedName), Id::GoldStar, side));
}

}  // namespace marvolune::kit
