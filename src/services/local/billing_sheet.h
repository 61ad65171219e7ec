#pragma once

#include <functional>
#include <string>
#include <utility>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/icon.h"
#include "kit/prelude.h"

namespace marvolune {

// The sandbox store's checkout: the product, its price, and whether to buy it. It says plainly that no money is
// charged.
class BillingSheet : public Component {
 public:
  // Called once, as the sheet goes.
  std::function<void(bool bought)> answered;

  void Answer(bool bought);

 private:
  BINDER_INJECT void OnAwake() override;
  ON_CLICK("BuyBtn") void OnBuy() { Answer(true); }
  ON_CLICK("CancelBtn") void OnCancel() { Answer(false); }
};

// A product as the sheet names it, with its picture: "2,000 coins", "Season 2: Boosted pass", a first purchase by all
// it gives and, on a second line, its bonus. No two offers share a name.
std::pair<std::string, Icon> ProductInWords(const std::string& productId);

// `product` is already in words; `price` as the store writes it.
Node BillingSheetTemplate(const std::string& product, Icon icon, const std::string& price);

}  // namespace marvolune
