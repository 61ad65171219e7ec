/*
 * Builds the kit's buttons as node trees, with colours and sizes looked up by tone and scale. The
 * variants with words pass through `TextButton`, while `IconButton` draws its own disc from the
 * same two tables. Both paint a surface first, then widen its hit area, then go through
 * `Pressable`, which adds the press behaviour to the graphic already there. `QuietButton` and
 * `LinkButton` have no surface and hand `Pressable` a bare node.
 */
#include "kit/buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "kit/layout.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace marvolune::kit {
namespace {

// `ink` colours the words and the icon alike, so it has to stand out against `surface`.
struct Finish {
  BoxStyle surface;
  Color ink;
};

// In the order of `Tone`.
constexpr Finish kFinishes[] = {{surface::kPrimary, color::kInk}, {surface::kSecondary, color::kText},
                                {surface::kAccent, color::kText}, {surface::kReward, color::kInk},
                                {surface::kDanger, color::kText}, {surface::kGlass, color::kText}};

struct Measures {
  float height, radius, textSize, iconSide, gap;
  // The height between the insets is such that long words first shrink on one line, and take two lines only at the
  // least size that best fit allows.
  Insets padding;
};

// In the order of `Scale`.
constexpr Measures kMeasures[] = {{size::kControlS, radius::kM, 26, 32, space::kXs, Insets::Sides(space::kS, 8)},
                                  {size::kControlM, radius::kL, 32, 40, 12, Insets::Sides(28, 14)},
                                  {size::kControlL, 36, 40, 52, space::kS, Insets::Sides(40, 19)}};

// Small controls still take a press as far out as a medium one.
Node EasyToHit(Node node, float side) {
  // Half of what the side lacks to the medium size goes on each edge: a side 20 short asks for 10,
  // capped at `space::kXs`. Medium and larger sides come out at zero or below, and the clamp
  // leaves them no margin.
  return node.With<Image>([side](Image& image) {
    image.raycastTarget = true;
    image.raycastMargin = std::clamp((size::kControlM - side) / 2, 0.0f, space::kXs);
  });
}

}  // namespace

// Works on a node of any kind: a graphic on the object itself takes the presses, and a node
// without one gets a clear image to take them.
Node Pressable(Node node) {
  return node.With<Button>().With<PressFeedback>().Setup([](Object& object) {
    Ref<Graphic> target = object.Get<Graphic>();
    if (!target) {
      target = object.AddAsleep<Image>();
      target->color = kClear;
    }
    // Set on a graphic that was already there too, since a picture or label may have been made not
    // to take presses.
    target->raycastTarget = true;
  });
}

Node TextButton(std::string name, const Words& words, Tone tone, const ButtonLook& look) {
  // The enum's value is the row's index, so a new tone or scale needs its row at the same position
  // in the table.
  const Finish& finish = kFinishes[static_cast<int>(tone)];
  const Measures& measures = kMeasures[static_cast<int>(look.scale)];
  Node button = Row(std::move(name), {}, {measures.gap, measures.padding}).Height(measures.height);
  const bool priced = !look.priceName.empty();
  // Without a price the icon leads the words; with one it follows them, to stand directly before
  // the number.
  if (look.icon && !priced) button.Add(Icon(*look.icon, measures.iconSide, finish.ink));
  button.Add(Label(look.textName, words, type::kHeading.Sized(measures.textSize).Tinted(finish.ink).Wrapped()));
  if (look.icon && priced) button.Add(Icon(*look.icon, measures.iconSide, finish.ink));
  if (priced) button.Add(Label(look.priceName, "0", type::kNumber.Sized(measures.textSize).Tinted(finish.ink)));
  // Growing in a row, it still keeps its words whole; beside other buttons, its words shrink with theirs.
  button.With<LayoutElement>([](LayoutElement& element) { element.atLeastContent = true; }).With<ShrinkTogether>();
  return Pressable(EasyToHit(On(surface::Rounded(finish.surface, measures.radius), button), measures.height));
}

Node PrimaryButton(std::string name, const Words& words, const ButtonLook& look) {
  return TextButton(std::move(name), words, Tone::Primary, look);
}

Node SecondaryButton(std::string name, const Words& words, const ButtonLook& look) {
  return TextButton(std::move(name), words, Tone::Secondary, look);
}

Node RewardButton(std::string name, const Words& words, const ButtonLook& look) {
  return TextButton(std::move(name), words, Tone::Reward, look);
}

Node AdButton(std::string name, const Words& words, Scale scale) {
  return TextButton(std::move(name), words, Tone::Accent, {marvolune::Icon::Ad, scale});
}

// Dark with a golden rim, since a coin would be lost on a golden face.
Node PriceButton(std::string name, marvolune::Icon currency, std::string textName, Scale scale) {
  // The new shape takes its corners from the one `TextButton` set, so this step must come after
  // it; the rounding then still follows the scale.
  return TextButton(std::move(name), "0", Tone::Secondary, {currency, scale, std::move(textName)})
      .With<Image>([](Image& image) { image.shape = surface::Rounded(surface::kPrice, image.shape->corners); });
}

Node IconButton(std::string name, marvolune::Icon icon, Tone tone, Scale scale) {
  const Finish& finish = kFinishes[static_cast<int>(tone)];
  // The height of a text button of the same scale, so the two line up in a row.
  const float side = kMeasures[static_cast<int>(scale)].height;
  Node disc =
      Surface(std::move(name), surface::Rounded(finish.surface, radius::kRound), {Icon(icon, side / 2, finish.ink)});
  return Pressable(EasyToHit(disc.Size(side, side), side));
}

Node QuietButton(std::string name, marvolune::Icon icon, Color tint) {
  constexpr float kIconSide = 40;
  // With no surface, the clear image from `Pressable` takes the presses over the whole square, not
  // just the icon.
  return Pressable(Node(std::move(name), {Icon(icon, kIconSide, tint)}).Size(size::kControlS, size::kControlS));
}

Node LinkButton(std::string name, const Words& words) {
  Node label = Label("Text", words, type::kLabel.Tinted(color::kMuted));
  return Pressable(Row(std::move(name), {label}, {.padding = Insets::Sides(space::kS, 0)}).Height(size::kControlS));
}

Node CloseButton(std::string name) {
  // The corner is only a default: the shop screens anchor theirs again at the top left.
  return Floating(IconButton(std::move(name), marvolune::Icon::Close, Tone::Glass, Scale::Small))
      .Anchor(anchor::kTopRight, Vec2(-space::kM));
}

}  // namespace marvolune::kit
