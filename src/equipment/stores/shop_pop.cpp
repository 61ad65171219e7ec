/*
 * Shows a store popup in one of two layouts, the menu's or the run's, and turns presses into
 * signals for a listener to act on. Init binds both layouts, records their slides and hooks their
 * buttons; UseLayout then sets the flag by which Current() picks the layout that later calls fill.
 * State that has to be right in either layout, such as the coin counts and the gift's clock, is
 * written to both. Close slides the parts out, and FinishClose waits for that, reports the closing
 * and destroys the popup.
 */
#include "equipment/stores/shop_pop.h"

#include <algorithm>
#include <cmath>

#include "app/rules/theme_rules.h"
#include "app/util/res_finder.h"
#include "app/widgets/screen_adapters.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/shop_parts.h"
#include "equipment/shop/take_out.h"
#include "kit/kit.h"
#include "store/item_data.h"

namespace marvolune {
namespace {

constexpr Color kLockedTint{0.31f, 0.31f, 0.31f, 1};
constexpr float kCoinFlySeconds = 2;

}  // namespace

void ShopPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  grid.Attach(_grid, _gridContent, _gridItem);
  Listen(grid.dailyCoin, [this](Ref<Object> from) { PlayCoinFly(from); });
  // Each layout is bound before it is hooked, because HookLayout dereferences the parts that
  // BindLayout fills in. The index must match the order of the paths in the BIND_VIEWS lists: 0
  // for the menu, 1 for the run.
  BindLayout(_menu, _menuPanel, 0);
  BindLayout(_game, _gamePanel, 1);
  HookLayout(_menu);
  HookLayout(_game);
  // Of the two close buttons only the run's has a slide. In the menu MoveCloseBtn moves the hidden
  // one, and the visible button stays where it is.
  _closeInGame = MakeSlide(_closeBtnInGame->object, {kSlide, 0});
  _gridSlide = MakeSlide(_grid->object.Parent(), {0, kGridSlide});  // with its ground
  Listen(_closeBtn->onClick, [this] { Close(); });
  Listen(_closeBtnInGame->onClick, [this] { Close(); });
  _coinFly->SetActive(false);
  if (_takeOut) _takeOut->Init();
  // The left price button lays its coin and figure out in one row, which keeps the figure inside its pill on a
  // tablet too: nothing is moved there, and the log tells that the tablet's layout is in use.
  if (CanvasAdapter::isPad()) Log("xxxxxxipadMove");
}

void ShopPopGift::BindParts() { BINDER_PROLOGUE(); }
void ShopPopDetails::BindParts() {
  BINDER_PROLOGUE();
  ShopDetails::BindParts();
}

// `which` picks the layout's own of the parts whose names differ: the menu's first.
void ShopPopView::BindLayout(Layout& layout, Ref<Object> panel, size_t which) {
  // at() throws when a list holds fewer than two parts, so a layout that lacks one of these paths
  // fails here and not later at a press.
  layout.redeem = _redeems.at(which);
  layout.free = _frees.at(which);
  layout.freeText = _freeTexts.at(which);
  layout.passBtn = _passBtns.at(which);
  layout.freePassBtn = _freePassBtns.at(which);
  layout.slotMachine = _slotMachines.at(which);
  layout.beginnerPack = _beginnerPacks.at(which);
  layout.rollingMachine = which == 0 ? _rollingMachine : _rollingMachineInGame;
  // The slides below read the title, the buttons and the gift's object, so both BindTo calls have
  // to come first.
  layout.BindTo(std::move(panel));
  layout.gift.BindTo(_gifts.at(which));

  // Words come in from the start of the line, controls from its end.
  for (const Ref<Object>& from :
       std::vector<Ref<Object>>{layout.title->object, layout.description->object, layout.coinBtnLeft}) {
    layout.slides.push_back(MakeSlide(from, {kSlide, 0}));
  }
  for (const Ref<Object>& from :
       std::vector<Ref<Object>>{layout.equipBtn, layout.equippedImg, layout.coinBtn, layout.adPanel, layout.gift.object,
                                layout.redeem, layout.free, layout.battlePass, layout.slotMachine, layout.beginnerPack,
                                layout.rollingMachine, layout.levelReward, layout.limitInfo}) {
    // The rolling machine and the level reward are optional and may be null; a part that is
    // missing gets no slide. The offset is the opposite of the one for the words, so the two
    // groups move from opposite sides.
    if (from) layout.slides.push_back(MakeSlide(from, {-kSlide, 0}));
  }
}

