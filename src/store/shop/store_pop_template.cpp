/*
 * Builds the node trees of the store page, of one pack's cell and of the line that goes with gift
 * cards. StorePopView and StorePackCell find their parts by node name, so a name here and its
 * BIND_VIEW or ON_CLICK path must change together. A path may skip levels, as "NoAd/NewPriceBtn"
 * does over the "Buttons" column, but a name used in several sections is told apart only by the
 * section before it. Many parts that depend on the player's state start inactive, and the pack
 * grids and gift shelves start empty, for the view to show and fill.
 */
#include <fmt/format.h>

#include "engine/locale/numbers.h"
#include "kit/kit.h"
#include "store/shop/beginner_entry.h"
#include "store/shop/store_pop.h"

namespace marvolune {
namespace {

using namespace kit;
using Id = marvolune::Icon;

constexpr int kGridColumns = 3;
// Sizes both the grid's slots and the pack cell itself, so the two agree. Three columns take 3 *
// 212 = 636 of width, plus the gaps between them.
constexpr Vec2 kCellSize{212, 292};
constexpr float kFreeCellHeight = 360;
constexpr float kLogoSide = 96;
// Used as a minimum, so that a one-line title takes the room of a two-line one and the icons of
// the free cells stay level.
constexpr float kTitleHeight = 56;  // two lines

// A kind without a case gets the coin. The switch has no default, which lets a compiler that
// checks enum switches point out a kind added later.
Id IconOf(PackKind kind) {
  switch (kind) {
    case PackKind::Coin: return Id::Coin;
    case PackKind::Diamond: return Id::Diamond;
    case PackKind::Prop: return Id::StingProp;
  }
  return Id::Coin;
}

// A larger heap for a larger pack: the logo of place n.
Node Logo(PackKind kind, int n) {
  // Place 0 is drawn at 96 * 0.7 = 67.2 and place 5 at the full 96. The box around it is 105.6 for
  // every place, which an icon would outgrow from place 7 on, at 107.52.
  const float side = kLogoSide * (0.7f + 0.06f * static_cast<float>(n));
  Node logo = Node(fmt::format("Logo{}", n), {kit::Icon(IconOf(kind), side)}).Size(kLogoSide * 1.1f, kLogoSide * 1.1f);
  if (n >= 2) logo.Add(Shape("Glow", surface::Glow(color::kGold.WithAlpha(0.25f + 0.05f * n), 40)).Stretch());
  // All logos of a cell share one centre and start hidden, so a cell has no logo until one of them
  // is switched on.
  return Floating(logo.Anchor(anchor::kCentre)).Inactive();
}

// An ad's button, with the day's ads left on its badge; once they are used, grey with the time to the next day.
Node AdCellButton(std::string name, Words words) {
  // The highlight, the grey cover and the countdown float and start hidden, so a change of state
  // does not move the button's words. StoreAdButton binds them by these names.
  Node highlight =
      Floating(Shape("DoubleBtnHighLight", surface::Glow(color::kCyan.WithAlpha(0.35f), 24)).Stretch()).Inactive();
  Node grey = Floating(Shape("GrayButton", surface::Flat(color::kRaised, radius::kRound)).Stretch()).Inactive();
  Node countDown =
      Floating(Node("CountDown", {Label("Text", "", type::kTag.Tinted(color::kMuted)).Stretch()})).Stretch().Inactive();
  return AdButton(std::move(name), words, Scale::Small).Add({highlight, grey, countDown, Badge("RedPoint", "0")});
}

// The fixed height keeps the three free cells level, though the coin cell carries two buttons and
// the others one.
Node FreeCell(std::string name, Id icon, Words title, std::vector<Node> buttons) {
  std::vector<Node> children = {Label("TitleText", std::move(title), type::kLabel.Sized(24).Wrapped())
                                    .With<LayoutElement>([](LayoutElement& box) { box.minHeight = kTitleHeight; }),
                                kit::Icon(icon, kLogoSide),
                                Number("NumberText", type::kNumber.Sized(26).Tinted(color::kGold))};
  for (Node& button : buttons) children.push_back(std::move(button));
  return On(surface::kCard,
            Column(std::move(name), std::move(children), {.gap = space::kXs, .padding = Insets::All(space::kS)}))
      .Height(kFreeCellHeight);
}

Node FreeRow() {
  Node dailyFrame = Floating(Shape("DailyFreeCoinFrame", surface::Neon(color::kGold)).Stretch()).Inactive();
  // The frame goes with the daily gift. The coin cell starts with its ad button shown and its
  // claim button hidden; ShowFreeCoin exchanges them when a gift is waiting.
  Node freeCoin = FreeCell("FreeCoin", Id::Coin, Term("StorePop/FreeCoins"),
                           {AdCellButton("NewPriceBtn", Term("StorePop/Watch")),
                            RewardButton("DailyFreeBtn", Term("StorePop/Claim"), {.scale = Scale::Small}).Inactive()})
                      .Add(dailyFrame);
  Node freeDiamond = FreeCell("FreeDiamond", Id::Diamond, Term("StorePop/FreeDiamonds"),
                              {AdCellButton("NewPriceBtn", Term("StorePop/Watch"))});
  Node toast = Floating(Label("NotEnoughCoinToast", Term("StorePop/StorePop_NotEnoughCoin"), type::kNote)).Inactive();
  Node prop = FreeCell("DaliyISCProp", Id::StingProp, Term("StorePop/FreeStingProp"),
                       {AdCellButton("AdGetPropBtn", Term("StorePop/Watch"))})
                  .Add(toast);
  return Row("FreeRewards", {Grow(freeCoin), Grow(freeDiamond), Grow(prop)},
             {.gap = space::kS, .direction = RowDirection::Reading});
}

Node Banner(std::string name, Words words) {
  return On(surface::kFeatured, Row(std::move(name),
                                    {kit::Icon(Id::Sparkle, size::kIconS, color::kGold),
                                     Grow(Label("Text", std::move(words), type::kLabel.Wrapped()))},
                                    {.gap = space::kS,
                                     .padding = Insets::Sides(space::kM, space::kXs),
                                     .direction = RowDirection::Reading}))
      .Inactive();
}

Node PackGrid(std::string name) {
  // The direction is set on the grid's layout object, so that packs fill a row from the side where
  // reading starts, as the other rows of the page do.
  return Grid(std::move(name), kGridColumns, kCellSize, {}, space::kS).Setup([](Object& grid) {
    grid.Get<GridLayout>()->direction = RowDirection::Reading;
  });
}

// The four pills share the width that the close button leaves. The view binds each pill and also
// the text in it, so both names passed to a pill matter.
Node Header() {
  return Row(
      "HeadPanel",
      {Grow(CountPill("TiliAreaBtn", Id::Energy, "PowerText")), Grow(CountPill("CoinAreaBtn", Id::Coin, "CoinText")),
       Grow(CountPill("DiamondAreaBtn", Id::Diamond, "DiamondText")),
       Grow(CountPill("ItemAreaBtn", Id::StingProp, "ItemText")),
       IconButton("CloseBtn", Id::Close, Tone::Glass, Scale::Small)},
      {.gap = space::kXs, .direction = RowDirection::Reading});
}

// What a purchase brought, until the player takes it.
Node SuccessPanel(std::string name, Id icon, std::string text) {
  // `text` is the name of the amount's text node, not words to show: the view binds
  // "BuyCoinSuccess/CoinText" for the amount. The three panels share the button name
  // "ReceiveButton", and one handler, OnCollect, serves them.
  Node prize = Amount(icon, std::move(text), type::kHero.Sized(72));
  return Popup(std::move(name), Term("StorePop/Success"),
               {prize, RewardButton("ReceiveButton", Term("StorePop/Receive"), {.scale = Scale::Large})},
               {.closeName = ""})
      .Inactive();
}

Node Lock() {
  return Floating(
             Scrim("Lock", {Column({kit::Icon(Id::Lock, size::kIconXl, color::kMuted),
                                    Body("LockText", Term("StorePop/Locked")).Width(size::kPageWidth - 2 * space::kXl)},
                                   {.gap = space::kM})
                                .Anchor(anchor::kCentre)}))
      .Stretch()
      .Inactive();
}

// A holiday section's title stands above its cards, in a row of its own that shows and hides with the section.
void AddGiftSection(std::vector<Node>& parts, std::string name, std::optional<Words> title) {
  // The title comes first because it still reads `name`, which the column then takes by move.
  // "SummerGiftsContents" gives "SummerGiftsContentsTitle", the name by which the view binds the
  // heading.
  if (title) parts.push_back(Section(name + "Title", *title).Inactive());
  parts.push_back(Column(std::move(name), {}, {.gap = 0, .justify = Justify::Start}).Inactive());
}

// A row that opens another offer: its icon, its words and its button, with what shows once it is had.
Node OfferRow(std::string name, Id icon, Color tint, Words title, Words note, Node button, std::vector<Node> extras) {
  Node words = Column({Label("TitleText", std::move(title), type::kLabel.Sized(28).Tinted(tint)),
                       Label("NoteText", std::move(note), type::kNote.Wrapped())},
                      {.gap = space::kXs / 2});
  Node row =
      Row(std::move(name), {kit::Icon(icon, size::kIconL, tint), Grow(words), std::move(button)},
          {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kS), .direction = RowDirection::Reading});
  Node card = On(surface::kFeatured, std::move(row));
  card.Add(std::move(extras));
  return card;
}

// The offer of play without ads; hidden until the game sells it.
Node NoAdRow() {
  // Shares a column with the button, so that it can stand in the button's place once the offer is
  // had.
  Node purchased = Row("PurchasedBtn",
                       {kit::Icon(Id::Check, size::kIconS, color::kGreen),
                        Label("Text", Term("NoAdPop/Purchased"), type::kLabel.Tinted(color::kGreen))},
                       {.gap = space::kXs, .direction = RowDirection::Reading})
                       .Inactive();
  Node value = Floating(kit::Tag("Value", Percent(-50), color::kDanger)).Anchor(anchor::kTopRight).Inactive();
  Node christmas = Floating(Shape("ChristmasImg", surface::Neon(color::kDanger))).Stretch().Inactive();
  Node button = PrimaryButton("NewPriceBtn", Term("StorePop/Offer"), {.scale = Scale::Small});
  Node row = OfferRow("NoAd", Id::NoAds, color::kMagenta, Term("StorePop/NoAds"), Term("StorePop/NoAdsNote"),
                      Column("Buttons", {button, purchased}), {christmas, value});
  return row.Inactive();
}

// The VIP subscription, where the build and the configuration show it.
Node VipRow() {
  Node button = RewardButton("GetVipBtn", Term("StorePop/GetVip"), {.icon = Id::Crown, .scale = Scale::Small});
  // The view shows and hides the outer column, "VipPrefab"; the row inside it has its own name,
  // "Vip".
  return Column("VipPrefab", {OfferRow("Vip", Id::Crown, color::kGold, Term("StorePop/Vip"), Term("StorePop/VipNote"),
                                       std::move(button), {})})
      .Inactive();
}

// What buying the older no-ads product brings.
Node NoAdSuccessPanel() {
  Node prize = kit::Icon(Id::NoAds, size::kIconXl * 0.75f, color::kMagenta);
  return Popup("BuyNoAdSuccess", Term("StorePop/Success"),
               {prize, Body("Text", Term("StorePop/NoAdsBought")),
                PrimaryButton("CloseButton", Term("NoAdPop/Ok"), {.scale = Scale::Large})},
               {.closeName = ""})
      .Inactive();
}

// The heading of the general gift packs, which take every pack during the holiday sale: its own words then.
Node FeaturedHeading() {
  // Both titles sit in one column without a gap and start with one active, so exchanging them
  // leaves the heading in place. The column is itself the general section's heading, which is why
  // that section is added without a title.
  return Column("FeaturedPrefab",
                {Section("FeaturedImg", Term("StorePop/GiftPacks")),
                 Section("ChristmasImg", Term("GiftPop/HolidaySale")).Inactive()},
                {.gap = 0})
      .Inactive();
}

// The order here is the order on the page. The view lists the same names in the order of
// GiftSections::Section, so the spelling, "Chrismas" included, has to match on both sides.
std::vector<Node> GiftShelves() {
  std::vector<Node> parts;
  parts.push_back(FeaturedHeading());
  AddGiftSection(parts, "GiftsContents", std::nullopt);
  AddGiftSection(parts, "SummerGiftsContents", Term("StorePop/SummerPacks"));
  AddGiftSection(parts, "HalloweenGiftsContents", Term("StorePop/HalloweenPacks"));
  AddGiftSection(parts, "ChrismasGiftsContents", Term("GiftPop/HolidaySale"));
  AddGiftSection(parts, "SpaceRhythmGiftsContents", Term("StorePop/GiftPacks"));
  AddGiftSection(parts, "WorldCupGiftsContents", Term("StorePop/GiftPacks"));
  return parts;
}

}  // namespace

