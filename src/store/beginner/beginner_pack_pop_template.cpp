/*
 * Builds the popup's node tree: a note, the time left, a card for each tier, and three hidden
 * layers for the scrim, the choice of songs and the loading spinner. The names given here are the
 * paths that the view's bindings look up, so a name changed on one side must change on the other.
 * Parts marked inactive wait for the view to show them, and cyan stands for the normal tier and
 * gold for the deluxe one throughout.
 */
#include "engine/locale/numbers.h"
#include "kit/kit.h"
#include "store/beginner/beginner_pack_pop.h"

namespace marvolune {
namespace {

using namespace kit;
using Id = marvolune::Icon;

constexpr float kPictureSide = 136;
constexpr float kSlotSide = 72;
// Room for four cells at once: four rows have three gaps between them. Longer lists scroll.
constexpr float kChooseListHeight = 4 * size::kCell + 3 * space::kXs;

// The count's text must be called `CountText` under each icon, since the view binds it by that
// path and pairs it with the icon by position.
Node IconCount(std::string name, Id icon) {
  return Row(std::move(name), {kit::Icon(icon, size::kIconS), Number("CountText", type::kNumber.Sized(26))},
             {.gap = space::kXs});
}

// A picked song's cover, framed by its tier; pressed, it opens the choice.
Node Slot() {
  const auto frame = [](const char* name, Color light) {
    return Floating(Shape(name, surface::Neon(light)).Stretch()).Inactive();
  };
  return Pressable(
      Node("MusicCell", {kit::Icon("Empty", Id::Music, size::kIconS, color::kFaint).Anchor(anchor::kCentre),
                         Floating(Thumbnail("Cover", kSlotSide).Stretch()).Inactive(),
                         frame("NormalOutLine", color::kCyan), frame("DeluxeOutLine", color::kGold)})
          .Size(kSlotSide, kSlotSide));
}

// One function makes both cards, so their inner names are equal and only the root's name tells
// them apart. That is what lets `BeginnerTierPanel` bind to either.
Node TierPanel(std::string name, Words title, Color accent) {
  Node picture = Node("Picture", {Shape("Glow", surface::Glow(accent.WithAlpha(0.3f), 50)).Stretch(),
                                  kit::Icon("WeaponMark", Id::Blade, size::kIconL, accent).Anchor(anchor::kCentre),
                                  Picture("weaponImg").Stretch()})
                     .Size(kPictureSide, kPictureSide);
  Node head = Row("TierHead",
                  {Grow(Label("TierName", std::move(title), type::kTitle.Tinted(accent).Left())),
                   kit::Tag("DisCount", Percent(0), color::kMagenta).Inactive()},
                  {.gap = space::kS});
  Node icons = Row(
      "Icons", {IconCount("WeaponIcon", Id::Blade), IconCount("DecIcon", Id::Hat), IconCount("SongIcon", Id::Music)},
      {.gap = space::kM, .justify = Justify::Start});
  Node slots = Row("MusicSelect", {Slot()}, {.gap = space::kXs, .justify = Justify::Start});
  Node words = Column("Words", {head, icons, slots}, {.gap = space::kXs, .justify = Justify::Start});
  Node body = Row("Body", {picture, Grow(words)}, {.gap = space::kS});
  return On(surface::kCard,
            Column(std::move(name), {body, PrimaryButton("BuyBtn", Term("BeginnerPack/Choose"), {.textName = "Price"})},
                   {.gap = space::kS, .padding = Insets::All(space::kS)}));
}

Node ChoosePanel() {
  const auto frame = [](const char* name, Color light) {
    return Floating(Shape(name, surface::Neon(light)).Stretch()).Inactive();
  };
  Node list = ScrollColumn("ChooseScroll", {}, space::kXs).Height(kChooseListHeight);
  Node panel = On(surface::kPanel, Column("ChoosePanel",
                                          {Heading("ChooseTitle", Term("BeginnerPack/ChooseSongs")), list,
                                           PrimaryButton("ConfirmBtn", Term("BeginnerPack/Confirm"))},
                                          {.gap = space::kS, .padding = Insets::All(space::kM)}))
                   .Width(size::kPopupWidth)
                   .Add({frame("NormalOutLine", color::kCyan), frame("DeluxeOutLine", color::kGold)});
  return Floating(panel.Anchor(anchor::kCentre)).Inactive();
}

}  // namespace

Node BeginnerPackPopTemplate() {
  Node time =
      Row("TitlePanel",
          {kit::Icon(Id::Clock, size::kIconS, color::kGold), Label("TimeText", "", type::kLabel.Tinted(color::kGold))},
          {.gap = space::kXs});
  Node mask = Floating(Scrim("ChooseMask")).Stretch().Inactive();
  Node loading = Floating(Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)})).Stretch().Inactive();
  return Popup("BeginnerPackPop", Term("BeginnerPack/Title"),
               {Body("Note", Term("BeginnerPack/Note")), time,
                TierPanel("NormalPanel", Term("BeginnerPack/Normal"), color::kCyan),
                TierPanel("DeluxePanel", Term("BeginnerPack/Deluxe"), color::kGold)})
      .Add({mask, ChoosePanel(), loading})
      .With<BeginnerPackPopView>();
}

}  // namespace marvolune
