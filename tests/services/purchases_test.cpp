#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/signals/app_signals.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level.h"
#include "data/config/config_cache.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/scenes.h"
#include "platform/billing/billing.h"
#include "platform/storage/files.h"
#include "services/local/billing_sheet.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/iap_context.h"
#include "services/purchases/no_ad_ladder.h"
#include "services/purchases/order_book.h"
#include "services/purchases/product_config.h"
#include "store/shop/store_grids.h"
#include "store/store_model.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

const std::string kCoins = ProductConfig::IdOf("COINS_2000_Android");
const std::string kNoAds = ProductConfig::IdOf("NO_AD_Android");
constexpr int kCoinsInPack = 2000;

// A screen that sells coins, and counts how often it has paid them.
class CoinShop : public Owner {
 public:
  explicit CoinShop(bool open = true) {
    if (open) Open();
  }
  void Open() {
    checkout.Open([this](const PaidOrder& order) {
      if (order.productId != kCoins && order.productId != kNoAds) return false;
      if (order.productId == kCoins) Inject<IUsrDataModel>()->Coin += kCoinsInPack;
      ++granted;
      if (onGrant) onGrant();
      return true;
    });
  }

  Checkout checkout{*this};
  int granted = 0;
  std::function<void()> onGrant;
};

struct PurchasesTest : PopupTest {
  void Start() {
    BootRoot();
    OpenStage();
    ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
  }
  void Relaunch() {
    driver.reset();
    Kill();
    Start();
  }

  platform::Billing& Store() { return host->Get<platform::Billing>(); }
  IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  int Coins() { return Usr().Coin; }

  // Buys on the sandbox store's sheet.
  void Pay(const std::string& name = "SandboxBilling/BuyBtn") {
    driver->WaitReady(name, 2);
    driver->Tap(name);
  }

  std::string Ledger() const { return platform::ReadFile(profile.path / "sandbox_store.json").value_or(""); }

  // A purchase that was paid for but not granted before the game stopped is granted at the next start.
  void ExpectPaidOnceAfterARelaunch() {
    Relaunch();
    EXPECT_EQ(Coins(), 0);
    CoinShop shop;
    ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
    RunFor(0.5);
    EXPECT_EQ(Coins(), kCoinsInPack);
  }
  // A purchase that was granted stays granted once, whatever the store reports again at the next start.
  void ExpectNothingPaidAgainAfterARelaunch() {
    Relaunch();
    CoinShop shop;
    RunFor(1);
    EXPECT_EQ(shop.granted, 0);
    EXPECT_EQ(Coins(), kCoinsInPack);
  }
};

TEST_F(PurchasesTest, APurchaseOnTheSheetIsGrantedOnceAndAcknowledged) {
  Start();
  CoinShop shop;
  Heard purchased(Get<IAPProcessPurchasedSignal>());
  ASSERT_TRUE(shop.checkout.Buy(kCoins));
  driver->WaitReady("SandboxBilling/BuyBtn", 2);
  EXPECT_EQ(driver->TextOf("SandboxBilling/PriceText"), "$0.99");
  RunFor(1);
  Picture("billing_sheet");
  Pay();
  ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
  RunFor(0.5);

  EXPECT_EQ(Coins(), kCoinsInPack);
  EXPECT_EQ(purchased.Values(), std::vector{kCoins});
  ASSERT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_TRUE(engine::Contains(StoredSave(), Usr().GrantedTransactions[0])) << "the id is stored with the coins";
  EXPECT_TRUE(engine::Contains(Ledger(), R"("acknowledged":true)"));

  ExpectNothingPaidAgainAfterARelaunch();
}

TEST_F(PurchasesTest, TheSandboxPricesEveryProductOfBothPlatforms) {
  Start();
  const std::pair<const char*, const char*> cases[] = {{"DIAMONDS_300_Android", "$4.99"},
                                                       {"COINS_200000_FIRST_iOS", "$39.99"},
                                                       {"S4_1199", "$11.99"},
                                                       {"S4_1899_Android", "$18.99"},
                                                       {"VIP_Access_1", "$7.99"},
                                                       {"NO_AD_NO4_iOS", "$0.99"},
                                                       {"Prop_SC_40_FIRST_Android", "$6.99"},
                                                       {"SpaceRhythm_799_IOS", "$7.99"},
                                                       {"NO_AD_Android", "$1.99"}};
  for (const auto& [key, price] : cases) EXPECT_EQ(Get<IIAPModel>().GetProductPrice(key), price) << key;
  for (const auto& [key, product] : ProductConfig::IAPProductsDict()) {
    EXPECT_TRUE(Get<IIAPModel>().GetProductPrice(key).starts_with("$")) << key;
  }
}

