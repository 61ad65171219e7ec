#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "popups/framework/extra_data.h"

namespace marvolune {

class IDataModel;
class IRedDotModel;
class IUsrDataModel;
class MenuView;
struct DispatchRedDotSignal;
struct DynamicLevelChristmasSignal;
struct MenuStorePageSignal;
struct ShowStorePageSignal;

// The store as the menu's third page: made as the menu loads, shown when the bottom bar or a balance chooses it, and
// told which section to show. The holiday sale's row opens it too.
class MenuStorePage : public Owner {
 public:
  explicit MenuStorePage(Owner& parent) : Owner(parent) {}
  void Start(Ref<MenuView> view);

  // The coin and diamond balances open it at their sections.
  void Open(OpenStoreFor section);

 private:
  void Switched(bool shown);
  // The bar's Store button wears a badge while the store's daily coins wait.
  void ListenToBadge();

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IRedDotModel> redDotModel;
  Inject<DispatchRedDotSignal> redDots;
  Inject<MenuStorePageSignal> storePage;
  Inject<ShowStorePageSignal> showStorePage;
  Inject<DynamicLevelChristmasSignal> holidaySale;

  Ref<MenuView> _view;
  OpenStoreFor _section = OpenStoreFor::none;
};

}  // namespace marvolune
