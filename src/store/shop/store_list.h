#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "engine/ui/recycling_list.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

// The store as one scrolling list: section titles, the no-ads offer, free coins by ad, a row of coin packs and a link
// to a page of gear. The items and their rules; `StoreListAdapter` shows them.
class StoreListItems {
 public:
  struct Title {
    std::string titleName;  // a term
  };
  struct Money {
    std::string TitleText;  // a term
    std::string OldPrice, NewPrice;
    bool IsPurchased = false;
  };
  struct Ad {
    std::string TitleText;  // a term
    std::string Number;
  };
  // Three packs of coins, or all six, each under its price.
  struct Vertical {
    std::vector<std::string> priceList;
    std::vector<int> coinList;
  };
  struct VerticalSix {
    std::vector<std::string> priceList;
  };
  struct Arms {
    std::string RecommendSongUrl;
  };
  using Model = std::variant<Title, Money, Ad, Vertical, VerticalSix, Arms>;
  struct Item {
    std::vector<std::string> ProductIds;
    Model model;
  };

  // What the list's host gives it.
  struct Params {
    bool IsPurchasedCoin = false, IsPurchasedNoAd = false;
    std::vector<int> storeCoinList;  // the three packs' coins
    std::string RecommendSongUrl;
    std::string noAdPrice = "$0.0";
    std::string coin2000FirstPrice = "$0.0", coin2000Price = "$0.0", coin5000FirstPrice = "$0.0",
                coin5000Price = "$0.0", coin10000FirstPrice = "$0.0", coin100000Price = "$0.0";
    float noAdHalfPrice = 0;
    int coinNumByAd = 100;
    bool isShowAllCoinItems = false;
  };

  static constexpr const char* kNoAdId = "NO_AD_iOS";
  static constexpr const char* kAdPlacement = "reward_getcoin";

  explicit StoreListItems(Params params);

  const std::vector<Item>& Data() const { return _data; }
  const Params& Settings() const { return _params; }

  void UpdateIsPurchasedIcon(const std::string& productId, bool isPurchased);
  // Once the first pack is bought, the normal packs are offered in its place.
  void UpdateCoinGridUI(const std::string& productId, bool isPurchased);
  // A product's price as the store gives it; the no-ads cell shows double that as the old price.
  void UpdatePrice(const std::string& productId, const std::string& localizedPrice, double price);

 private:
  Item NormalPacks() const;

  Params _params;
  std::vector<Item> _data;
  std::string oldPriceString;
};

// The parts of each kind of the list's cells, bound as a cell is filled: a recycled cell comes back only for a row of
// its own kind, and is bound again for the row.
class StoreTitleCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("TitleText") Ref<Text> title;
};

class StoreMoneyCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("TitleText") Ref<Text> title;
  BIND_VIEW("OldPriceText") Ref<Text> oldPrice;
  BIND_VIEW("NewPriceBtn") Ref<Button> buy;
  BIND_VIEW("NewPriceBtn/Text") Ref<Text> newPrice;
  BIND_VIEW("PurchasedBtn") Ref<Button> purchased;
};

class StoreAdCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("TitleText") Ref<Text> title;
  BIND_VIEW("NumberText") Ref<Text> number;
  BIND_VIEW("NewPriceBtn") Ref<Button> watch;
};

// The three packs, each with its coins and the tag that the first purchase doubles them.
class StorePacksCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEWS("ButtonOne/BuyBtn", "ButtonTwo/BuyBtn", "ButtonThree/BuyBtn") std::vector<Ref<Button>> buy;
  BIND_VIEWS("ButtonOne/BuyBtn/Price", "ButtonTwo/BuyBtn/Price", "ButtonThree/BuyBtn/Price")
  std::vector<Ref<Text>> price;
  // The coins stand before the doubling tag, whose words are its own "Text".
  BIND_VIEWS("ButtonOne/Text[0]", "ButtonTwo/Text[0]", "ButtonThree/Text[0]") std::vector<Ref<Text>> coins;
  BIND_VIEWS("ButtonOne/DoubleTag", "ButtonTwo/DoubleTag", "ButtonThree/DoubleTag") std::vector<Ref<Object>> doubleTag;
  BIND_VIEW("DoubleCoinFrame") Ref<Object> doubleFrame;
  BIND_VIEW("DoubleCoinText") Ref<Object> doubleText;
};

// All six packs, under their prices alone.
class StoreSixPacksCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEWS("ButtonOne/BuyBtn", "ButtonTwo/BuyBtn", "ButtonThree/BuyBtn", "ButtonFour/BuyBtn", "ButtonFive/BuyBtn",
             "ButtonSix/BuyBtn")
  std::vector<Ref<Button>> buy;
  BIND_VIEWS("ButtonOne/BuyBtn/Price", "ButtonTwo/BuyBtn/Price", "ButtonThree/BuyBtn/Price", "ButtonFour/BuyBtn/Price",
             "ButtonFive/BuyBtn/Price", "ButtonSix/BuyBtn/Price")
  std::vector<Ref<Text>> price;
};

class StoreArmsCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("SubmitBtn") Ref<Button> open;
};

// Shows `StoreListItems` on the recycling list of its object: a cell of its own template for each kind of item,
// which is used again only for an item of that kind.
class StoreListAdapter : public Component, public IListSource {
 public:
  // By product id, and by ad placement. The host decides what they do.
  Signal<std::string> buyItem, playAd;

  void SetItems(StoreListItems items);
  StoreListItems* Items() { return _items ? &*_items : nullptr; }
  // After the items changed.
  void Refresh();

  // The cells' templates, one for each kind of item.
  static const char* TemplateOf(const StoreListItems::Model& model);
  static void AddTemplates();

  int CellCount() override;
  float CellSize(int index) override;
  void FillCell(RecyclingList& list, int index) override;

 private:
  void Fill(Object& cell, const StoreListItems::Item& item);
  void Hook(const Ref<Button>& button, std::function<void()> press);

  std::optional<StoreListItems> _items;
};

}  // namespace marvolune