// The no-ads steps charge what their catalogue ids name, on both platforms, and a bundle with fewer coins never costs
// as much as one with more: the older product, which names no price, sells between the 4,000-coin bundle and the last.
TEST_F(PurchasesTest, TheSandboxPricesTheNoAdsOffersAsTheCatalogueNamesThem) {
  Start();
  const std::pair<const char*, const char*> ladder[] = {
      {"NO_AD_NO1", "$9.99"}, {"NO_AD_NO2", "$5.99"}, {"NO_AD_NO3", "$2.99"}, {"NO_AD_NO4", "$0.99"}};
  for (const auto& [step, price] : ladder) {
    for (const char* platform : {"_iOS", "_Android"}) {
      EXPECT_EQ(Get<IIAPModel>().GetProductPrice(std::string(step) + platform), price) << step << platform;
    }
  }
  const auto dollars = [this](const char* key) { return std::stod(Get<IIAPModel>().GetProductPrice(key).substr(1)); };
  for (size_t i = 1; i < NoAdLadder::kBundles.size(); ++i) {
    const NoAdLadder::Bundle richer = NoAdLadder::kBundles[i - 1], poorer = NoAdLadder::kBundles[i];
    ASSERT_GT(richer.coins, poorer.coins);
    EXPECT_GT(dollars(richer.key), dollars(poorer.key)) << richer.key << " against " << poorer.key;
  }
}

// The sheet names what the tap buys. On one platform's shelf two products share a name only when they are one offer:
// a pack and its first purchase, or the no-ads right alone at another step of its ladder.
TEST_F(PurchasesTest, NoTwoOffersShareASheetNameInAnyLanguage) {
  Start();
  // Catalogued for the stores' records, sold by no offer of this game.
  const std::set<std::string_view> unsold = {"ASH", "DOOM", "WorldCup", "SpaceRhythm"};
  const auto offerOf = [](const std::string& key) {
    if (key.starts_with("NO_AD")) {
      const std::optional<NoAdLadder::Bundle> bundle = NoAdLadder::BundleOf(key);
      if (!bundle || bundle->coins == 0) return std::string("no ads alone");
    }
    std::string offer = key;
    if (const size_t first = offer.find("_FIRST"); first != std::string::npos) offer.erase(first, 6);
    return offer;
  };
  for (const Language& language : kLanguages) {
    Locale::Get().SetLanguage(language.lang);
    std::map<std::pair<bool, std::string>, std::set<std::string>> offersByName;
    for (const auto& [key, product] : ProductConfig::IAPProductsDict()) {
      if (unsold.contains(key.substr(0, key.find('_')))) continue;
      const bool android = product.ProductId.starts_with("com.brimsolarte.");
      offersByName[{android, ProductInWords(product.ProductId).first}].insert(offerOf(key));
    }
    for (const auto& [name, offers] : offersByName) {
      EXPECT_EQ(offers.size(), 1u) << language.name << ": \"" << name.second << "\" names "
                                   << fmt::format("{}", fmt::join(offers, ", "));
    }
  }

  const std::pair<const char*, const char*> english[] = {
      {"NO_AD_NO1_iOS", "8,000 coins + no ads"},   {"NO_AD_iOS", "2,000 coins + no ads"},
      {"NO_AD_NO4_iOS", "Remove all ads"},         {"NO_AD_NO1_Android", "Remove all ads"},
      {"S2_499_Android", "Season 2: The pass"},    {"S2_999", "Season 2: Boosted pass"},
      {"S4_1899_Android", "Season 4: Everything"}, {"S4_1999", "Season 4: Everything"},
      {"Prop_SC_10_Android", "10 sting props"},    {"FANTASY_199_Android", "Sunflare pack"}};
  Locale::Get().SetLanguage(Lang::English);
  for (const auto& [key, name] : english) EXPECT_EQ(ProductInWords(ProductConfig::IdOf(key)).first, name) << key;
  // The sheet calls sting props by the store's own word.
  const std::pair<Lang, const char*> props[] = {{Lang::French, "40 objets anti-pics"},
                                                {Lang::English, "40 sting props"},
                                                {Lang::Russian, "Предметы от шипов: 40"},
                                                {Lang::Arabic, "أدوات الأشواك: 40"},
                                                {Lang::German, "40 Stachelbrecher"}};
  for (const auto& [lang, name] : props) {
    Locale::Get().SetLanguage(lang);
    EXPECT_EQ(ProductInWords(ProductConfig::IdOf("Prop_SC_40_Android")).first, name) << LanguageOf(lang).name;
  }
  Locale::Get().SetLanguage(Lang::English);
}