void ShopPopView::HookLayout(Layout& layout) {
  // The panel is dereferenced without a check, so only parts that are bound as required may be
  // passed. The rolling machine, which a store may lack, is not hooked.
  const auto hook = [this](const Ref<Object>& panel, auto handler) {
    ListenToPress(*this, *panel, std::move(handler));
  };
  // The two flags say that the item was neither just bought nor free: this is a plain press on the
  // equip button, which the listener can tell from an equip that follows a purchase.
  hook(layout.equipBtn, [this] { equipSignal.Dispatch(currentShowID, false, false); });
  hook(layout.coinBtn, [this] { Press(buyCoinSignal); });
  hook(layout.coinBtnLeft, [this] { Press(buyCoinSignal); });
  hook(layout.adBtn, [this] { Press(buyADSignal); });
  hook(layout.gift.giftBtn, [this] { giftBuySignal.Dispatch(); });
  hook(layout.redeem, [this] { Press(redeemSignal); });
  hook(layout.free, [this] { followPortalSignal.Dispatch(); });
  if (&layout == &_menu) {
    hook(layout.passBtn, [this] { Press(battlePassSignal); });
    hook(layout.freePassBtn, [this] { Press(battlePassFreeSignal); });
    hook(layout.slotMachine, [this] { Press(slotMachineSignal); });
    hook(layout.beginnerPack, [this] { Press(beginnerPackSignal); });
  }
}

// Call this before anything that fills the details: Current() reads the flag set here, and a later
// change of layout would leave the words and panels in the one now hidden. Each part is switched
// on or off explicitly, so the call works in both directions.
void ShopPopView::UseLayout(bool inGame) {
  _inGame = inGame;
  _menuPanel->SetActive(!inGame);
  _gamePanel->SetActive(inGame);
  _powerArea->SetActive(!inGame);
  _coinArea->SetActive(!inGame);
  _coinAreaInGame->SetActive(inGame);
  _closeBtn->SetActive(!inGame);
  _closeBtnInGame->SetActive(inGame);
  _bg->SetActive(!inGame);
  _gridBg->SetActive(!inGame);
  _inGameGridBg->SetActive(inGame);
  // The popup's own image is optional. It is disabled as a component, since deactivating its
  // object would hide the whole popup.
  if (const Ref<Image> ground = object.Get<Image>()) ground->SetEnabled(!inGame);
}

void ShopPopView::UpdatePower(int power, int maxPower) { _powerText->SetText(kit::EnergyCount(power, maxPower)); }

void ShopPopView::UpdateCoin(int coins) {
  for (const Ref<Text>& count : _coinTexts) count->SetText(Grouped(coins));
}

void ShopPopView::PlayCoinFly(Ref<Object> from) {
  const Ref<Object> area = _inGame ? _coinAreaInGame : _coinArea;
  // Without a starting cell or a coin count there is no path to fly, and the effect stays hidden.
  if (!from || !area) return;
  _coinFly->SetActive(true);
  FlyCoins(_coinFly, from->Position(), area->Position());
  // The timer holds the effect itself and checks it again when it fires, since the effect may be
  // gone by then.
  const Ref<Object> fly = _coinFly;
  CallAfter(kCoinFlySeconds, [fly] {
    if (fly) fly->SetActive(false);
  });
}

void ShopPopView::ShowDescription(const ItemData& item) {
  Current().title->SetTerm(item.name);
  Current().description->SetTerm(item.desc);
}

const Object& ShopPopView::PreviewPicture() const { return _previewImage->object; }

void ShopPopView::ShowPreview(std::shared_ptr<RenderTexture> texture, bool owned) {
  // A null texture leaves the former picture in place, while the tint still follows the new item.
  if (texture) _previewImage->SetTexture(std::move(texture));
  SetPreviewTint(owned);
}

void ShopPopView::SetPreviewTint(bool owned) { _previewImage->color = owned ? kWhite : kLockedTint; }