// The line before each pack's card during the holiday sale.
Node StorePopLineTemplate() {
  // The line is as tall as the difference between the two card heights: a card of kGeneralHeight
  // and its line together come to kHolidaySaleHeight. It has a height only while the holiday
  // constant is the larger.
  return Node("StorePopLinePrefab", {Divider().Stretch()})
      .Size(size::kPageWidth, GiftSections::kHolidaySaleHeight - GiftSections::kGeneralHeight);
}

Node StoreGridCellTemplate(PackKind kind) {
  // Prop packs have Logo0 to Logo2, the other kinds Logo0 to Logo5; a place beyond these has no
  // node to show.
  const int logos = kind == PackKind::Prop ? 3 : 6;
  // The logos float and lend the area no height, so it is fixed at the side of their box, 96 * 1.1
  // = 105.6.
  Node logoArea = Node("LogoArea").Height(kLogoSide * 1.1f);
  for (int n = 0; n < logos; ++n) logoArea.Add(Logo(kind, n));
  if (kind == PackKind::Diamond)
    logoArea.Add(Floating(Shape("NumBG", surface::Glow(color::kCyan.WithAlpha(0.3f), 40)).Stretch()).Inactive());
  // The tags float over the top of the cell, so showing either or both does not push the pack's
  // contents down.
  Node tags = Floating(Column({kit::Tag("BestValueTag", Term("StorePop/BestValue"), color::kGold).Inactive(),
                               kit::Tag("HotTag", Term("StorePop/Hot"), color::kMagenta).Inactive()},
                              {.gap = space::kXs}))
                  .Anchor(anchor::kTop, {0, space::kXs});
  // The bonus keeps its place while hidden, so that a cell whose first purchase is spent stays level with the rest.
  Node bonus = Node("BonusSlot", {Floating(kit::Tag("RewardNumText", "+0", color::kMagenta).Stretch()).Inactive()})
                   .Height(space::kL);
  // The contents are packed towards the bottom edge, so the buy buttons of neighbouring cells line
  // up. The button's text is named "Price" because StorePackCell binds "BuyBtn/Price".
  Node column = Column("Pack",
                       {Gap(space::kM), logoArea, Number("NumText", type::kNumber.Tinted(color::kGold)), bonus,
                        PrimaryButton("BuyBtn", "", {.scale = Scale::Small, .textName = "Price"})},
                       {.gap = space::kXs, .padding = Insets::All(space::kS), .justify = Justify::End});
  return On(surface::kCard, column.Size(kCellSize.x, kCellSize.y)).Add(tags).Named("PackCell");
}