// A first purchase gives its pack twice over: the sheet names all that the store grants for the tap, in every language,
// and how much of it is the bonus.
TEST_F(PurchasesTest, TheSheetNamesAllThatAStorePackGrants) {
  Start();
  IStoreModel& store = Get<IStoreModel>();
  store.Init(ConfigTool::CachedText(RawConfigType::store));  // the packs as the game ships them
  const std::pair<PackKind, const char*> kinds[] = {{PackKind::Coin, "LocalBilling/Coins"},
                                                    {PackKind::Diamond, "LocalBilling/Diamonds"},
                                                    {PackKind::Prop, "LocalBilling/StingProps"}};
  int firsts = 0;
  for (const Language& language : kLanguages) {
    Locale::Get().SetLanguage(language.lang);
    for (const auto& [kind, term] : kinds) {
      for (const PackProduct& pack : StoreGrids::PacksOf(store, kind)) {
        const std::optional<StoreGrids::PackGrant> grant = StoreGrids::GrantOf(pack.id, store);
        ASSERT_TRUE(grant) << pack.id;
        const std::string all =
            kind == PackKind::Prop ? Translate(term, grant->amount) : Translate(term, Grouped(grant->amount));
        const std::string expected =
            pack.rewardNum == 0 ? all : Translate("LocalBilling/WithBonus", all, Grouped(pack.rewardNum));
        EXPECT_EQ(ProductInWords(ProductConfig::IdOf(pack.id)).first, expected) << language.name << ": " << pack.id;
        if (pack.rewardNum > 0) ++firsts;
      }
    }
  }
  EXPECT_GT(firsts, 0) << "the store sells no first purchase";

  const std::pair<const char*, const char*> english[] = {
      {"COINS_2000_FIRST_Android", "4,000 coins\n(incl. 2,000 bonus)"},
      {"COINS_2000_Android", "2,000 coins"},
      {"Prop_SC_40_FIRST_Android", "80 sting props\n(incl. 40 bonus)"},
      {"COINS_200000_FIRST_iOS", "400,000 coins\n(incl. 200,000 bonus)"}};
  Locale::Get().SetLanguage(Lang::English);
  for (const auto& [key, name] : english) EXPECT_EQ(ProductInWords(ProductConfig::IdOf(key)).first, name) << key;
  Locale::Get().SetLanguage(Lang::Japanese);
  EXPECT_EQ(ProductInWords(ProductConfig::IdOf("COINS_5000_FIRST_Android")).first,
            "10,000 コイン\n（うちボーナス 5,000）");
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(PurchasesTest, CancellingTheSheetGrantsNothingAndFrees) {
  Start();
  CoinShop shop;
  Heard failed(Get<IAPPurchaseFailedSignal>());
  ASSERT_TRUE(shop.checkout.Buy(kCoins));
  EXPECT_FALSE(shop.checkout.Buy(kCoins)) << "one purchase at a time";
  Pay("SandboxBilling/CancelBtn");
  ASSERT_TRUE(RunUntil([&] { return failed.Count() == 1; }));
  EXPECT_EQ(shop.granted, 0);
  EXPECT_TRUE(shop.checkout.Buy(kCoins)) << "the store is free again";
}

TEST_F(PurchasesTest, AScreenThatClosesEarlyIsPaidWhenItOpensAgain) {
  Start();
  auto shop = std::make_unique<CoinShop>();
  ASSERT_TRUE(shop->checkout.Buy(kCoins, Json::Object().Set("offer", 7)));
  EXPECT_FALSE(shop->checkout.Buy(kCoins, Json::Object().Set("offer", 8))) << "refused, and changes nothing";
  driver->WaitReady("SandboxBilling/BuyBtn", 2);
  shop.reset();
  Pay();
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
  RunFor(0.5);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(engine::Contains(Ledger(), R"("acknowledged":true)")) << "not acknowledged while nobody has granted it";

  CoinShop unrelated(false);  // a screen that isn't open takes nothing
  CoinShop reopened(false);
  reopened.checkout.Open([&](const PaidOrder& order) {
    EXPECT_EQ(order.details["offer"].AsInt(), 7) << "what its grant needs was kept";
    Usr().Coin += kCoinsInPack;
    ++reopened.granted;
    return true;
  });
  EXPECT_EQ(reopened.granted, 1);
  CoinShop later;
  EXPECT_EQ(later.granted, 0);
  EXPECT_EQ(Coins(), kCoinsInPack);
}

TEST_F(PurchasesTest, OfTwoScreensThatSellItOnlyOneGrants) {
  Start();
  CoinShop first, second;
  ASSERT_TRUE(second.checkout.Buy(kCoins));
  Pay();
  ASSERT_TRUE(RunUntil([&] { return first.granted + second.granted > 0; }));
  RunFor(0.5);
  EXPECT_EQ(first.granted + second.granted, 1);
  EXPECT_EQ(Coins(), kCoinsInPack);
}

TEST_F(PurchasesTest, AKillBetweenPaymentAndGrantGrantsAfterTheRestart) {
  Start();
  {
    CoinShop shop;
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    driver->WaitReady("SandboxBilling/BuyBtn", 2);
    Store().SetMode("hang");  // the payment is taken, and its news never arrives
    Pay();
    RunFor(0.5);
    EXPECT_EQ(shop.granted, 0);
  }
  ExpectPaidOnceAfterARelaunch();
  ExpectNothingPaidAgainAfterARelaunch();
}

// What a screen bought in an earlier launch and never granted, a screen that sells the same goods may grant now.
TEST_F(PurchasesTest, AnOrderTellsWhetherThisLaunchBoughtIt) {
  Start();
  std::vector<bool> earlier;
  const auto note = [&](const PaidOrder& order) {
    earlier.push_back(order.earlierLaunch);
    Usr().Coin += kCoinsInPack;
    return true;
  };
  {
    CoinShop shop(false);
    shop.checkout.Open(note);
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    Pay();
    ASSERT_TRUE(RunUntil([&] { return earlier.size() == 1; }));
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    driver->WaitReady("SandboxBilling/BuyBtn", 2);
    Store().SetMode("hang");
    Pay();
    RunFor(0.5);
  }
  Relaunch();
  CoinShop shop(false);
  shop.checkout.Open(note);
  ASSERT_TRUE(RunUntil([&] { return earlier.size() == 2; }));
  EXPECT_EQ(earlier, (std::vector<bool>{false, true}));
  EXPECT_EQ(Coins(), 2 * kCoinsInPack);
}

TEST_F(PurchasesTest, AKillBetweenGrantAndAcknowledgementOnlyAcknowledgesAfterTheRestart) {
  Start();
  {
    CoinShop shop;
    shop.onGrant = [this] { Store().SetMode("hang"); };  // the acknowledgement never reaches the store
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    Pay();
    ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
    RunFor(0.5);
  }
  EXPECT_FALSE(engine::Contains(Ledger(), R"("acknowledged":true)"));
  ExpectNothingPaidAgainAfterARelaunch();
  EXPECT_TRUE(engine::Contains(Ledger(), R"("acknowledged":true)"));
}

TEST_F(PurchasesTest, AGrantThatCouldNotBeSavedIsNotAcknowledgedAndComesBack) {
  Start();
  {
    CoinShop shop;
    shop.onGrant = [] { PlayerPrefs().SetMode("fail"); };  // a full disk, just as the goods are written
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    Pay();
    ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
    RunFor(0.5);
  }
  EXPECT_FALSE(engine::Contains(Ledger(), R"("acknowledged":true)"));
  ExpectPaidOnceAfterARelaunch();
  EXPECT_TRUE(engine::Contains(Ledger(), R"("acknowledged":true)"));
}

// The store's ledger is the only record of a payment not yet acknowledged: a disk that refused it and takes writes
// again before the game stops must still have it.
TEST_F(PurchasesTest, APaymentTheDiskRefusedIsRecordedOnceItTakesWrites) {
  Start();
  const std::filesystem::path ledger = profile.path / "sandbox_store.json";
  std::filesystem::remove(ledger);
  std::filesystem::create_directory(ledger);  // so that writing it fails, even for the machine's administrator
  {
    CoinShop shop;
    shop.onGrant = [] { PlayerPrefs().SetMode("fail"); };  // nor can the goods be written: no acknowledgement
    ASSERT_TRUE(shop.checkout.Buy(kCoins));
    Pay();
    ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
    RunFor(0.5);
  }
  std::filesystem::remove(ledger);
  RunFor(3);
  EXPECT_TRUE(engine::Contains(Ledger(), kCoins));
  ExpectPaidOnceAfterARelaunch();
}

TEST_F(PurchasesTest, RestoringAFinishedPurchaseRecordsItAndPaysNothingAgain) {
  Start();
  CoinShop shop;
  ASSERT_TRUE(shop.checkout.Buy(kNoAds));
  Pay();
  ASSERT_TRUE(RunUntil([&] { return shop.granted == 1; }));
  RunFor(0.5);

  Heard restored(Get<IAPRestoreSignal>());
  Get<IIAPModel>().Restore();
  ASSERT_TRUE(RunUntil([&] { return restored.Count() == 1; }));
  EXPECT_EQ(restored.Values(), std::vector{true});
  EXPECT_EQ(shop.granted, 1);
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_TRUE(Get<IIAPModel>().PurchasedNonConsumableProduct(kNoAds));
}

TEST_F(PurchasesTest, BeforeTheStoreAnswersRestoreFailsAndPurchasesAreRefused) {
  BootRoot();
  host->Get<platform::Billing>().SetMode("hang");
  Heard restored(Get<IAPRestoreSignal>());
  Get<IIAPModel>().Restore();
  EXPECT_EQ(restored.Values(), std::vector{false});
  EXPECT_FALSE(Get<IIAPModel>().Purchase(kCoins));
  EXPECT_TRUE(log.Contains("Purchase error - Purchasing is not initialized"));
  EXPECT_EQ(Get<IIAPModel>().GetProductPrice("COINS_2000_Android"), "??");
}

TEST_F(PurchasesTest, ASeasonGrantedBeforeTheStoreAnswersIsRecorded) {
  options.profile = profile.path;
  Boot();
  host->Get<platform::Billing>().SetMode("hang");
  const std::string pass = "com.brimsolarte.marvolune.season2.1899";
  ASSERT_TRUE(RunUntil([&] { return Get<IBpModel>().BpProduct(pass); }));
  Get<IIAPModel>().SetNonConsumableProduct(pass);
  const auto* season = Get<IUsrDataModel>().UsrSeasonDataDic.Find(2);
  ASSERT_TRUE(season && *season);
  EXPECT_TRUE((*season)->bpPurchased);
  EXPECT_TRUE(Get<IIAPModel>().PurchasedNonConsumableProduct("com.pravendulomiste.tolvermanix.removeallads.999"));
  EXPECT_FALSE(Get<IUsrDataModel>().IsNoAllAD);
}

// The boost's levels go into the save with the transaction and in no write before it, so a game that ends just after
// the first write that follows the payment has them once at the next launch; and the page hears of them once stored.
TEST_F(PurchasesTest, ABoostsLevelsAreStoredOnlyWithItsTransaction) {
  const std::string boost = "com.brimsolarte.marvolune.season2.1899";
  const auto seasonTwo = [] { return Get<IBpModel>().SeasonData(2)->level; };
  const auto bootToTheStore = [&] {
    Boot();
    driver.emplace(*host);
    return RunUntil([&] { return Get<IIAPModel>().IsIAPReady && Get<IBpModel>().BpProduct(boost); });
  };
  ASSERT_TRUE(bootToTheStore());
  ASSERT_EQ(seasonTwo(), 0);
  {
    CoinShop elsewhere;  // sells no pass: the pass's own checkout grants it
    Owner watch;
    bool paid = false;
    watch.Listen(Get<IAPProcessPurchasedSignal>(), [&](const std::string&) { paid = true; });
    // From the payment on, the first write holds and every later one fails, as if the game ended just after it.
    watch.Listen(Get<SyncUsrDataSuccessSignal>(), [&] {
      if (paid) PlayerPrefs().SetMode("fail");
    });
    std::vector<bool> storedFirst;
    watch.Listen(Get<BpPurchaseSuccessSignal>(), [&](bool) {
      storedFirst.push_back(!Usr().GrantedTransactions.empty() &&
                            engine::Contains(StoredSave(), Usr().GrantedTransactions[0]));
    });
    ASSERT_TRUE(elsewhere.checkout.Buy(boost));
    Pay();
    ASSERT_TRUE(RunUntil([&] { return !storedFirst.empty(); }));
    RunFor(0.5);
    EXPECT_EQ(seasonTwo(), 20);
    EXPECT_EQ(storedFirst, std::vector{true}) << "the page hears of the pass once it is stored with its transaction";
  }
  driver.reset();
  Kill();
  ASSERT_TRUE(bootToTheStore());
  RunFor(1);
  EXPECT_EQ(seasonTwo(), 20) << "granted once";
  EXPECT_TRUE(Usr().IsNoAd);
  EXPECT_FALSE(Usr().IsNoAllAD) << "the rewarded ads stay";
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_TRUE(engine::Contains(Ledger(), R"("acknowledged":true)"));
}

// The largest pass opens the songs that ask for an ad even for a player whose ads were already gone, as a restored
// save may leave one.
TEST_F(PurchasesTest, ThePlusPassOpensTheNoAdSongsForAPlayerWithNoAdsAlready) {
  const std::string plus = "com.brimsolarte.marvolune.season2.1899";
  constexpr int kAdSong = 12;
  Boot();
  driver.emplace(*host);
  ASSERT_TRUE(RunUntil([&] { return Get<IIAPModel>().IsIAPReady && Get<IBpModel>().BpProduct(plus); }));
  Usr().IsNoAllAD = true;
  ASSERT_FALSE(Usr().IsUnLockLevel(kAdSong));
  CoinShop elsewhere;
  bool granted = false;
  Owner watch;
  watch.Listen(Get<BpPurchaseSuccessSignal>(), [&](bool) { granted = true; });
  ASSERT_TRUE(elsewhere.checkout.Buy(plus));
  Pay();
  ASSERT_TRUE(RunUntil([&] { return granted; }));
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_TRUE(Usr().IsUnLockLevel(kAdSong));
}

TEST_F(PurchasesTest, APackWhoseOfferHasEndedIsGrantedInTheMenu) {
  Boot();
  driver.emplace(*host);
  ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady && !Get<IGiftModel>().FullGiftDic.empty(); }));
  const IGiftModel& gifts = Get<IGiftModel>();
  GiftPtr ended;
  for (const auto& [id, offer] : gifts.FullGiftDic) {
    if (!Has(gifts.Gifts, offer) && !ProductConfig::IdOf(offer->androidItemId).empty()) ended = offer;
  }
  ASSERT_TRUE(ended) << "the configuration has an offer that isn't on sale";
  {
    CoinShop closedEarly(false);
    ASSERT_TRUE(closedEarly.checkout.Buy(ProductConfig::IdOf(ended->androidItemId)));
    Pay();
  }
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().empty(); }));
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_TRUE(Usr().UsrGiftPurchasedDict.Get(ended->id).isPuchased);
  // The menu is to show the pack, and a kill before it does must not lose that: it is stored with the pack.
  EXPECT_EQ(Json::Parse(StoredSave())["arrivedRewards"].Dump(),
            fmt::format(R"([{{"type":9,"nums":0,"objName":"{}"}}])", ended->id));
  EXPECT_FALSE(Usr().ArrivedVip);
}