void ShopPopView::ShowEquipped(bool equipped) {
  Current().equipBtn->SetActive(!equipped);
  Current().equippedImg->SetActive(equipped);
}

void ShopPopView::ShowLimitInfo(std::optional<std::string> term) {
  // Where the policy gives this layout no such line, the call changes nothing. Elsewhere an empty
  // term hides the line and a term shows it.
  if (!PolicyOf(host).HasLimitInfo(_inGame)) return;
  Layout& layout = Current();
  layout.limitInfo->SetActive(term.has_value());
  if (term) layout.limitInfoText->SetTerm(*term);
}

// Fills both layouts in one pass, so that nothing of an earlier item stays on in the one not in
// use. There `kind` is empty, and an empty optional equals no Unlock, so each shows() is false.
// For a CoinOrAd item in the menu, the menu gets the left coin button and the ad panel, and the
// run's copies go off.
void ShopPopView::ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress) {
  for (Layout* layout : {&_menu, &_game}) {
    const bool here = layout == &Current();
    const std::optional<Unlock> kind = here ? panels.panel : std::nullopt;
    auto shows = [&](Unlock k) { return kind == k; };
    layout->equipBtn->SetActive(here && panels.equipButton);
    layout->equippedImg->SetActive(here && panels.equippedMark);
    layout->coinBtn->SetActive(shows(Unlock::Coin));
    layout->coinBtnLeft->SetActive(shows(Unlock::CoinOrAd));
    layout->adPanel->SetActive(here && panels.adPanel);
    layout->gift.object->SetActive(shows(Unlock::Gift));
    layout->redeem->SetActive(shows(Unlock::Redeem));
    layout->free->SetActive(shows(Unlock::Free));
    layout->battlePass->SetActive(here && panels.battlePassArea);
    // These needn't ask `here`: both pass buttons are children of the pass area, which is already
    // off in the other layout.
    layout->passBtn->SetActive(panels.passButton);
    layout->freePassBtn->SetActive(panels.freePassButton);
    layout->passLimited->SetActive(panels.passLimitedMark);
    layout->slotMachine->SetActive(shows(Unlock::SlotMachine));
    layout->beginnerPack->SetActive(shows(Unlock::BeginnerPack));
    if (layout->rollingMachine) layout->rollingMachine->SetActive(shows(Unlock::RollingMachine));
    if (layout->levelReward) layout->levelReward->SetActive(shows(Unlock::LevelReward));
    // The current layout's line is left to ShowLimitInfo below, which asks the policy first.
    if (!here) layout->limitInfo->SetActive(false);
  }
  Layout& layout = Current();
  ShowLimitInfo(panels.limitInfo);
  const std::string price = Grouped(item.coins);
  layout.coinNum->SetText(price);
  // Both price figures are set, whichever of the two coin buttons shows.
  layout.coinLeftNum->SetText(price);
  layout.festivalIcon->SetActive(IsHalloweenTheme(item.theme));
  layout.adCaption->SetTerm(progress.caption);
  // The pages to follow, named by the term's {OfficialLink}; in the weapon store the line that tells where the item is
  // to be had takes the text's place.
  if (item.unlock == Unlock::Free && layout.freeText) {
    layout.freeText->SetTerm("StorePop/StorePop_Free_Dec");
    // The text gives way only when the policy asks for it and there is a limit line to take its
    // place; with either missing it stays.
    layout.freeText->object.SetActive(!(PolicyOf(host).limitInfoHidesFreeText && panels.limitInfo));
  }
  layout.adFill->fillAmount = progress.fill;
  layout.adProgressText->SetText(progress.text);
  if (item.unlock == Unlock::LevelReward && layout.levelRewardText) {
    // The term is built from the id: an item "hat_7" reads "LevelReward/hat_7".
    layout.levelRewardText->SetTerm("LevelReward/" + item.id);
  }
}

// The offer's button and the limited words exclude each other in the current layout. The other
// layout's words are put out, so they can't linger after a change.
void ShopPopView::IsGiftLimited(bool inGift) {
  Current().gift.giftBtn->SetActive(inGift);
  Current().gift.limitedText->SetActive(!inGift);
  (_inGame ? _menu : _game).gift.limitedText->SetActive(false);
}

