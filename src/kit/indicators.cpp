#include "kit/indicators.h"

#include "engine/core/format.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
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

namespace {

float LeastPill(float count, float figureEms, float frame) { return frame + kLeastFit * count * figureEms; }

void SetLeast(Object& pill, float least) {
  LayoutElement& room = *pill.GetOrAdd<LayoutElement>();
  if (room.minWidth == least) return;
  room.minWidth = least;
  MarkLayoutDirty(pill);
}

// A pill without its plus is a `CountPill`.
float FrameOf(Object& pill) { return pill.FindBelow("PlusIcon") ? pill::kFrame : pill::kFrameWithoutPlus; }

Node Pill(std::string name, Id currency, std::string textName, std::optional<Node> under, bool plus) {
  // With a line under it the count gives up some height, so that both stay clear of the pill's border.
  const float count = under ? pill::kCountUnder : pill::kCount;
  Node amount = Number(std::move(textName), type::kNumber.Sized(count));
  if (under) amount = Column({std::move(amount), std::move(*under)}, {.gap = -space::kXs / 2}).With<ShrinkTogether>();
  std::vector<Node> parts = {Icon(currency, pill::kIconSide), Grow(std::move(amount))};
  if (plus) {
    parts.push_back(Shape("PlusIcon", surface::Flat(surface::kPrimary.fill, radius::kRound))
                        .Add(Icon(Id::Plus, space::kM, color::kInk))
                        .Size(pill::kPlusSide, pill::kPlusSide));
  }
  Node row = Row(std::move(name), std::move(parts), {.gap = pill::kGap, .padding = Insets::Sides(pill::kSide, 0)});
  Node pill = On(surface::kGlass, row.Height(size::kControlS));
  if (plus) pill = Pressable(std::move(pill));
  // Coins and diamonds have no cap: such a pill keeps room for millions. Every count shrinks with those beside it, so
  // that a header's counts stand even.
  const bool balance = currency == Id::Coin || currency == Id::Diamond;
  const float frame = plus ? pill::kFrame : pill::kFrameWithoutPlus;
  return pill
      .With<LayoutElement>([balance, count, frame](LayoutElement& room) {
        room.preferredWidth = balance ? frame + pill::kSevenFigureEms * pill::kCount : 0;
        room.minWidth = LeastPill(count, balance ? pill::kSevenFigureEms : pill::kFewFigureEms, frame);
        room.atLeastContent = true;
      })
      .With<ShrinkTogether>();
}

}  // namespace

Node CurrencyPill(std::string name, Id currency, std::string textName, std::optional<Node> under) {
  return Pill(std::move(name), currency, std::move(textName), std::move(under), true);
}

Node CountPill(std::string name, Id currency, std::string textName) {
  return Pill(std::move(name), currency, std::move(textName), {}, false);
}

std::string EnergyCount(int power, int most) { return Format("{0}/{1}", power, most); }

void KeepCountWhole(Object& pill, const Text& count) {
  // Best fit tries whole sizes, and a box as wide as the least size's words, to the last rounding, may cut them.
  constexpr float kSlack = 1;
  const float frame = FrameOf(pill);
  const float leastFew = LeastPill(count.GetFormat().size, pill::kFewFigureEms, frame);
  SetLeast(pill, std::max(leastFew, frame + kLeastFit * count.PreferredWidth() + kSlack));
}

void KeepEnergyWhole(Object& pill, const Text& count, bool pastItsMost) {
  if (pastItsMost) return KeepCountWhole(pill, count);
  SetLeast(pill, LeastPill(count.GetFormat().size, pill::kFewFigureEms, FrameOf(pill)));
}

void KeepRowWhole(Object& row, float widest) {
  const float gap = row.Get<LineLayout>()->spacing;
  float least = -gap;
  Object* longest = nullptr;
  for (int i = 0; i < row.ChildCount(); ++i) {
    Object& part = row.Child(i);
    const Ref<LayoutElement> room = part.Get<LayoutElement>();
    if (!part.ActiveSelf() || !room || room->ignoreLayout) continue;
    const bool fixed = room->IsFixed(kHorizontal);
    least += gap + (fixed ? room->Preferred(kHorizontal) : room->minWidth);
    if (!fixed && (!longest || room->minWidth > longest->Get<LayoutElement>()->minWidth)) longest = &part;
  }
  // Where even `widest` is short, the pill that asks the most gives back what is missing, down to its room for a few
  // figures: its count is cut, but no pill, and no button beside them, is pushed off the screen.
  if (least > widest && longest) {
    const float own = longest->Get<LayoutElement>()->minWidth;
    SetLeast(*longest,
             std::max(LeastPill(pill::kCount, pill::kFewFigureEms, FrameOf(*longest)), own - (least - widest)));
  }
  SetLeast(row, std::min(least, widest));
}

Node StarSlot(std::string earnedName, float side) {
  return Icon("StarSlot", Id::Star, side, color::kLine).Add(Icon(std::move(earnedName), Id::GoldStar, side));
}

}  // namespace marvolune::kit
