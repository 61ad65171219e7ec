#include "app/widgets/time_count_down.h"
#include "battlepass/page/bp_view.h"
#include "battlepass/page/font_view.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

using namespace kit;

constexpr float kHeadHeight = 300;    // the season's name, its countdown and its bar
constexpr float kTopHeight = 112;     // the experience button
constexpr float kHeaderHeight = 150;  // the heads of the two columns
constexpr float kRowHeight = 260;
constexpr float kBarWidth = 88;  // the level's bar between the two cells
constexpr float kDisc = 56;
constexpr float kThumb = 72;
constexpr float kWeaponPicture = 72;  // leaves the weapon's name clear of the claim button below it
constexpr Color kPaidTint = color::kGold;
constexpr Color kFreeTint = color::kCyan;

// A dim rim in the side's colour; while the cell can be claimed, its light runs bright.
Node Frame(std::string name, Color light) {
  const BoxStyle rim{radius::kL, {}, light.WithAlpha(0.45f), size::kHairline};
  return Floating(Shape(std::move(name), rim)
                      .Stretch()
                      .Add(Floating(Shape("MoveLine", surface::Neon(light, radius::kL))).Stretch().Inactive()));
}

// The padlock sits in a corner, so that the amount under the veil stays readable.
Node Lock(std::string name) {
  return Floating(Pressable(Surface(std::move(name), surface::Flat(color::kScrim, radius::kL),
                                    {Floating(kit::Icon(marvolune::Icon::Lock, size::kIconS, color::kMuted))
                                         .Anchor(anchor::kTopRight, Vec2(-space::kS))})))
      .Stretch()
      .Inactive();
}

// What every reward cell has around its contents: its frame, its claim button, its mark once claimed, its locks.
// The claim button, which breathes on the next reward to claim.
Node ClaimButton() {
  Node claim = RewardButton("Reward", Term("bp/Claim"), {.scale = Scale::Small});
  const BoxStyle breath{radius::kL, {}, {}, 0, {.paint = color::kGold.WithAlpha(0.7f), .blur = 18, .hollow = true}};
  claim.Add(Floating(Shape("BreathEffect", breath)).Stretch(Insets::All(-space::kXs)).Inactive());
  claim.Add(Floating(Node("ButtonHighLight")).Stretch());
  return claim;
}

// `contents` that hold their own claim button, as a song's does among its buttons, get none at the bottom.
Node RewardCell(std::string name, Node contents, bool ownClaim = false) {
  Node got =
      Floating(
          On(surface::Flat(color::kGreen, radius::kS),
             Row("Get",
                 {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kInk),
                  Label("GetText", Term("bp/Claimed"), type::kTag.Tinted(color::kInk))},
                 {.gap = space::kXs, .padding = Insets::Sides(space::kXs, 2), .direction = RowDirection::Reading})))
          .Anchor(anchor::kTop, {0, -space::kXs})
          .Inactive();
  return Surface(std::move(name), surface::kCard,
                 {Frame("ConsumeOutLook", kPaidTint), Frame("FreeOutLook", kFreeTint),
                  Floating(std::move(contents)).Stretch(Insets{space::kS, space::kXl, space::kS, space::kS}), got,
                  Lock("ConsumeMask"), Lock("FreeMask")})
      .Add(ownClaim ? Node("NoClaim") : Floating(ClaimButton()).Anchor(anchor::kBottom, {0, space::kS}).Inactive())
      .Stretch(Insets::All(space::kXs));
}

Node ExpPanel() {
  Node level = Surface("LevelDisc", surface::Neon(color::kCyan, radius::kRound),
                       {Floating(Label("LevelText", "0", type::kNumber)).Stretch()})
                   .Size(80, 80);
  Node bar = Column({ProgressBar("ExpProgress", "ExpProgressImage", space::kM),
                     Label("ExpText", "0/0", type::kNote.Tinted(color::kText))},
                    {.gap = space::kXs});
  return Row("ExpPanel", {level, Grow(bar), kit::Icon("ExpCoinImg", marvolune::Icon::Experience, size::kIconM)},
             {.gap = space::kS, .direction = RowDirection::Reading});
}

// The paid side and the free side, either side of the bar. The bar is drawn over the cells, so it isn't in a row.
// The rows mirror in a language read from the right: the pass, which the page is about, comes first, on the right.
Node Halves(std::string paid, std::string free, std::vector<Node> paidChildren = {},
            std::vector<Node> freeChildren = {}) {
  auto half = [](std::string name, std::vector<Node> children, float from, float to) {
    return Floating(Node(std::move(name), std::move(children))).With<RectTransform>([from, to](RectTransform& rect) {
      rect.SetAnchors({from, 0}, {to, 1});
      rect.SetOffsets({from == 0 ? 0 : kBarWidth / 2, 0}, {from == 0 ? -kBarWidth / 2 : 0, 0});
    });
  };
  return Floating(Node("Halves", {half(std::move(paid), std::move(paidChildren), 0, 0.5f),
                                  half(std::move(free), std::move(freeChildren), 0.5f, 1)}))
      .Stretch();
}