// An offer that is still to start isn't one that has gone: under its clock the offer's name stands without the words
// that the item is no longer available.
void ShopPopView::SetClockActive(bool active) {
  for (Layout* layout : {&_menu, &_game}) {
    layout->gift.clock->SetActive(active);
    layout->gift.limitedWords->SetActive(!active);
    // This has to follow the clock's change, because ShowTheme reads whether the clock is active
    // to decide if the icon may show.
    ShowTheme(layout->gift);
  }
}

// The theme's icon and the clock share the top of the gift area: the clock, while it counts down, has it alone.
void ShopPopView::ShowTheme(ShopPopGift& gift) {
  if (gift.themeIcon) gift.themeIcon->object.SetActive(gift.themed && !gift.clock->ActiveSelf());
}

void ShopPopView::SetClockText(const std::string& text) {
  _menu.gift.clockText->SetText(text);
  _game.gift.clockText->SetText(text);
}

void ShopPopView::SetGiftName(const std::string& term) {
  for (Layout* layout : {&_menu, &_game}) {
    ShopPopGift& gift = layout->gift;
    if (const Ref<LocalizedText> name = gift.giftName->object.Get<LocalizedText>()) name->SetTerm(term);
    if (const Ref<LocalizedText> name = gift.limitedName->object.Get<LocalizedText>()) name->SetTerm(term);
    // The name's text is read back after its term was set, so the words are placed by whether the
    // new name is empty, not the former one.
    PlaceLimitedWords(*gift.limitedText, layout == &_game, gift.giftName->GetText().empty());
  }
}

void ShopPopView::SetOfferOverWords(bool weekends) {
  for (Layout* layout : {&_menu, &_game}) {
    if (const Ref<LocalizedText> words = layout->gift.limitedWords->Get<LocalizedText>())
      words->SetTerm(weekends ? "Gear/OnWeekends" : "Gear/Limited");
  }
}

void ShopPopView::SetGiftIcon(Theme theme) {
  const std::shared_ptr<SpriteUsing> sprites = ResFinder::spriteUsing();
  // With no sprite table or no sprite for the theme, `themed` becomes false and ShowTheme hides
  // the icon, so the old sprite left in it isn't seen.
  const SpritePtr sprite = sprites ? sprites->themeSprites.GetSprite(theme) : nullptr;
  for (Layout* layout : {&_menu, &_game}) {
    const Ref<Image> icon = layout->gift.themeIcon;
    if (!icon) continue;  // this layout shows no theme
    if (sprite) icon->sprite = sprite;
    layout->gift.themed = sprite != nullptr;
    ShowTheme(layout->gift);
  }
}

void ShopPopView::SlideDetails(bool in) {
  for (const Slide& slide : Current().slides) Move(slide, in);
}

void ShopPopView::MoveCloseBtn(bool in) { Move(_closeInGame, in); }

void ShopPopView::MoveGrid(bool in) { Move(_gridSlide, in); }

void ShopPopView::SetButtonsInteractable(bool interactable) {
  // The run's panel alone is held. In the menu this acts on a hidden panel, and a panel without a
  // CanvasGroup is left as it is.
  if (const Ref<CanvasGroup> group = _gamePanel->Get<CanvasGroup>()) group->interactable = interactable;
}

// Reckoned from the slide's stored home and the full slide distance, not from where the grid is at
// the moment, so the result doesn't change while the grid is moving.
float ShopPopView::GridTop() const { return _gridSlide.home.y + kGridSlide + _gridSlide.object->Rectangle().Size().y; }

Ref<Canvas> ShopPopView::HostCanvas() const { return object.GetAbove<engine::Canvas>(); }

void ShopPopView::Close() {
  // A second press during the slide would otherwise start another FinishClose and report the
  // closing twice.
  if (_closing) return;
  _closing = true;
  MoveCloseBtn(false);
  MoveGrid(false);
  for (Layout* layout : {&_menu, &_game}) {
    for (const Slide& slide : layout->slides) Move(slide, false);
  }
  StartRoutine(FinishClose());
}

Routine ShopPopView::FinishClose() {
  co_await Seconds(kSlideSeconds);
  // Reported before the object is destroyed, so that listeners can still ask the view, for
  // instance which layout it was in.
  closeSignal.Dispatch();
  object.Destroy();
}

}  // namespace marvolune
