/*
 * Links the menu's store page with whatever opens it: the balances, the show-page signal and the
 * holiday sale all end in one opening routine. That routine remembers the wanted section and
 * switches the page; the view's page signal then passes the section on and counts the visit.
 */
#include "menu/menu_store_page.h"

#include <utility>

#include "app/state/data_model.h"
#include "app/state/reasons.h"
#include "catalogue/list_signals.h"
#include "data/save/usr_data_model.h"
#include "menu/view/menu_view.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/analytics/analytics_helper.h"
#include "store/store_lock.h"

namespace marvolune {

void MenuStorePage::Start(Ref<MenuView> view) {
  _view = std::move(view);
  _view->ShowStoreParts();
  Listen(_view->storePageSignal, &MenuStorePage::Switched);
  Listen(_view->coinClickSignal, [this] { Open(OpenStoreFor::coin); });
  Listen(_view->diamondClickSignal, [this] { Open(OpenStoreFor::diamond); });
  Listen(*showStorePage, &MenuStorePage::Open);
  Listen(*holidaySale, [this] { Open(OpenStoreFor::none); });
  ListenToBadge();
}

void MenuStorePage::ListenToBadge() {
  Listen(*redDots, [this](int /*reqId*/, int recvId, bool show) {
    // A locked store has nothing to claim yet: its tab points to nothing.
    if (recvId == RedDotConfig::StoreDailyCoin) _view->UpdateStoreRD(show && !StoreIsLocked(usrDataModel->GamesCount));
  });
  // Asked for after the listener is in place, so an answer sent during the request is still heard.
  redDotModel->Request(RedDotConfig::StoreDailyCoin | RedDotConfig::LaunchCoin);
}

void MenuStorePage::Open(OpenStoreFor section) {
  // With the store already on screen no page switch is needed, so the section goes straight to the
  // page and no new visit is counted.
  if (_view->ShownPage() == MenuTabPage::Store) {
    storePage->Dispatch(true, section);
    return;
  }
  // Must be set before the switch, since Switched takes the section from here.
  _section = section;
  _view->SwitchMenuTabPage(MenuTabPage::Store, false);
}

// The page's visits count as the popup's openings do.
void MenuStorePage::Switched(bool shown) {
  // Taking the section also resets it, so a later visit from the bottom bar doesn't land on an old
  // one.
  storePage->Dispatch(shown, std::exchange(_section, OpenStoreFor::none));
  if (!shown) return;
  ++dataModel->GetAdReport(ADRewardType::coin).showTimes;
  ++dataModel->GetAdReport(ADRewardType::prop).showTimes;
  AnalyticsHelper::ReportShopShow(usrDataModel->PlayDay, static_cast<int64_t>(usrDataModel->PlaySeconds));
}

}  // namespace marvolune