// The title across the cell, the cover with the singer and the difficulty, then the buttons.
Node SongContents() {
  Node info = Column({Label("singer", Words::Name(), type::kNote.Wrapped()), Tag("diffculty", {}, color::kViolet)},
                     {.gap = space::kXs});
  Node buttons = Row("SongButtons",
                     {IconButton("PreViewAudio", marvolune::Icon::Sound, Tone::Secondary, Scale::Small),
                      IconButton("PauseAudio", marvolune::Icon::Pause, Tone::Secondary, Scale::Small).Inactive(),
                      IconButton("Play", marvolune::Icon::Play, Tone::Primary, Scale::Small), ClaimButton().Inactive()},
                     {.gap = space::kS, .direction = RowDirection::Reading});
  return Column({Node("nameMask", {Label("name", Words::Name(), type::kLabel).Stretch()}).With<Mask>().Height(36),
                 Row({Node("Song", {Thumbnail("songImage", kThumb)}).Size(kThumb, kThumb), Grow(info)},
                     {.gap = space::kS, .direction = RowDirection::Reading}),
                 buttons},
                {.gap = space::kXs, .justify = Justify::Start});
}

}  // namespace

Node ItemCellTemplate() {
  return RewardCell("ItemCell",
                    Column({Node("Icons", {kit::Icon("CoinImg", marvolune::Icon::Coin, size::kIconL).Inactive(),
                                           kit::Icon("ScPropImg", marvolune::Icon::StingProp, size::kIconL).Inactive()})
                                .Size(size::kIconL, size::kIconL),
                            Label("Num", "", type::kNumber.Tinted(color::kGold))},
                           {.gap = space::kXs, .justify = Justify::Start}));
}

Node LevelCellTemplate() { return RewardCell("LevelCell", SongContents(), true); }

// The weapon and its name stand above the claim button, which rises from the cell's foot.
Node WeaponCellTemplate() {
  return RewardCell("WeaponCell",
                    Column({Picture("RawImage").Size(kWeaponPicture, kWeaponPicture),
                            Node("nameMask", {Label("name", {}, type::kLabel).Stretch()}).With<Mask>().Height(36)},
                           {.gap = space::kXs, .justify = Justify::Start}));
}

Node ContentCellTemplate() {
  Node bar =
      Node("MidBar", {Floating(Shape("Track", surface::kWell)).Anchors({0.5f, 0}, {0.5f, 1}).Width(12),
                      Floating(Shape("expProgress", surface::kProgress).With<Image>([](Image& image) {
                        image.fillMethod = FillMethod::FromTop;
                        image.fillAmount = 0;
                      }))
                          .Anchors({0.5f, 0}, {0.5f, 1})
                          .Width(12),
                      Floating(Shape("notActive", surface::Neon(color::kFaint, radius::kRound))).Size(kDisc, kDisc),
                      Floating(Shape("active", surface::kPrimary)).Size(kDisc, kDisc).Inactive(),
                      Floating(Shape("point", surface::Glow(color::kCyan, space::kS))).Size(kDisc, kDisc).Inactive(),
                      Floating(Label("Text", "0", type::kNumber)).Size(kDisc, kDisc)})
          .Width(kBarWidth);
  return Mirrored(Node("ContentCell", {Halves("PaidSlot", "FreeSlot"), Floating(bar).Anchors({0.5f, 0}, {0.5f, 1})}))
      .Height(kRowHeight);
}

Node NullContentCellTemplate() { return Node("NullContentCell").Height(kRowHeight / 2); }

Node CellBackgroundTemplate() {
  auto half = [](std::string name, Vec2 from, Vec2 to, Color tint) {
    return Floating(Shape(std::move(name), surface::Flat(tint.WithAlpha(0.08f), 0))).Anchors(from, to).Inactive();
  };
  auto line = [](std::string name, Vec2 from, Vec2 to, Color tint) {
    return Floating(Shape(std::move(name), surface::Flat(tint.WithAlpha(0.5f), 0)))
        .Anchors(from, to)
        .Height(size::kHairline)
        .Inactive();
  };
  return Floating(Mirrored(Node("CellBackground", {half("ConsumeBg", {0, 0}, {0.5f, 1}, kPaidTint),
                                                   half("FreeBg", {0.5f, 0}, {1, 1}, kFreeTint),
                                                   line("ConsumeSeparateLine", {0, 0}, {0.5f, 0}, kPaidTint),
                                                   line("FreeSeparateLine", {0.5f, 0}, {1, 0}, kFreeTint)})))
      .Stretch();
}