Node StorePopTemplate() {
  Node flyCoins = Floating(Rays("coinflyUIEffect", 480)).Anchor(anchor::kCentre).Inactive();
  Node flyDiamonds = Floating(Rays("diamondflyUIEffect", 480, color::kCyan)).Anchor(anchor::kCentre).Inactive();
  // The gift packs come after the packs of currency.
  // The coins stand together, so that the season's cell, which the store puts third, follows them whole.
  Node coins = Column("CoinSection",
                      {Section("CoinsPrefab", Term("StorePop/Coins")),
                       Banner("FirstBuyCoinPanel", Term("StorePop/FirstDouble")), PackGrid("CoinGridPanel")},
                      {.gap = space::kM});
  // The free row is first and the coins second, which leaves third place, before the diamonds, to
  // the season's cell. One more part ahead of these would put that cell in front of the coins.
  std::vector<Node> shelfParts = {FreeRow(), coins};
  // The temporary vector lives until the loop ends, so its nodes can be moved out one by one.
  for (Node& part :
       std::vector<Node>{Section("DiamondsPrefab", Term("StorePop/Diamonds")), PackGrid("DiamondGridPanel"),
                         Section("PropPrefab", Term("StorePop/StingProps")),
                         Banner("FirstBuyPropPanel", Term("StorePop/FirstDouble")), PackGrid("PropGridPanel")}) {
    shelfParts.push_back(std::move(part));
  }
  shelfParts.push_back(BeginnerEntryTemplate());
  shelfParts.push_back(VipRow());
  shelfParts.push_back(NoAdRow());
  for (Node& part : GiftShelves()) shelfParts.push_back(std::move(part));
  Node shelves = ScrollColumn("MainScrollView", std::move(shelfParts), space::kM);
  // The lock lies inside the shelves' node and covers them alone; the balances and the close
  // button in the header stay in reach.
  Node body = Node("Shelves", {shelves.Stretch(), Lock()});
  Node page = Page("StorePage", {Column("StoreColumn", {Header(), GrowDown(body)},
                                        {.gap = space::kS, .padding = {space::kMargin, space::kM, space::kMargin, 0}})
                                     .Stretch()});
  Node loading = Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)}).Inactive();
  // Listed from back to front: the loading scrim comes after the page, and the success panels
  // after the scrim. The view is attached to the root, where its bound paths start.
  return Layer("StorePop",
               {Backdrop(), page, flyCoins, flyDiamonds, loading, SuccessPanel("BuyCoinSuccess", Id::Coin, "CoinText"),
                SuccessPanel("BuyDiamondSuccess", Id::Diamond, "DiamondText"),
                SuccessPanel("BuyPropSuccess", Id::StingProp, "PropText"), NoAdSuccessPanel()})
      .With<StorePopView>();
}

}  // namespace marvolune