// The no-ads bundle's popup closed before its payment came: the menu grants the coins and the right, once.
TEST_F(PurchasesTest, ANoAdsBundleWhosePopupHasClosedIsGrantedInTheMenu) {
  Boot();
  driver.emplace(*host);
  ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
  Usr().Coin = 0;
  {
    CoinShop closedEarly(false);
    ASSERT_TRUE(closedEarly.checkout.Buy(ProductConfig::IdOf("NO_AD_iOS")));
    Pay();
  }
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
  EXPECT_EQ(Coins(), 0);
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().empty(); }));
  EXPECT_EQ(Coins(), 2000);
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_EQ(Json::Parse(StoredSave())["arrivedRewards"].Dump(),
            R"([{"type":11,"nums":0,"objName":"NoAd"},{"type":1,"nums":2000,"objName":""}])")
      << "the right and its coins wait for the menu, in the save";
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  RunFor(0.5);
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(Usr().ArrivedRewards.size(), 2u) << "nothing granted again, nothing to tell again";
}

// Play without ads is stored as soon as it is set, before the bundle's coins, which go into the save only with the
// transaction. A game that ends between those two writes starts again with the right and without the coins, and the
// payment, never acknowledged, comes back: the coins are paid once, and the right, a flag, is not given twice.
TEST_F(PurchasesTest, ANoAdsBundleEndedBetweenItsRightAndItsCoinsPaysTheCoinsOnce) {
  const auto boot = [&] {
    Boot();
    driver.emplace(*host);
    return RunUntil([] { return Get<IIAPModel>().IsIAPReady; });
  };
  ASSERT_TRUE(boot());
  Usr().Coin = 0;
  Json stored;
  {
    // The first write that holds the right holds, and every later one fails, as if the game ended just after it.
    Owner watch;
    watch.Listen(Get<SyncUsrDataSuccessSignal>(), [&] {
      if (!Usr().IsNoAllAD || !stored.IsNull()) return;
      stored = Json::Parse(StoredSave());
      PlayerPrefs().SetMode("fail");
    });
    CoinShop closedEarly(false);
    ASSERT_TRUE(closedEarly.checkout.Buy(ProductConfig::IdOf("NO_AD_iOS")));
    Pay();
    ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().empty(); }));
    RunFor(0.5);
    EXPECT_EQ(Coins(), 2000);
  }
  ASSERT_FALSE(stored.IsNull());
  EXPECT_EQ(stored["isNoAllAD"], Json(true));
  EXPECT_EQ(stored["coin"], Json(0)) << "the coins wait for the transaction's write";
  EXPECT_EQ(stored["grantedTransactions"], Json::Array());
  EXPECT_FALSE(engine::Contains(Ledger(), R"("acknowledged":true)")) << "a grant not stored is not acknowledged";
  driver.reset();
  Kill();
  ASSERT_TRUE(boot());
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_EQ(Coins(), 0);
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  ASSERT_TRUE(
      RunUntil([] { return Get<OrderBook>().Waiting().empty() && !Get<IUsrDataModel>().GrantedTransactions.empty(); }));
  RunFor(0.5);
  EXPECT_EQ(Coins(), 2000);
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_TRUE(engine::Contains(Ledger(), R"("acknowledged":true)"));
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  RunFor(1);
  EXPECT_EQ(Coins(), 2000) << "paid once";
  EXPECT_EQ(Usr().ArrivedRewards.size(), 2u) << "and told once: the right and its coins";
}

