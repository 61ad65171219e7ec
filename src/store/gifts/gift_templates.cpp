/*
 * Builds the node trees of a gift offer's card and of its popup, coloured by theme, before any
 * offer is known. Both templates take their colours from `ArtOf` and end by attaching a view,
 * which finds its parts by the names given here. A name, odd spelling included, therefore changes
 * here and in the view's bindings together, or the view loses that part. Texts such as `Loading`
 * and the zero percentages are placeholders until the offer's own values come.
 */
#include <fmt/format.h>

#include "app/rules/theme_rules.h"
#include "data/config/theme.h"
#include "engine/locale/numbers.h"
#include "kit/kit.h"
#include "store/gifts/gift_art.h"
#include "store/gifts/gift_entry.h"
#include "store/gifts/gift_pop.h"

namespace marvolune {
namespace {

using namespace kit;
using Id = marvolune::Icon;

// The height of a card in the store: a card of a themed section is taller than one of the general section.
constexpr float kThemedCardHeight = 250, kGeneralCardHeight = 200;
// Gaps aside, three covers take 3 * 56 = 168 of the taller card's width and 3 * 40 = 120 of the
// lower one's.
constexpr float kCoverSide = 56, kCompactCoverSide = 40;
constexpr float kSellWidth = 184;
constexpr float kReviewMarkShare = 0.6f;  // of the picture's side

Node Cover(int i, float side) {
  return Node(fmt::format("CD{}", i), {Node("mask", {Thumbnail("picture", side)}).Size(side, side)}).Size(side, side);
}

}  // namespace

// The first test that matches decides, and a theme that none of them takes gets the cyan light and
// the gift mark of the last return. In the templates below the light tints titles, icons and
// glows; only the card uses the ground and the mark.
GiftArt ArtOf(Theme theme) {
  if (IsSummerGift(theme)) {
    return {Color::Hex(0xFFB347), Paint::Diagonal(Color::Hex(0x6B2C5E), Color::Hex(0x2B1A5E)), Icon::Sparkle};
  }
  if (theme == Theme::Halloween) {
    return {Color::Hex(0xFF8A2B), Paint::Diagonal(Color::Hex(0x3A1455), Color::Hex(0x160C33)), Icon::Flame};
  }
  if (theme == Theme::Halloween2) {
    return {Color::Hex(0xB69CFF), Paint::Diagonal(Color::Hex(0x2A1A66), Color::Hex(0x0E0A2E)), Icon::Star};
  }
  if (theme == Theme::Chrismas) {
    return {Color::Hex(0x9CFFD8), Paint::Diagonal(Color::Hex(0x1F4A5E), Color::Hex(0x141A4A)), Icon::Sparkle};
  }
  return {color::kCyan, Paint::Diagonal(Color::Hex(0x30267F), Color::Hex(0x211A5E)), Icon::Gift};
}

// The tree depends on the theme and the place alone, so all three covers are made whatever number
// of songs the pack has.
Node GiftEntryTemplate(Theme theme, bool inGame) {
  const GiftArt art = ArtOf(theme);
  const bool themed = IsLimitedTheme(theme);
  // The `||` binds before the `?`: a card in a run is 250 high for any theme, and only a general
  // card in the store is 200.
  const float height = themed || inGame ? kThemedCardHeight : kGeneralCardHeight;
  const float pictureSide = height - 2 * space::kM;
  Node pictures =
      Node("Pictures", {Floating(Shape("Glow", surface::Glow(art.light.WithAlpha(0.35f), 60)).Stretch()),
                        Picture("showWeapon").Stretch(),
                        Floating(Picture("showWeapon2").Size(pictureSide / 2, pictureSide / 2))
                            .Anchor(anchor::kBottomLeft)
                            .Inactive(),
                        Floating(Picture("showDecoration").Size(pictureSide / 2, pictureSide / 2))
                            .Anchor(anchor::kBottomRight)
                            .Inactive(),
                        // Shown in review mode, when the pack's items aren't pictured.
                        Floating(kit::Icon("forcheckImg", art.mark, pictureSide * kReviewMarkShare, art.light))
                            .Anchor(anchor::kCentre)
                            .Inactive()})
          .Size(pictureSide, pictureSide);
  // The lower card of the general section keeps room for a name of two lines above its cover and its coins.
  const float coverSide = height == kGeneralCardHeight ? kCompactCoverSide : kCoverSide;
  // Comparing floats with `==` is exact here, as `height` is a copy of one of the two constants.
  const Insets padding = height == kGeneralCardHeight ? Insets::Sides(space::kM, space::kS) : Insets::All(space::kM);
  Node covers = Row("Covers", {Cover(0, coverSide), Cover(1, coverSide), Cover(2, coverSide)},
                    {.gap = space::kXs, .justify = Justify::Start});
  Node coins = Row("gift content2",
                   {kit::Icon(Id::Coin, size::kIconS), Grow(Label("DescriptionText", "", type::kLabel.Sized(24)))},
                   {.gap = space::kXs, .justify = Justify::Start});
  Node details =
      Column("Details", {Label("Giftname", "", type::kLabel.Sized(28).Tinted(art.light).Wrapped()), covers, coins},
             {.gap = space::kXs, .justify = Justify::Start});
  // Starts hidden, and an offer without a countdown leaves it so.
  Node time = Row("time", {kit::Icon(Id::Clock, size::kIconS, color::kMuted), Grow(Label("Text", "", type::kNote))},
                  {.gap = space::kXs})
                  .Inactive();
  Node purchased =
      TextButton("PurchasedBtn", Term("GiftPop/GiftPop_Recived"), Tone::Secondary, {.scale = Scale::Small}).Inactive();
  Node side =
      Column("Sell",
             {kit::Tag("Value", Percent(0), color::kMagenta), kit::Tag("OnceOnly", Term("GiftPop/OnceOnly"), art.light),
              kit::Tag("ChristmasImg", Term("GiftPop/HolidaySale"), color::kDanger).Inactive(), time,
              PrimaryButton("BuyBtn", "Loading", {.scale = Scale::Small}), purchased},
             {.gap = space::kXs})
          .Width(kSellWidth);
  Node entry = Row("GiftEntry", {pictures, Grow(details), side},
                   {.gap = space::kS, .padding = padding, .direction = RowDirection::Reading});
  return On(BoxStyle{radius::kL, art.ground, art.light.WithAlpha(0.7f), size::kHairline * 2}, entry.Height(height))
      .Named(NameOf(theme) + (inGame ? "_InGame" : "_InStore"))
      .With<GiftEntryView>();
}

Node GiftPopTemplate(Theme theme) {
  const GiftArt art = ArtOf(theme);
  // The same test as `GiftPopView::IsWeaponTheme`, by which the mediator chooses between the music
  // button and the discs' play buttons. The two must agree, or the song that plays has no button
  // that shows it.
  const bool oneSong = theme == Theme::Weapon;
  constexpr float kPictureSide = 300, kCDSide = 120, kSongNameWidth = 176;
  Node glow = Floating(Shape("BackgroundEffect", surface::Glow(art.light.WithAlpha(0.4f), 90)).Stretch());
  // The main weapon's picture starts active because `UpdateWeaponImage` doesn't reveal it, while
  // the other two are revealed with their textures. Each small picture is 300 / 2.5 = 120 a side,
  // and the preview textures are sized from these pictures, so a new size here changes what is
  // rendered too.
  Node pictures = Node("Pictures", {glow, Picture("showWeapon").Stretch(),
                                    Floating(Picture("showWeapon2").Size(kPictureSide / 2.5f, kPictureSide / 2.5f))
                                        .Anchor(anchor::kBottomLeft)
                                        .Inactive(),
                                    Floating(Picture("showDecoration").Size(kPictureSide / 2.5f, kPictureSide / 2.5f))
                                        .Anchor(anchor::kBottomRight)
                                        .Inactive()})
                      .Size(kPictureSide, kPictureSide);
  // Makes one line of the pack's contents. The view binds `Text` and `check` under the line's
  // name, so a new line needs its bindings and a place in the list in `GiftPopView::Init` before
  // it can tick off.
  const auto line = [&](std::string name, Id icon, Words words) {
    Node check = Floating(kit::Icon("check", Id::Check, size::kIconS, color::kGreen)).Anchor(anchor::kRight).Inactive();
    return Row(std::move(name),
               {kit::Icon(icon, size::kIconS, art.light), Grow(Label("Text", std::move(words), type::kLabel.Sized(26))),
                check},
               {.gap = space::kXs, .justify = Justify::Start})
        .Height(size::kIconM);
  };
  std::vector<Node> cds;
  // All the discs are made, and `Init` hides those past the pack's songs: with two songs CD0 and
  // CD1 show and CD2 doesn't. More discs would need their names added to the view's `CD` bindings
  // as well.
  for (int i = 0; i < GiftPopView::kCDs; ++i) {
    // `SpinCDs` turns this node, so only the cover goes inside it; the song's name and the play
    // button stay outside and keep upright. The popup's view binds the cover as `pictrue`, the
    // card's as `picture`.
    Node disc = Node("Disc", {Thumbnail("pictrue", kCDSide)}).Size(kCDSide, kCDSide);
    std::vector<Node> parts = {
        disc, Label("songname", Words::Name(), type::kNote.Sized(18).Wrapped()).Size(kSongNameWidth, 48)};
    if (!oneSong) {
      Node play = IconButton("play", Id::Play, Tone::Glass, Scale::Small);
      play.Add(Floating(kit::Icon("PlayIcon", Id::Play, size::kIconS)).Anchor(anchor::kCentre))
          .Add(Floating(kit::Icon("PauseIcon", Id::Pause, size::kIconS)).Anchor(anchor::kCentre).Inactive());
      parts.push_back(std::move(play));
    }
    cds.push_back(Column(fmt::format("CD{}", i), std::move(parts), {.gap = space::kXs}));
  }
  Node songs = Row("Songs", std::move(cds), {.gap = space::kM});
  // `Play` must start active and `pause` hidden: `ChangeSoundButtonView` flips whatever shows. The
  // popup calls it once on opening an unbought offer, finds `Play` active, switches to `pause` and
  // the song starts. Begun the other way round, that first call would pause instead.
  if (oneSong) {
    Node music =
        IconButton("Music", Id::Music, Tone::Glass, Scale::Small)
            .Add({Floating(kit::Icon("Play", Id::Play, size::kIconS)).Anchor(anchor::kBottomRight),
                  Floating(kit::Icon("pause", Id::Pause, size::kIconS)).Anchor(anchor::kBottomRight).Inactive()});
    songs.Add(music);
  }
  // The tag's text is named `Rate` because the view binds `SellRate/Rate`; the card's `Value` tag
  // is bound by `Text`.
  Node price = Row(
      "Price",
      {Column({Label("OldPrice", "", type::kNote.Sized(24)), kit::Tag("SellRate", Percent(0), color::kMagenta, "Rate")},
              {.gap = space::kXs}),
       PrimaryButton("BuyBtn", "Loading", {.scale = Scale::Large})},
      {.gap = space::kM});
  Node clock = Row("Clock", {kit::Icon(Id::Clock, size::kIconS, color::kMuted), Label("Text", "", type::kNote)},
                   {.gap = space::kXs})
                   .Inactive();
  Node holiday = kit::Tag("ChrismasSell", Term("GiftPop/HolidaySale"), color::kDanger).Inactive();
  // `GiftPopView::Init` doesn't hide this button itself, so it relies on starting inactive here.
  // It appears one step after the last mark: with five marks, 0.4 + 0.3 * 5 = 1.9 s after the
  // purchase.
  Node received = RewardButton("RecivedBtn", Term("GiftPop/Take"), {.scale = Scale::Large}).Inactive();
  Node loading = Floating(Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)})).Stretch().Inactive();
  Node fly = Floating(Rays("coinflyUIEffect", 480)).Anchor(anchor::kCentre).Inactive();
  // The order here is the order down the popup, not that of the ticks, which `GiftPopView::Init`
  // sets: the scene's line stands above the songs but ticks last. Each moved node is empty
  // afterwards and can't be added twice.
  std::vector<Node> parts;
  // A long pack name takes a second line, as some languages need.
  parts.push_back(Label("GiftName", "", type::kTitle.Sized(40).Tinted(art.light).Wrapped()));
  parts.push_back(std::move(holiday));
  parts.push_back(std::move(pictures));
  parts.push_back(line("weapon", Id::Blade, ""));
  parts.push_back(line("decoration", Id::Hat, ""));
  // The Christmas pack brings its run scene, which the popup ticks off with the rest.
  if (IsChrismasTheme(theme)) parts.push_back(line("sceneItem", Id::Star, Term("GiftPop/ChristmasScene")));
  parts.push_back(std::move(songs));
  parts.push_back(line("song", Id::Music, Term("GiftPop/Songs")));
  parts.push_back(line("coinnumbers", Id::Coin, ""));
  parts.push_back(line("diamondnumbers", Id::Diamond, ""));
  parts.push_back(std::move(clock));
  parts.push_back(std::move(price));
  parts.push_back(std::move(received));
  Node body = Column("Body", std::move(parts), {.gap = space::kS});
  return Popup(NameOf(theme) + "_GiftPop", "", {body}).Add({loading, fly}).With<GiftPopView>();
}

}  // namespace marvolune
