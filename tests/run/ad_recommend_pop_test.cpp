#include "run/ad_recommend_pop.h"

#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "level/game_state.h"
#include "level/run_level_resources_model.h"
#include "run/run_fixture.h"
#include "store/item_data.h"
#include "store/power_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr const char* kWeapon = "Frostbite";

// A result after which nothing is offered for an ad but a weapon that one ad unlocks.
class AdRecommendPopTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Get<IUsrDataModel>().PassBeginnerGuide = true;
    IConfigModel& config = Get<IConfigModel>();
    config.LevelPower = 5;
    config.DailyGameOverAdsDiamondLimit = 0;
    Get<IPowerModel>().SetCurPower(30);
    // A run that missed some: a full combo pays instead of any offer.
    Get<IRunLevelResourcesModel>().BeatModelsCount = 50;
    Get<IRunLevelResourcesModel>().JiucaiModelsCount = 10;
    auto weapon = std::make_shared<WeaponData>();
    weapon->id = kWeapon;
    weapon->path = std::string("Model/Weapon/") + kWeapon;
    weapon->name = std::string("WeaponName/") + kWeapon;
    weapon->unlock = Unlock::Ad;
    weapon->adTimes = 1;
    weapon->showViewPosition = {-0.25f, -0.45f, 2};
    weapon->showViewRotation = {0, 0, -30};
    IStoreModel& store = Get<IStoreModel>();
    store.Weapons.push_back(weapon);
    store.WeaponDic.Add(kWeapon, weapon);
    MakeParts();
  }

  // Brings the second step and its offer, and lets the weapon's picture load.
  Ref<AdRecommendView> OpenOffer() {
    SetState(GameState::Complete);
    parts->results.CompleteEnterStepTwo();
    RunFor(1);
    const Ref<AdRecommendView> offer = Object::GetInScene<AdRecommendView>();
    if (offer) offer->watchSignal.Dispatch();
    return offer;
  }

  Ref<Object> Part(const Ref<AdRecommendView>& offer, std::string_view name) { return offer->object.FindBelow(name); }
  static Vec2 AnchoredAt(const Ref<Object>& part) { return part->Rectangle().AnchoredPosition(); }
  static bool Shown(const Ref<Object>& part) { return part && part->ActiveInHierarchy(); }
};

TEST_F(AdRecommendPopTest, AWonWeaponIsTakenOutOnceAndEndsWornAtRest) {
  const Ref<AdRecommendView> offer = OpenOffer();
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->Offer()->recommendType, AdRecommendType::Weapon);
  const Ref<Object> hand = Part(offer, "WeaponHandImage"), burst = Part(offer, "TakeOutWeaponAnim"),
                    picture = Part(offer, "ShowImage"), grip = Part(offer, "BoomAnimPos");
  ASSERT_TRUE(hand && burst && picture && grip);
  const Vec2 rest = AnchoredAt(picture), handStart = AnchoredAt(Part(offer, "HandStartPos")),
             handEnd = AnchoredAt(Part(offer, "HandEndPos"));
  EXPECT_TRUE(Shown(picture));
  EXPECT_FALSE(Shown(hand));
  EXPECT_FALSE(Shown(burst));
  Picture("ad_offer_weapon");
  // Drawn for the pixels of its picture, not at the largest size that any preview is drawn.
  const TexturePtr drawn = picture->Get<Image>()->GetTexture();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Size(), LoadMono::TextureSizeFor(*picture));
  EXPECT_LT(drawn->Size().x, LoadMono::kShowSize.x);

  PayLastRewardAd();
  EXPECT_TRUE(Get<IStoreModel>().OwnedWeapon(kWeapon));  // worn before the take-out has begun
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, kWeapon);

  RunFor(0.05);  // the hand reaches in
  EXPECT_TRUE(Shown(hand));
  EXPECT_GT(AnchoredAt(hand).y, handStart.y);
  EXPECT_LT(AnchoredAt(hand).y, handEnd.y);
  EXPECT_FALSE(Shown(burst));

  RunFor(0.15);  // it has taken hold, and the spark flies at its fingertip
  EXPECT_EQ(AnchoredAt(hand), handEnd);
  EXPECT_TRUE(Shown(burst));
  EXPECT_LT(glm::distance(Vec2(burst->Position()), Vec2(grip->Position())), 1.0f);
  Picture("ad_offer_weapon_take_out");

  RunFor(0.3);  // the weapon is held out as the hand withdraws
  EXPECT_FALSE(Shown(burst));
  EXPECT_NE(AnchoredAt(picture), rest);
  EXPECT_TRUE(Shown(hand));

  RunFor(0.5);  // and it has dropped back into place
  EXPECT_FALSE(Shown(hand));
  EXPECT_FALSE(Shown(burst));
  EXPECT_EQ(AnchoredAt(picture), rest);
  EXPECT_TRUE(Shown(Part(offer, "rewardBtn")));
  Picture("ad_offer_weapon_won");

  // An ad service that reports the reward twice starts nothing again.
  PayLastRewardAd();
  for (int frame = 0; frame < 30; ++frame) {
    RunFor(1.0 / 60);
    ASSERT_FALSE(Shown(hand));
    ASSERT_EQ(AnchoredAt(picture), rest);
  }
}

TEST_F(AdRecommendPopTest, ClosingThePopupEndsTheTakeOutAndKeepsTheWeapon) {
  const Ref<AdRecommendView> offer = OpenOffer();
  ASSERT_TRUE(offer);
  PayLastRewardAd();
  RunFor(0.2);
  ASSERT_TRUE(Shown(Part(offer, "TakeOutWeaponAnim")));
  driver->Tap("rewardBtn");
  driver->WaitGone("AdRecommendPop");
  RunFor(1);
  EXPECT_TRUE(log.TakeExceptions().empty());
  EXPECT_FALSE(offer);
  EXPECT_TRUE(Get<IStoreModel>().OwnedWeapon(kWeapon));
  EXPECT_EQ(Get<IUsrDataModel>().CurrentWeapon, kWeapon);
}

}  // namespace
}  // namespace marvolune