// The older no-ads right, which nothing sells now but the store may still deliver, paid just before the game ended:
// the next start grants it in the menu and tells of it in the reward popup, as the bundles' rights are told, once.
TEST_F(PurchasesTest, TheOlderNoAdsRightPaidBeforeAKillIsToldOnceInTheMenu) {
  StoreSave(R"({"showGiftPop":true,"showGiftPower":1,"passBeginnerGuide":true,"passMusicStyleChoose":true,)"
            R"("lastPlayLevel":3})");
  Start();
  {
    CoinShop closedEarly(false);
    ASSERT_TRUE(closedEarly.checkout.Buy(ProductConfig::IdOf(ProductConfig::NoAd_Android)));
    Pay();
  }
  ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
  driver.reset();
  Kill();

  constexpr double kStep = 0.25;
  // Counts each time the reward popup comes up while the menu's popups are closed as a player would.
  int told = 0;
  const auto playMenu = [&](double seconds) {
    bool wasShown = false;
    for (double waited = 0; waited < seconds; waited += kStep) {
      RunFor(kStep);
      const bool showing = driver->IsVisible("RewardCellPop");
      if (showing && !wasShown) {
        ++told;
        driver->WaitReady("RewardCellPop/Close", 3);
        Picture("older_no_ads_arrived");
      }
      wasShown = showing;
      for (const char* close : {"NoticePop/CloseBtn", "RewardCellPop/Close"}) {
        if (!driver->IsVisible(close)) continue;
        driver->WaitReady(close, 3);
        driver->Tap(close);
      }
    }
  };
  const auto relaunchToMenu = [&] {
    Boot();
    driver.emplace(*host);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 60));
  };
  relaunchToMenu();
  playMenu(8);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(driver->IsVisible("NoAdPop")) << "the right is whole: nothing is left to upgrade";
  EXPECT_TRUE(Usr().IsNoAd);
  EXPECT_TRUE(Get<IDataModel>().IsNoAllAD());
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
  EXPECT_TRUE(Usr().ArrivedRewards.empty());

  Get<LoadSceneSignal>().Dispatch("MenuScene");
  playMenu(5);
  driver.reset();
  Kill();
  relaunchToMenu();
  playMenu(8);
  EXPECT_EQ(told, 1) << "told once, neither when the menu comes up again nor at the next start";
  EXPECT_EQ(Usr().GrantedTransactions.size(), 1u);
}

