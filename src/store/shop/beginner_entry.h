#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/view.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"
#include "services/purchases/checkout.h"
#include "store/beginner_pack.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class ArrivedGoods;
class IConfigModel;
class IDataModel;
class IIAPModel;
class IRunModel;
class IUsrDataModel;
struct GoodsArrivedSignal;
struct PopSignal;

// One of the entry's song slots, a copy of the first made as the deluxe tier's count is known: the cover of the song
// picked for it.
class BeginnerEntrySlot : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Cover") Ref<Image> cover;
};

// The store's door to the beginner pack, in the menu while the offer lasts: the time left, the deluxe tier's picks
// and, once they are complete, its price. It also gives a beginner pack that was paid after its popup closed.
class BeginnerEntryView : public View {
 public:
  Signal<> openSignal, shownSignal;

  BINDER_INJECT void Init();
  void ShowEntry(bool shown);
  void SetTimeLeft(int64_t seconds);
  void MakeSlots(int count);
  void SetSlotCover(int index, const std::shared_ptr<Sprite>& cover);
  void SetButtonText(const std::string& text);

 private:
  void OnEnable() override { shownSignal.Dispatch(); }
  ON_CLICK("BuyBtn") void OnBuy() { openSignal.Dispatch(); }

  BIND_VIEW("TimeText") Ref<Text> _timeText;
  BIND_VIEW("MusicSelect") Ref<Object> _slots;
  BIND_VIEW("MusicSelect/MusicCell") Ref<Object> _firstSlot;
  std::deque<BeginnerEntrySlot> _slotParts;  // an owner stays where it was made
  BIND_VIEW("Price") Ref<Text> _buttonText;
  bool _slotsMade = false;
};

class BeginnerEntryMediator : public Mediator<BeginnerEntryView> {
  void OnRegister() override;
  void OnRemove() override;
  void Refresh();
  void ResetBeginnerUi();
  void Open();
  bool Grant(const PaidOrder& order);
  Ref<Canvas> PopCanvas() const;

  // Open in the menu, where a beginner pack whose popup has closed is given.
  Checkout _checkout{*this};

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<CloseBgnChooseSignal> closeChoose;
  Inject<PurchaseBeginnerSuccessSignal> purchaseSuccess;
  Inject<PopSignal> popSignal;
  Inject<ArrivedGoods> arrivedGoods;
  Inject<GoodsArrivedSignal> goodsArrived;
};

// The section: its title and the card.
Node BeginnerEntryTemplate();

}  // namespace marvolune
