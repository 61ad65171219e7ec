#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"
#include "equipment/emotes/emote_slots.h"
#include "equipment/gear/tab_content.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IUsrDataModel;
class MemePopView;
struct ShowMemeSignal;
struct SyncUsrDataSignal;

// Where the emote popup was opened from: its argument.
enum class OpenMemeFrom { Setting = 0, GameScene = 1 };

// One emote of the collection. An owned one is dragged onto a slot, and a long press keeps its picture in the
// player's pictures; a tap on one not owned says how it is won.
class MemeOwnedCell : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
 public:
  static constexpr float kLongPressSeconds = 0.5f;

  // Binds the cell's parts: it is a copy of the list's first cell, made as the page fills.
  BINDER_INJECT void BindParts();
  void SetData(const std::string& id, std::shared_ptr<Sprite> picture, MemePopView& page);
  void SetUnLock(bool owned);
  void SetSelected(bool selected);
  const std::string& Id() const { return _memeName; }
  bool IsUnlock() const { return _isUnlock; }

 private:
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { _isPointerDown = false; }
  bool WantsDrag(const PointerEvent&) override { return _isUnlock; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  std::string _memeName;
  std::shared_ptr<Sprite> _picture;
  Ref<MemePopView> _page;
  bool _isUnlock = false;
  bool _isPointerDown = false;
  bool _longPressTriggered = false;
  bool _dragging = false;
  double _timePressStarted = 0;

  BIND_VIEW("MemeImage") Ref<Image> _image;
  BIND_VIEW("Selected") Ref<Object> _selected;
};

// One of the three slots of the moments that wear an emote: the picture worn, or the mark of an empty slot.
class MemeSlot : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("OnEquip") Ref<Object> onEquip;
  BIND_VIEW("DisEquip") Ref<Object> disEquip;
  BIND_VIEW("OnEquip/meme") Ref<Image> image;
  std::string memeName;
};

// The emotes: the collection, and the three slots of the moments that wear one (the runner shown before the start,
// a level completed, a full combo). It is a page of the Gear screen and, with a close button, the popup that the
// settings and the ready screen open. A drop changes the player's choice at once; leaving the page saves it.
class MemePopView : public PopView, public ITabContent {
 public:
  static constexpr auto kPath = PrefabsPaths::MemePop;
  static constexpr const char* kSettingPictures = "Sprite/MemeSprite/MemeOnSetting/";

  BINDER_INJECT void Init() override;
  void Show() override;
  void Close() override;
  void TabShow() override;
  void TabClose() override;

  // The cells' owned marks and the count.
  void CheckUnlock();
  // The slots and the cells' marks, from the player's choice.
  void CheckEquip();
  void Reset();
  void OnShowUnowned(bool show);

  // From the cells.
  void Drop(const std::string& id, Vec2 screenPoint);
  void StartDrag(const std::shared_ptr<Sprite>& picture);
  void MoveDrag(Vec2 screenPoint);
  void EndDrag();
  void SavePicture(const std::string& id);
  void ShowUnlockTip(const std::string& id);

  Inject<IUsrDataModel> usrDataModel;
  Inject<IConfigModel> configModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<ShowMemeSignal> showMeme;

 private:
  void Fill(MemeSlot& slot, const std::string& id);
  void SaveEquip();
  void SaveData();
  void PlayTip(const Ref<Object>& tip);
  void CloseTip();
  int SlotAt(Vec2 screenPoint) const;

  std::array<MemeSlot, 3> _slots;  // start, complete, full combo, as the record keeps them
  std::vector<Ref<MemeOwnedCell>> _cells;
  std::map<std::string, std::shared_ptr<Sprite>> _spriteDic;
  EmoteSlots::Slots _opened;  // the choice as the page found it when it showed

  BIND_VIEWS("MemeEquip/StartSlot", "MemeEquip/CompleteSlot", "MemeEquip/FullComboSlot")
  std::vector<Ref<Object>> _slotObjects;
  BIND_VIEW("Emotes") Ref<ScrollView> _list;
  BIND_VIEW("Cells") Ref<Object> _scrollContent;
  BIND_VIEW("Cell") Ref<Object> _cellOri;
  BIND_VIEW("Num") Ref<Text> _emotesNum;
  BIND_VIEW("ShowUnownedToggle") Ref<Toggle> _showUnownedToggle;
  BIND_VIEW("OndragMeme") Ref<Image> _dragMeme;
  BIND_VIEW("TipAnim") Ref<Object> _tipAnim;
  BIND_VIEW("TipText") Ref<Text> _tipText;
  BIND_VIEW("SavePngAnim") Ref<Object> _savePngAnim;
  BIND_VIEW("SavePngFailedAnim") Ref<Object> _savePngFailedAnim;
  BIND_VIEW("ResetBtn") Ref<Button> _resetBtn;
  // The Gear page's emotes have no close button of their own.
  BIND_OPTIONAL_VIEW("CloseBtn") Ref<Button> _closeBtn;
};

class MemePopMediator : public Mediator<MemePopView> {
  void OnRegister() override { view->Init(); }
};

// The popup, and the Gear page's emotes.
Node MemePopTemplate();
Node MemePageTemplate();

}  // namespace marvolune