// A VIP subscription whose popup closed before the payment came is the store's to hold; the menu welcomes it where
// the build shows VIP, and only there.
TEST_F(PurchasesTest, AVipWhosePopupHasClosedIsWelcomedInTheMenuWhereTheBuildShowsIt) {
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden);
    ASSERT_TRUE(platform::WriteFile(profile.path / "flavor.json", fmt::format(R"({{"hideVip": {}}})", hidden)));
    Start();
    {
      CoinShop closedEarly(false);
      ASSERT_TRUE(closedEarly.checkout.Buy(ProductConfig::Vip));
      Pay();
    }
    ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().size() == 1; }));
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    ASSERT_TRUE(RunUntil([] { return Get<OrderBook>().Waiting().empty(); }));
    EXPECT_EQ(Json::Parse(StoredSave())["arrivedVip"], Json(!hidden));
    EXPECT_TRUE(Usr().ArrivedRewards.empty());
    driver.reset();
    Kill();
    std::filesystem::remove_all(profile.path);
    std::filesystem::create_directories(profile.path);
  }
}

TEST_F(PurchasesTest, VipCountsOnlyWhereTheBuildShowsIt) {
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden);
    ASSERT_TRUE(platform::WriteFile(profile.path / "flavor.json", fmt::format(R"({{"hideVip": {}}})", hidden)));
    Start();
    {
      Owner vipScreen;
      Checkout vip(vipScreen);
      vip.Open([](const PaidOrder& order) { return order.productId == ProductConfig::Vip; });
      ASSERT_TRUE(vip.Buy(ProductConfig::Vip));
      Pay();
      ASSERT_TRUE(RunUntil(
          [] { return Get<OrderBook>().Waiting().empty() && !Get<IUsrDataModel>().GrantedTransactions.empty(); }));
      EXPECT_EQ(Get<IIAPModel>().IsVip(), !hidden);
      RunFor(0.5);  // and acknowledged, so that the store won't deliver it again
    }
    Relaunch();
    EXPECT_EQ(Get<IIAPModel>().IsVip(), !hidden) << "the store still holds its receipt";
    driver.reset();
    Kill();
    std::filesystem::remove_all(profile.path);
    std::filesystem::create_directories(profile.path);
  }
}

