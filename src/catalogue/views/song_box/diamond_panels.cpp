/*
 * Writes the player's balances and the panel for too few diamonds, and builds the nodes of both.
 * The components keep no balance or price of their own: UpdateUI reads the models at each call,
 * and the other setters put what they are given straight into the texts. Each template attaches
 * its component last, and that component finds its parts by node name, so a node renamed here
 * needs the same change in the header's bindings.
 */
#include "catalogue/views/song_box/diamond_panels.h"

#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "store/power_model.h"

namespace marvolune {

void HeadUI::OnAwake() { BINDER_PROLOGUE(); }

void HeadUI::UpdateUI() {
  const IDataModel& data = *Inject<IDataModel>();
  UpdateCoin(data.UsrCoin());
  UpdatePower(data.UsrPower(), Inject<IPowerModel>()->MaxPower());
  UpdateDiamond(data.UsrDiamond());
}

void HeadUI::UpdateCoin(int coin) { coinText->SetText(Grouped(coin)); }

void HeadUI::UpdateDiamond(int diamond) { diamondText->SetText(Grouped(diamond)); }

void HeadUI::UpdatePower(int power, int maxPower) {
  // The new words go in first, since the fits below work on the pill as it now reads. The flag is
  // true only past the most: 30 of 30 gives false, 31 of 30 true.
  powerText->SetText(kit::EnergyCount(power, maxPower));
  // Energy past its most, from ads and rewards, has no cap: the balances give way for it, and when even their least
  // sizes leave it short, the head reaches into the popup's margins.
  kit::KeepEnergyWhole(powerBtn->object, *powerText, power > maxPower);
  kit::KeepRowWhole(object, kWidest);
}

void NoEnoughDiamondUI::OnAwake() { BINDER_PROLOGUE(); }

void NoEnoughDiamondUI::Show(bool forceHasView) {
  // A forced call does not consult the preference at all. The view is picked before the whole
  // panel turns active, so the other one does not flash up.
  const bool seen = forceHasView || PlayerPrefsTool::CheckIntKeyBool(kIsHasViewBuyDiamondKey);
  NorView->SetActive(seen);
  FirstView->SetActive(!seen);
  object.SetActive(true);
}

void NoEnoughDiamondUI::Hide() { object.SetActive(false); }

void NoEnoughDiamondUI::SetPrice(const std::string& price) {
  // A translation that cannot take the price must not stop the purchase panel: if filling it in
  // throws, the words are set without a price.
  try {
    CostText->SetText(Translate("SongBox/IsCostBuy", Isolated(price)));
  } catch (const std::exception& error) {
    Log("qwv  catch {}", error.what());
    CostText->SetText(Translate("SongBox/IsCostBuy"));
  }
}

void NoEnoughDiamondUI::UpdateLoadingPanel(bool activate) { LoadingPanelPop->SetActive(activate); }

Node HeadTemplate() {
  using namespace kit;
  return Row("HeadPanel",
             {Grow(CurrencyPill("PowerBtn", marvolune::Icon::Energy, "PowerText")),
              Grow(CurrencyPill("CoinBtn", marvolune::Icon::Coin, "CoinText")),
              Grow(CurrencyPill("DiamondBtn", marvolune::Icon::Diamond, "DiamondText"))},
             {.gap = HeadUI::kGap})
      .With<HeadUI>();
}

Node NoEnoughDiamondTemplate() {
  using namespace kit;
  // Both views are built and Show leaves one of them active. NorView has fixed words, while
  // CostText gets its words from SetPrice.
  Node store = Column(
      "NorView", {kit::Icon(marvolune::Icon::Diamond, size::kIconL), Body("NorText", Term("SongBox/ToStoreForBuy"))});
  Node first = Column("FirstView", {kit::Icon(marvolune::Icon::Diamond, size::kIconL), Body("CostText")});
  Node panel = Panel("Panel",
                     {Heading("NoDiamondTitle", Term("SongBox/NotEnoughDiamonds")), store, first,
                      Row({Grow(SecondaryButton("JumpToStoreNoBtn", Term("Common/Close"))),
                           Grow(RewardButton("JumpToStoreYesBtn", Term("SongBox/GetDiamonds")))}),
                      Row("LoadingPanelPop", {Spinner("Spinner", size::kIconS)}).Inactive()},
                     surface::kToast)
                   .Width(size::kPopupWidth - 2 * space::kL);
  return Screen("P2", {Scrim("P2Scrim", {EaseIn(panel)})}, order::kPopup + 2).With<NoEnoughDiamondUI>();
}

}  // namespace marvolune
