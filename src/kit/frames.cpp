/*
 * Builds the frames that screens share (popups, list rows, section heads, the bottom bar) by
 * nesting smaller nodes of the kit. Children and controls arrive already built and are moved in; a
 * frame adds the layout, surface and motion around them. No function here keeps state: each
 * returns a new node for the caller to place or adjust further.
 */
#include "kit/frames.h"

#include "engine/ui/layout.h"
#include "kit/buttons.h"
#include "kit/layout.h"
#include "kit/motion.h"
#include "kit/pictures.h"

namespace marvolune::kit {
namespace {

// Floating and stretched, so that two faces of one layout can lie exactly over each other in a
// `NavButton`.
Node NavFace(std::string name, marvolune::Icon icon, const Words& words, Color iconTint, Color ink) {
  return Floating(Column(std::move(name),
                         {Icon(icon, size::kIconM, iconTint), Label("Text", words, type::kTag.Sized(22).Tinted(ink))},
                         {.gap = space::kXs / 2, .padding = Insets::Sides(space::kXs, 0)}))
      .Stretch();
}

}  // namespace

Node Popup(std::string name, const Words& title, std::vector<Node> children, const PopupLook& look) {
  // The title stands level with the close button, and clear of it.
  constexpr float kCornerRoom = space::kM + size::kControlS + space::kXs;
  Node frame = Column("Frame", {}, {.gap = space::kM, .padding = {space::kL, space::kM, space::kL, space::kL}});
  // The corner's room comes off both sides, though only one holds the button, which keeps the
  // title in the middle.
  frame.Add(Title("TitleText", title).Size(look.width - 2 * kCornerRoom, size::kControlS)).Add(std::move(children));
  if (!look.closeName.empty()) frame.Add(CloseButton(look.closeName));
  // A zoom from 1 is no zoom: the scrim keeps its full size as it enters, while the frame inside
  // has an `Entrance` of its own.
  return Scrim(std::move(name), {Mirrored(On(surface::kPopup, frame.Width(look.width)).With<Entrance>())})
      .With<Entrance>([](Entrance& entrance) { entrance.fromZoom = 1; });
}

Node EaseIn(Node node) { return node.With<Entrance>(); }

Node ListCell(std::string name, std::vector<Node> children, float height) {
  constexpr Insets kPadding{12, 12, 20, 12};
  return On(surface::kCard, Row(std::move(name), std::move(children), {.padding = kPadding})).Height(height);
}

Node SettingRow(marvolune::Icon icon, const Words& words, Node control) {
  constexpr float kIconSide = 40, kLeastHeight = 72;
  // Read before `control` is moved into the row below. A control "Music" gives "MusicRow".
  std::string name = control.Name() + "Row";
  // Words that need more lines make the row higher.
  return Row(std::move(name), {Icon(icon, kIconSide, color::kCyan),
                               Grow(Label("Label", words, type::kLabel.Left().Wrapped())), std::move(control)})
      .With<LayoutElement>([](LayoutElement& element) { element.minHeight = kLeastHeight; });
}

Node Section(std::string name, const Words& words) {
  auto line = [](Color left, Color right) {
    return Grow(Shape("Line", surface::Flat(Paint::Horizontal(left, right))).Height(size::kHairline));
  };
  // Violet at zero alpha, so that the line changes only in alpha and not in hue along its length.
  const Color faded = color::kViolet.WithAlpha(0);
  // Both ways alike, but kept from the left: reversed, each line would fade towards the words, not away from them.
  return Row(std::move(name),
             {line(faded, color::kViolet), Label("Text", words, type::kLabel.Tinted(color::kMuted)),
              line(color::kViolet, faded)},
             {.direction = RowDirection::Fixed});
}

Node NavBar(std::string name, std::vector<Node> buttons) {
  // It reaches below the screen, so that only its top has a rim.
  constexpr float kSunk = 4;
  constexpr Insets kPadding{space::kM, space::kS, space::kM, space::kS + kSunk};
  BoxStyle bar = surface::Rounded(surface::kPanel, {radius::kXl, radius::kXl, 0, 0});
  bar.fill = Paint::Vertical(color::kPanel, color::kGround);
  // Only this copy of the style is turned round; other users of `kPanel` keep their halo's
  // direction.
  bar.halo.offset = -bar.halo.offset;
  // The height is 136 + 4 = 140, of which the negative insets put 4 below the parent's edge; the
  // extra bottom padding keeps the buttons out of that part.
  return On(bar, Row(std::move(name), std::move(buttons), {.padding = kPadding}))
      .AlongBottom(kNavBarHeight + kSunk, {-kSunk, 0, -kSunk, -kSunk});
}

Node NavButton(std::string name, marvolune::Icon icon, const Words& words) {
  // Starts hidden, and comes after "Face" among the children so that it is drawn over it once
  // shown.
  Node lit = On(surface::kSecondary, NavFace("Select", icon, words, color::kCyan, color::kText)).Inactive();
  return Pressable(
      Grow(GrowDown(Node(std::move(name), {NavFace("Face", icon, words, color::kFaint, color::kMuted), lit}))));
}

}  // namespace marvolune::kit