// What arrived comes out of the save once, oldest first, and what a damaged save holds that the reward popup couldn't
// show is dropped: an unknown kind, an empty amount or id, a song the catalogue lacks.
TEST_F(PurchasesTest, WhatArrivedIsTakenOnceAndWhatCantBeShownIsDropped) {
  constexpr int kKnownSong = 3, kUnknownSong = 987654;
  Boot();
  driver.emplace(*host);
  ASSERT_TRUE(RunUntil([] { return Get<ILevelConfigModel>().Find(kKnownSong) != nullptr; }));
  ASSERT_FALSE(Get<ILevelConfigModel>().Find(kUnknownSong));
  Usr().ArrivedRewards = {{PassRewardType::Coin, 300, ""},
                          {PassRewardType::Level, kKnownSong, ""},
                          {PassRewardType::Level, kUnknownSong, ""},
                          {PassRewardType::Gift, 0, ""},
                          {PassRewardType::Null, 5, ""},
                          {PassRewardType::Diamond, 0, ""},
                          {PassRewardType::Others, 0, "NoAd"}};
  const RewardQueue shown = Get<ArrivedGoods>().TakeRewards();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].type, PassRewardType::Coin);
  EXPECT_EQ(shown[0].nums, 300);
  ASSERT_TRUE(shown[1].level);
  EXPECT_EQ(shown[1].level->level, kKnownSong);
  EXPECT_EQ(shown[2].type, PassRewardType::Others);
  EXPECT_EQ(shown[2].objName, "NoAd");
  EXPECT_EQ(Json::Parse(StoredSave())["arrivedRewards"], Json::Array()) << "taken out of the stored save too";
  EXPECT_TRUE(Get<ArrivedGoods>().TakeRewards().empty());
  EXPECT_FALSE(Get<ArrivedGoods>().TakeVip());
}

}  // namespace
}  // namespace marvolune
