#include "catalogue/views/cells/song_cell_template.h"

#include "app/widgets/christmas_head.h"
#include "app/widgets/song_text_move.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/recommend_scroll_view.h"
#include "data/config/prefabs_paths.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "kit/kit.h"
#include "menu/language/language_call_back.h"

namespace marvolune {
namespace {

using namespace kit;
using Id = marvolune::Icon;

constexpr float kCardInset = space::kXs;
constexpr float kCover = 136;
constexpr float kTextLeft = space::kS + kCover + space::kM;
constexpr float kActionWidth = 184;
constexpr float kTwoActionsWidth = 224;
// The ad's way is a little wider, for its longest word ("Бесплатно") beside its icon.
constexpr float kAdActionWidth = 200;
constexpr float kStar = 26;
// The notes that stand in place of a way in: up to three lines, below the heart.
constexpr float kNotesHeight = 92;

Node Stars(const char* suffix) {
  Node row = Row({}, {.gap = 2, .justify = Justify::Start});
  for (int i = 0; i < 5; ++i) row.Add(StarSlot("StepImg" + std::to_string(i) + "1" + suffix, kStar));
  return row;
}

// The place of the one action on the right. It is as wide as its words, no narrower than the others, so that a long
// word ("ソングボックス") keeps to one line at its size, and no wider than the pair of ways, clear of the cover.
Node Action(Node button) {
  return button
      .With<LayoutElement>([](LayoutElement& element) {
        element.minWidth = kActionWidth;
        element.maxWidth = kTwoActionsWidth;
      })
      .Anchor(anchor::kBottomRight, {-space::kS, space::kS});
}

// A song of a gift pack on sale opens the pack. Its words keep to one line (`BaseLevelView::OnAwake`).
Node GiftPlayButton() {
  return Action(
      TextButton("GiftPlayBtn", Term("GiftPop/SeePack"), Tone::Reward, {Id::Gift, Scale::Small, "GiftPlayBtnImgText"}));
}

// A song of the season pass leads to its row on the pass's page: the paid row's needs the pass, the free row's not.
Node PassButtons() {
  return Layer("PassButtons", {Action(TextButton("BPIapPlayBtn", Term("Leveltem/BpIap"), Tone::Reward,
                                                 {Id::Ticket, Scale::Small, "BPIapPlayBtnImgText"})),
                               Action(TextButton("BPFreePlayBtn", Term("Leveltem/BpFree"), Tone::Secondary,
                                                 {Id::Ticket, Scale::Small, "BPFreePlayBtnImgText"}))});
}

// A song won at the slot machine opens the machine.
Node SlotMachineButton() {
  return Action(TextButton("SlotMachinePlayBtn", Term("Leveltem/SlotMachine"), Tone::Accent,
                           {Id::Dice, Scale::Small, "SlotMachinePlayBtnImgText"}));
}

Node SongRow(float height) {
  // A suggestion's cell is lower: its lines close up.
  const float squeeze = height < kSongCellHeight ? kSongCellHeight - height : 0;
  const float titleTop = 18 - squeeze / 3, artistTop = 60 - squeeze * 2 / 3, tagsTop = 94 - squeeze;
  const float coverSide = std::min(kCover, height - 2 * kCardInset - space::kS);
  Node cover = Thumbnail("CoverImg", coverSide).Anchor(anchor::kLeft, {space::kS, 0});
  Node coverButtons =
      Node("CoverButtons",
           {IconButton("PreviewBtn", Id::Play, Tone::Glass, Scale::Small),
            IconButton("PauseBtn", Id::Pause, Tone::Primary, Scale::Small),
            Pressable(Node("LoadingBtn", {Spinner("Spinner", size::kIconM)}).Size(coverSide, coverSide)),
            Label("LoadingText", Percent(0), type::kTag.Shadowed()).Anchor(anchor::kBottom, {0, space::kXs})})
          .Size(coverSide, coverSide)
          .Anchor(anchor::kLeft, {space::kS, 0});
  Node vip = kit::Tag("VipImg", Term("Leveltem/Vip"), color::kGold).Anchor(anchor::kTopLeft, {space::kXs, -space::kXs});
  Node lock = Surface("LockAreaImg", surface::Flat(color::kNight.WithAlpha(0.7f), radius::kRound),
                      {kit::Icon(Id::Lock, size::kIconS, color::kText)})
                  .Size(size::kIconM, size::kIconM)
                  .Anchor(anchor::kBottomRight, {-space::kXs, space::kXs});
  cover.Add({vip, lock});

  Node flags = Node("GiftFlag", {kit::Icon("WeaponGiftFlag", Id::Blade, size::kIconS, color::kMagenta),
                                 kit::Icon("SummerGiftFlag", Id::Gift, size::kIconS, color::kGold),
                                 kit::Icon("HalloweenFlag", Id::Gift, size::kIconS, color::kViolet),
                                 kit::Icon("ChristmasFlag", Id::Gift, size::kIconS, color::kGreen)})
                   .Size(size::kIconS, size::kIconS)
                   .Anchor(anchor::kTopLeft, {space::kXs, -space::kXs});

  Node title = Label("TitleLabel", kit::Words::Name(), type::kHeading.Sized(30).Left()).With<SongTextMove>();
  Node titleBox = Node("TitleText", {title.Stretch()})
                      .With<Image>([](Image& image) {
                        image.color = kClear;
                        image.raycastTarget = false;
                      })
                      .Size(BaseLevelView::TextMoveWidth, 40)
                      .Anchor(anchor::kTopLeft, {kTextLeft, -titleTop});
  // The scrolling component moves the text inside its box: the box clips it.
  titleBox = Node("TitleMask", {titleBox}).Stretch();

  Node artist = Label("SubTitleText", kit::Words::Name(), type::kNote.Left())
                    .Size(BaseLevelView::TextMoveWidth, 32)
                    .Anchor(anchor::kTopLeft, {kTextLeft, -artistTop});

  Node tags =
      Row("Tags",
          {kit::Tag("DifficultyImg", {}, color::kRaised).Setup([](Object& tag) {
             Object& words = tag.Child(0);  // a tag holds its words alone
             words.name = "DifficultyText";
             // Written by the cell; its callback writes it again when the language changes.
             LanguageCallBack::Hook(*words.Add<LocalizedText>(), &LanguageCallBack::ChangeLevelDifficultyText);
           }),
           kit::Tag("NormalFullVersionImg", Term("Leveltem/Full"), color::kViolet),
           kit::Tag("NormalPracticeVersionImg", Term("Leveltem/Practice"), color::kRaised),
           kit::Tag("HotImg", Term("Leveltem/Hot"), color::kMagenta),
           kit::Tag("NewImg", Term("Leveltem/New"), color::kCyan),
           kit::Tag("UpdatedImg", Term("Leveltem/Updated"), color::kGreen), kit::Tag("ExpImg", Times(2), color::kGold)},
          {.gap = space::kXs, .justify = Justify::Start})
          .Size(BaseLevelView::TextMoveWidth, space::kL)
          .Anchor(anchor::kTopLeft, {kTextLeft, -tagsTop});

  Node stars = Node("LevelStepArea", {Stars("").Named("Stars").Stretch(), Stars("Combo").Named("ComboStars").Stretch()})
                   .Size(5 * kStar + 8, kStar)
                   .Anchor(anchor::kBottomLeft, {kTextLeft, space::kS});
  Node counter = Row("COAAdPlayItem",
                     {ProgressBar("Bar", "Fill", space::kXs).Width(96), Label("PlayADSliderText", "0/2", type::kTag),
                      Label("PlayADText", {}, type::kTag.Tinted(color::kMuted).Left()).Width(150)},
                     {.gap = space::kXs, .justify = Justify::Start})
                     .Size(BaseLevelView::TextMoveWidth, kStar)
                     .Anchor(anchor::kBottomLeft, {kTextLeft, space::kS});

  Node favourite = Pressable(Node("FavoriteBtn", {kit::Icon("HeartImg", Id::Heart, 40, color::kMagenta),
                                                  kit::Icon("DarkHeartImg", Id::HeartOutline, 40, color::kFaint)})
                                 .Size(size::kControlS, size::kControlS)
                                 // Wider than it looks, up to the cell's corner, so that a finger finds it in the
                                 // smaller cells of today's songs too.
                                 .With<Image>([](Image& image) {
                                   image.color = kClear;
                                   image.raycastMargin = space::kXs;
                                 }))
                       .Anchor(anchor::kTopRight, {-space::kXs, -space::kXs});

  // A gift song without its offer: what it is, over where it is found that day.
  Node giftNotes = Column("GiftNotes",
                          {Label("ThemeTitleText", {}, type::kTag.Tinted(color::kCyan).Right()),
                           Label("ThemeDescText", {}, type::kNote.Right().Wrapped())},
                          {.gap = 2, .justify = Justify::End});
  Node notes = Node("Notes", {giftNotes.Stretch(),
                              Label("BpThemeTitleText", Term("Leveltem/SeasonOver"), type::kNote.Right().Wrapped())
                                  .Size(kActionWidth, size::kControlS)
                                  .Anchor(anchor::kBottom)})
                   .Size(kActionWidth, kNotesHeight)
                   .Anchor(anchor::kBottomRight, {-space::kS, space::kS});

  // The ad's way first, at the start.
  Node coinOrAd = Node("CoinOrAd", {IconButton("COAAdPlayBtn", Id::Ad, Tone::Accent, Scale::Small)
                                        .Add(RedDot())
                                        .Add(Label("COAAdPlayBtnImgText", {}, type::kTag).Inactive())
                                        .Anchor(anchor::kLeft),
                                    PriceButton("COABuyPlayBtn", Id::Coin, "COAPriceText", Scale::Small)
                                        .Add(RedDot())
                                        .Add(ChristmasHead("christmasHead"))
                                        .Width(kTwoActionsWidth - size::kControlS - space::kXs)
                                        .Anchor(anchor::kRight)})
                      .Size(kTwoActionsWidth, size::kControlS)
                      .Anchor(anchor::kBottomRight, {-space::kS, space::kS});

  Node buttons =
      Layer("Buttons",
            {
                // The cell moves the common hat onto whichever way in it shows.
                Action(PrimaryButton("PlayBtn", Term("Leveltem/Level_Play"), {Id::Play, Scale::Small, "PlayBtnImgText"})
                           .Add(RedDot())
                           .Add(ChristmasHead("christmasHeadCommon"))),
                Action(AdButton("AdPlayBtn", Term("Leveltem/Free"), Scale::Small).Add(RedDot())).Width(kAdActionWidth),
                Action(PriceButton("BuyPlayBtn", Id::Coin, "BuyPlayBtnPriceText", Scale::Small).Add(RedDot())),
                Action(TextButton("TreasurePlayBtn", Term("Leveltem/SongBox"), Tone::Reward,
                                  {Id::Box, Scale::Small, "TreasurePlayBtnImgText"})),
                Action(TextButton("StoryPlayBtn", Term("Story/PlayBtn"), Tone::Accent,
                                  {Id::Book, Scale::Small, "StoryPlayBtnImgText"})),
                GiftPlayButton(),
                PassButtons(),
                SlotMachineButton(),
                coinOrAd,
                notes,
            });

  Node card = Surface("NormalLevelItem", surface::kCard,
                      {Picture("BorderImg").Stretch().With<Image>([](Image& image) { image.fit = ImageFit::Stretch; }),
                       Shape("BorderComboImg", surface::Neon(color::kGold)).Stretch(),
                       Picture("TopImg").Size(420, 16).Anchor(anchor::kTop), cover, coverButtons, flags, titleBox,
                       artist, tags, stars, counter, favourite, buttons})
                  .AlongTop(height - 2 * kCardInset, {.top = kCardInset});
  return Mirrored(Node("Container", {card.Setup([](Object& item) {
                         // Each panel keeps the names of its row; the texts live with their pictures here.
                         Object::Create("NormalLevelItemText", item);
                         Object::Create("NormalLevelItemNoBatch", item);
                       })})
                      .Stretch());
}

Node SpecialRow(std::string name, const Words& words, Node action) {
  Node body = Row({kit::Grow(Label(name + "Label", words, type::kHeading.Sized(30).Left())), action.Width(220)},
                  {.gap = space::kM, .padding = Insets::All(space::kM)});
  return Surface(std::move(name), surface::kCard, {body.Stretch()})
      .AlongTop(kSongCellHeight - 2 * kCardInset, {.top = kCardInset});
}

Node SongBoxRow() {
  Node bg = Shape("SongBoxBg", surface::Flat(color::kPanel, radius::kL)).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
  Node words = Column({Label("SongBoxTitleText", Term("SongBox/Title"), type::kTitle.Sized(40).Left()),
                       Label("SongBoxSubText", Term("SongBox/RowHint"), type::kNote.Left())},
                      {.gap = space::kXs});
  Node body = Row({kit::Icon(Id::Box, size::kIconL, color::kGold), kit::Grow(words),
                   TextButton("SongBoxBtn", Term("SongBox/Open"), Tone::Reward, {.scale = Scale::Small}).Width(176)},
                  {.gap = space::kM, .padding = Insets::All(space::kM)});
  return Surface("SongBoxItem", surface::kFeatured,
                 {bg, Shape("SongBoxBorder", surface::Neon(kWhite)).Stretch(), body.Stretch()})
      .AlongTop(kSongCellHeight - 2 * kCardInset, {.top = kCardInset});
}

// The songs suggested under the one just played: a framed panel with its heading, so that they read as a list of
// their own rather than as the main list's rows slipped out of line.
Node GuessLike() {
  Node frame = Surface("GuessLikeFrame", surface::kPanel).Stretch({kCardInset, 0, kCardInset, kCardInset});
  Node heading = Label("GuessLikeTitle", Term("Leveltem/GuessLike"), type::kNote.Tinted(color::kCyan).Left())
                     .AlongTop(kSuggestionsHeadingHeight, {space::kL, 0, space::kL, 0});
  Node list = List("Scroller", kVertical, 0)
                  .Stretch({space::kM, kSuggestionsHeadingHeight, space::kM, kSuggestionsGap})
                  .With<RecommendScrollView>();
  return Node("GuessLike", {frame, heading, list}).AlongBottom(kSuggestionsHeight).Inactive();
}

}  // namespace

Node SongCellTemplate(bool withGuessLike, float height) {
  Node container = SongRow(height);
  container.Add(SpecialRow("FeedBackItem", Term("Leveltem/Feedback"),
                           SecondaryButton("FeedBackSubmitBtn", Term("Leveltem/Write"), {.scale = Scale::Small})));
  container.Add(SpecialRow("RecommendItem", Term("Leveltem/RecommendSong"),
                           SecondaryButton("RecommendSubmitBtn", Term("Leveltem/Suggest"), {.scale = Scale::Small})));
  container.Add(SpecialRow("SearchNoResultItem", Term("Leveltem/SearchNone"), Node("Nothing")));
  container.Add(Pressable(SpecialRow("ChrismasSaleItem", Term("Leveltem/HolidaySale"),
                                     Label("ChristmasSaleCountText", Percent(50), type::kTitle.Tinted(color::kGold)))));
  container.Add(SongBoxRow());
  if (withGuessLike) {
    container.Add(GuessLike());
  }
  return Node("LevelItemImg", {container}).Size(size::kPageWidth, height).With<LanguageCallBack>();
}

void AddSongCellTemplates() {
  Resources::AddTemplate(PrefabsPaths::LevelItemImgForMenu,
                         [] { return SongCellTemplate(true).With<LevelDynamicView>(); });
  Resources::AddTemplate(PrefabsPaths::LevelItemImgForRecommend, [] {
    return SongCellTemplate(false, RecommendScrollView::kCellHeight).With<LevelDynamicView>();
  });
  Resources::AddTemplate(PrefabsPaths::LevelItemImgForResult, [] {
    return SongCellTemplate(false).With<LevelItemView>(
        [](LevelItemView& view) { view.ceilGenerateFrom = CeilGenerateFrom::GameComplete; });
  });
  Resources::AddTemplate(PrefabsPaths::LevelItemImg, [] { return SongCellTemplate(false); });
}

}  // namespace marvolune
