#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "run/view/hud_panel.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;

// The offer to go on after a sting: by an ad, or free for a player who has bought that, against a countdown, with
// how far the run got and an offer to be rid of ads. A press leaves it up, so that a hint can show over it.
class RevivePanel : public binder::ObjectParts {
 public:
  explicit RevivePanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetActive(bool active);
  // The run's score, which the HUD no longer shows while the offer stands.
  void SetScore(std::string_view score);
  void ShowReviveButton(bool active);
  void ShowVipReviveButton(bool active);
  void SetCountdown(float remainReviveTime, float reviveTime);
  void SetProgress(int star, float progress);
  void ShowNoAdOffer(bool active);
  void ShowNoAdPrice(const std::string& price);
  void SetPurchased();

 private:
  ON_CLICK("ReviveButton", "VipFreeReviveButton") void Revive();
  ON_CLICK("NewPriceBtn") void BuyNoAds();

  GameView& _view;
  BIND_VIEW("ReviveButton") Ref<Object> _reviveBtn;
  BIND_VIEW("VipFreeReviveButton") Ref<Object> _vipFreeReviveButton;
  BIND_VIEW("CountDownText") Ref<Text> _reviveCountDownText;
  BIND_VIEW("ReviveScoreText") Ref<Text> _reviveScoreText;
  BIND_VIEW("CountDownCircle") Ref<Image> _reviveCountDownImage;
  BIND_VIEW("ReviveProgressSlider") Ref<Slider> _reviveProgressSlider;
  BIND_VIEW("ReviveProgressSlider/ProgressEffect") Ref<Object> _reviveProgressGlow;
  BIND_VIEW("NoAd") Ref<Object> _reviveNoADPanel;
  BIND_VIEW("NewPriceBtn") Ref<Object> _reviveNoAdPanelBtn;
  BIND_VIEW("NewPriceBtn/Text") Ref<Text> _reviveNoAdPriceText;
  BIND_VIEW("PurchasedBtn") Ref<Object> _reviveNoAdPurchasedBtn;
  StarMarkers _reviveStars;
};

Node ReviveTemplate();
// The offer to be rid of ads, on the revive panel and on the result's second step.
Node NoAdOfferTemplate();

}  // namespace marvolune