Node BpHeadPanelTemplate() {
  Node time =
      Row("SeasonTime",
          {kit::Icon(marvolune::Icon::Clock, size::kIconS, color::kMuted),
           Label("TimePanel", "", type::kNote.Tinted(color::kText)).With<TimeCountDown>([](TimeCountDown& countDown) {
             countDown.useTime3 = true;
           })},
          {.gap = space::kXs, .direction = RowDirection::Reading});
  return Column(
             "HeadPanel",
             {Label("season", Term("Season/Title2"), type::kTitle.Tinted(color::kGold)).Width(size::kPageWidth - 160),
              Label("title", Term("Season/Name2"), type::kLabel.Tinted(color::kMuted)).Width(size::kPageWidth - 160),
              time, Note("NoSeason", Term("bp/NoSeason")).Inactive(), ExpPanel().Width(size::kPageWidth),
              Floating(Rays("LevelUpEffect", 300, color::kCyan)).Anchor(anchor::kCentre).Inactive()},
             {.gap = space::kXs, .padding = {space::kMargin, space::kL, space::kMargin, space::kS}})
      .AlongTop(kHeadHeight)
      .With<FontView>();
}

Node BpBackgroundTemplate(int season) {
  Node background = Node("Background", {Backdrop("Backdrop").Stretch()});
  // Each season lights the night in its own colour; with none, the night is plain.
  if (season != kNoSeason) {
    const Color tints[] = {color::kViolet, color::kMagenta, color::kCyan, color::kGold};
    const Color tint = tints[(season - 1 + 4) % 4];
    background.Add(Floating(Shape("SeasonLight", surface::Glow(tint.WithAlpha(0.35f), 200)))
                       .Anchor(anchor::kTop, {0, -120})
                       .Size(600, 240));
  }
  return Floating(std::move(background)).Stretch();
}

Node BpPageTemplate() {
  Node buy =
      Pressable(Column("QuarnPassBtn",
                       {Label("PassLabel", Term("bp/PaidRow"), type::kHeading.Tinted(kPaidTint)),
                        On(surface::kReward,
                           Row("Activate", {Label("ActivateText", Term("bp/Unlock"), type::kLabel.Tinted(color::kInk))},
                               {.padding = Insets::Sides(space::kM, space::kXs)}))},
                       {.gap = space::kXs}));
  Node header =
      Mirrored(
          Node("QuarnPassCell",
               {Halves(
                    "QuarnPass", "Free",
                    {Floating(buy).Anchor(anchor::kCentre),
                     Floating(Shape("QuarnPassBg", surface::Flat(kPaidTint.WithAlpha(0.05f), 0))).Stretch().Inactive()},
                    {Floating(Label("FreeLabel", Term("bp/FreeRow"), type::kHeading.Tinted(kFreeTint)))
                         .Anchor(anchor::kCentre),
                     Floating(Shape("FreeBg", surface::Flat(kFreeTint.WithAlpha(0.05f), 0))).Stretch().Inactive()}),
                Floating(Node("MidBar")).Anchors({0.5f, 0}, {0.5f, 1}).Width(kBarWidth)}))
          .Height(kHeaderHeight);
  // The experience button's place at first, below the heads of the columns; it rides up over them as the list scrolls.
  Node scroll = ScrollColumn("ScrollView", {header, Node("TopPanelPlace").Height(kTopHeight)}, 0)
                    .Stretch(Insets{space::kS, kHeadHeight, space::kS, 0});
  Node getExp = AdButton("GetExpButton", Term("bp/GetExp"));
  getExp.Add(
      Floating(Shape("GrayButton", surface::Flat(color::kNight.WithAlpha(0.6f), radius::kRound))).Stretch().Inactive());
  getExp.Add(Floating(Label("CountDown", Term("bp/ComeBackTomorrow"), type::kTag))
                 .Anchor(anchor::kBottom, {0, -28})
                 .Inactive());
  getExp.Add(Badge("RedPoint", "0").Inactive());
  // Solid, for the rows pass under it.
  Node top = On(surface::Flat(color::kGround, radius::kL),
                Row("TopPanel", {Grow(Label("GetExpNote", Term("bp/GetExpNote"), type::kNote.Wrapped())), getExp},
                    {.gap = space::kM,
                     .padding = Insets::Sides(space::kMargin - space::kS, 0),
                     .direction = RowDirection::Reading}))
                 .AlongTop(kTopHeight, Insets{space::kS, kHeadHeight + kHeaderHeight, space::kS, 0});
  // Until the last row is in and every picture has come.
  Node loading = Floating(Spinner("LoadingPanel", size::kControlL))
                     .Anchor(anchor::kTop, {0, -(kHeadHeight + kHeaderHeight + kTopHeight + kRowHeight / 2)});
  Node templates = Node("Templates", {ContentCellTemplate(), NullContentCellTemplate(), CellBackgroundTemplate(),
                                      LevelCellTemplate(), ItemCellTemplate(), WeaponCellTemplate()})
                       .Stretch()
                       .Inactive();
  return Layer("BattlePassPage",
               {scroll, top, loading,
                Floating(CloseButton("CloseBtn")).Anchor(anchor::kTopLeft, {space::kM, -space::kM}), templates})
      .With<BpView>();
}

}  // namespace marvolune
