#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/shop_parts.h"
#include "equipment/shop/take_out.h"
#include "equipment/stores/shop_pop.h"
#include "kit/kit.h"

// The two stores' screen. Every part that slides rests here where it waits out of sight: the view brings it in by
// `ShopPopView::kSlide` (the grid by `kGridSlide`), so each stands at its place less that offset.
namespace marvolune {
namespace {

using namespace kit;

constexpr float kCellSide = ShopLayout::kColumnWidth - space::kS;  // a column of the grid is a cell and its gap
constexpr float kGridHeight = ShopLayout::GridHeight(kCellSide, space::kS);
constexpr float kGridBottom = space::kS;
constexpr float kBandBottom = kGridBottom + kGridHeight + space::kM;  // the parts beside the preview stand above it
constexpr float kSideWidth = 340;
constexpr float kEdge = 24;
constexpr float kPreviewSide = 420;
constexpr float kOut = ShopPopView::kSlide;
constexpr float kControlM = size::kControlM;
// The clock's line is as high as its words: Arabic's marks above and tails below take it to this.
constexpr float kClockHeight = 40;
constexpr float kGiftHeight = kControlM + kClockHeight + space::kS;
// Over the run the runner stands in the middle of the screen, the selection raised on one side and the other hand low
// on the other: the item's words stand at the line's start just above the controls there, below both hands and
// beside the legs, on a phone as on a tablet and whichever side reading starts from.
constexpr float kRunWordsWidth = 260, kRunDescriptionHeight = 200;
constexpr float kRunWordsBottom = kBandBottom + kControlM + space::kS;  // above the left price button
constexpr float kRunTitleBottom = kRunWordsBottom + kRunDescriptionHeight + space::kXs;

// A part at the end of the line, which comes in from beyond it.
Node FromEnd(Node node, float bottom) {
  return node.Width(kSideWidth).Anchor(anchor::kBottomRight, {-kEdge + kOut, bottom});
}
// A part at the start of the line, which comes in from before it, `y` from the corner given.
Node FromStart(Node node, Vec2 corner, float y, float width = kSideWidth) {
  return node.Width(width).Anchor(corner, {kEdge - kOut, y});
}

// Over the run, where a button would open a screen of the menu: words that stand out from the track.
Node Hint(const char* name, const char* term) {
  return Label(name, Term(term), type::kNote.Tinted(color::kText).Shadowed()).With<LocalizedText>();
}

// The words, and the one control of the item's way of unlocking, of one layout.
std::vector<Node> Details(bool inGame, bool decorations) {
  const float top = -(kPreviewSide + 150);
  const float wordsWidth = inGame ? kRunWordsWidth : kSideWidth;
  const Vec2 wordsCorner = inGame ? anchor::kBottomLeft : anchor::kTopLeft;
  std::vector<Node> parts;
  parts.push_back(FromStart(Label("TitleText", {}, type::kHeading.Left().Shadowed()).With<LocalizedText>().Height(56),
                            wordsCorner, inGame ? kRunTitleBottom : top, wordsWidth));
  // Over the run the description runs down from under the title, however many lines it takes.
  const TextStyle description = inGame ? type::kBody.Aligned(TextAlign::TopLeft) : type::kBody.Left();
  parts.push_back(FromStart(Label("DescriptionText", {}, description.Wrapped().Shadowed())
                                .With<LocalizedText>()
                                .Height(inGame ? kRunDescriptionHeight : 110),
                            wordsCorner, inGame ? kRunWordsBottom : top - 60, wordsWidth));
  parts.push_back(
      FromStart(PriceButton("CoinBtnLeft", marvolune::Icon::Coin, "CoinNumText"), anchor::kBottomLeft, kBandBottom)
          .Add(kit::Icon("HalloweenIcon", marvolune::Icon::Flame, size::kIconS).Anchor(anchor::kTopLeft).Inactive()));
  parts.push_back(FromEnd(PrimaryButton("EquipBtn", Term("Gear/Equip")), kBandBottom));
  parts.push_back(
      FromEnd(Row("EquippedImg",
                  {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kCyan), Label("Text", Term("Gear/Equipped"))},
                  {.gap = space::kXs, .justify = Justify::Centre}),
              kBandBottom));
  parts.push_back(FromEnd(PriceButton("CoinBtn", marvolune::Icon::Coin, "CoinNumText"), kBandBottom));
  Node progress = Row({Grow(ProgressBar("PlayADSlider")), Label("PlayADSliderText", "0/0")}, {.gap = space::kS});
  parts.push_back(FromEnd(Column("PlayADPanel",
                                 {Label("PlayADText", Term("WeaponPop/WeaponPop_Watch 3 video(s) to unlock"),
                                        type::kLabel.Wrapped().Shadowed())
                                      .With<LocalizedText>()
                                      .Height(64),
                                  progress, AdButton("ADBtn", Term("Gear/WatchAd"), Scale::Small)},
                                 {.gap = space::kXs}),
                          kBandBottom));
  // The gift area: the offer's button, or the words that the item is limited with the offer's name under them,
  // which `ShopPopView::SetGiftName` places by whether there is a name; the clock to the offer's start above, in
  // words read in the language's direction. The clock is as wide as its words, centred over the name: the longest
  // countdown ("Commence dans 12j 11h") reaches a little past the area's sides, at the size of the words around it.
  Node clock = Row("Clock", {kit::Icon(marvolune::Icon::Clock, size::kIconS), Label("Text")}, {.gap = space::kXs})
                   .Anchor(anchor::kTop);
  std::vector<Node> gift{
      TextButton("GiftBtn", Term("Gear/Gift"), Tone::Accent, {.textName = "GiftNameText"}).AlongBottom(kControlM),
      LimitedWords(inGame), clock.Inactive()};
  // The weapon store shows the offer's theme in the run, the decoration store in the menu, at the corner of the
  // offer's button; while the clock counts down to the offer, the theme gives way to it.
  if (inGame != decorations)
    gift.push_back(kit::Icon("ThemeIcon", marvolune::Icon::Gift, size::kIconM).Anchor(anchor::kTopLeft).Inactive());
  parts.push_back(FromEnd(Node(inGame ? "GiftInGame" : "Gift", std::move(gift)).Height(kGiftHeight), kBandBottom));
  parts.push_back(FromEnd(SecondaryButton(inGame ? "RedeemBtnInGame" : "RedeemBtn", Term("Gear/Redeem")), kBandBottom));
  parts.push_back(
      FromEnd(Column(inGame ? "FreeBtnInGame" : "FreeBtn",
                     {SecondaryButton("FollowBtn", Term("Gear/Follow")), Note("FreeText").With<LocalizedText>()},
                     {.gap = space::kXs}),
              kBandBottom));
  std::vector<Node> pass;
  if (inGame) {
    pass = {Hint("BPUnlockHint", "GearStore/PassHint"), Hint("BPFreeUnlockHint", "GearStore/FreePassHint")};
  } else {
    pass = {PrimaryButton("BPbtn", Term("Gear/BattlePass")), PrimaryButton("BPFreebtn", Term("Gear/BattlePass"))};
  }
  pass.push_back(Label("BpLimitedOffer", Term("Gear/LimitedOffer")));
  parts.push_back(FromEnd(Column("BattlePassArea", std::move(pass), {.gap = space::kXs}), kBandBottom));
  if (inGame) {
    parts.push_back(FromEnd(Hint("SlotMachineArea", "GearStore/SlotMachineHint"), kBandBottom));
    parts.push_back(FromEnd(Hint("BeginnerPack", "GearStore/BeginnerPackHint"), kBandBottom));
    if (decorations) parts.push_back(FromEnd(Hint("RollingMachineArea", "GearStore/RollingMachineHint"), kBandBottom));
    if (!decorations)
      parts.push_back(FromEnd(
          Label("LevelReward", {}, type::kNote.Tinted(color::kText).Shadowed()).With<LocalizedText>(), kBandBottom));
  } else {
    parts.push_back(FromEnd(SecondaryButton("SlotMachineBtn", Term("Gear/SlotMachine")), kBandBottom));
    parts.push_back(FromEnd(SecondaryButton("BeginnerPackBtn", Term("Gear/BeginnerPack")), kBandBottom));
    if (decorations) {
      parts.push_back(FromEnd(SecondaryButton("RollingMachineBtn", Term("Gear/RollingMachine")), kBandBottom));
    }
  }
  // Over the run it reads as the hints do, against the track.
  Node limitText = inGame ? Label("Text", {}, type::kNote.Tinted(color::kText).Shadowed().Wrapped()) : Note("Text");
  parts.push_back(
      FromEnd(Node("LimitInfo", {limitText.With<LocalizedText>().Stretch()}).Height(72), kBandBottom + 170));
  return parts;
}

Node ShopPopTemplate(const char* rootName, const char* gridName, bool decorations) {
  Node preview = Picture("WeaponShowImage").Size(kPreviewSide, kPreviewSide).Anchor(anchor::kTop, {0, -120});
  if (!decorations) preview.Add(TakeOutTemplate(kPreviewSide));
  std::vector<Node> menu = Details(false, decorations);
  menu.insert(menu.begin(), preview);
  // The menu's layout, with its energy and coins, is the store's own outside a run. Only the run opens these stores
  // today, but a menu that opened one would get a whole shop.
  Node wallet = Row("Wallet",
                    {Pressable(CurrencyPill("CoinAreaBtn", marvolune::Icon::Coin, "CoinText")),
                     Pressable(CurrencyPill("TiliAreaBtn", marvolune::Icon::Energy, "PowerText"))},
                    {.gap = space::kS})
                    .Anchor(anchor::kTopRight, {-kEdge, -kEdge});
  Node coinInGame = Pressable(CurrencyPill("CoinAreaBtnInGame", marvolune::Icon::Coin, "CoinText"))
                        .Anchor(anchor::kTopRight, {-kEdge, -kEdge})
                        .Inactive();
  Node closeInGame = CloseButton("CloseBtnInGame").Anchor(anchor::kTopLeft, {kEdge - kOut, -kEdge}).Inactive();
  Node root = Layer(
      rootName, {Backdrop("Bg"), ShopGridList(gridName, kCellSide, space::kS, kGridBottom - ShopPopView::kGridSlide),
                 Layer("ShowPanel", std::move(menu)),
                 Layer("ShowPanelInGame", Details(true, decorations)).With<CanvasGroup>().Inactive(),
                 CloseButton().Anchor(anchor::kTopLeft, {kEdge, -kEdge}), closeInGame, wallet, coinInGame,
                 ShopGridCell(kCellSide).Inactive(), Layer("coinflyUIEffect")});
  // Its parts stand where their anchors put them: in a language read from the right they change sides.
  return Mirrored(root.With<Image>([](Image& ground) { ground.color = color::kGround; }));
}

}  // namespace

Node WeaponStorePopTemplate() {
  return ShopPopTemplate("WeaponStorePop", "WeaponGrid", false).With<WeaponStorePopView>([](ShopPopView& view) {
    view.host = ShopHost::WeaponPop;
  });
}

Node DecorationPopTemplate() {
  return ShopPopTemplate("DecorationPop", "DecorationGrid", true).With<DecorationPopView>([](ShopPopView& view) {
    view.host = ShopHost::DecorationPop;
  });
}

}  // namespace marvolune
