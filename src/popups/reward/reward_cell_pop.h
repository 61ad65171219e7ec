#pragma once

#include <memory>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class RenderTexture;
class Text;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IGiftModel;
class IStoreModel;
class ThumbCacheModel;
struct PopSignal;

// Shows one reward that has been granted already, or the next of a queue of them: each page is a popup of its own,
// and every page but the last leads on to the next.
class RewardCellPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RewardCellPop;

  Signal<std::string> loadWeaponTextureSignal, loadHeadDecTextureSignal;

  BINDER_INJECT void Init() override;
  // Both give the picture that shows the item, which its preview is fitted to.
  Ref<Object> SetWeaponCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture);
  Ref<Object> SetHeadDecCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture);

  // The reward on this page.
  const RewardCellExtraDataModel& Shown() const { return *_dataModel; }

 private:
  void ChooseCell();
  Ref<Object> CellOf(PassRewardType type) const;
  void FillSong();
  void FillMemes();
  void FillItem();
  void ShowGiftArt(Theme theme);
  void OpenNext();
  void Update() override;

  BIND_VIEW("Close") Ref<Button> _close;
  BIND_VIEW("Close/Text") Ref<Text> _closeText;
  BIND_VIEW("CellPop") Ref<Object> _cells;

  // One cell a kind of reward, all but one hidden.
  BIND_VIEW("LevelCellPop") Ref<Object> _songCell;
  BIND_VIEW("LevelCellPop/SongImg") Ref<Image> _songImg;
  BIND_VIEW("LevelCellPop/SongName") Ref<Text> _songName;
  BIND_VIEW("LevelCellPop/Singer") Ref<Text> _singer;
  BIND_VIEW("LevelCellPop/Diffculty/Text") Ref<Text> _difficulty;

  // A weapon's cell and a hat's, which look alike.
  BIND_VIEWS("WeaponCellPop", "DecorationCellPop") std::vector<Ref<Object>> _pictureCells;
  BIND_VIEWS("WeaponCellPop/WeaponName", "DecorationCellPop/WeaponName") std::vector<Ref<Text>> _pictureNames;
  BIND_VIEWS("WeaponCellPop/WeaponRawImage", "DecorationCellPop/WeaponRawImage") std::vector<Ref<Image>> _pictures;

  BIND_VIEW("MemeCellPop") Ref<Object> _memeCell;
  BIND_VIEW("MemeCellPop/MemeGroup") Ref<Object> _memeGroup;
  BIND_VIEW("MemeCellPop/MemeGroup/MemeImage") Ref<Object> _memeSample;

  BIND_VIEW("ItemCellPop") Ref<Object> _itemCell;
  BIND_VIEW("ItemCellPop/DesText") Ref<Text> _itemText;
  BIND_VIEW("ItemCellPop/CoinImg") Ref<Object> _coinImg;
  // The sting props' piles, from the smallest.
  BIND_VIEWS("ItemCellPop/ScPropImg0", "ItemCellPop/ScPropImg1", "ItemCellPop/ScPropImg2", "ItemCellPop/ScPropImg3")
  std::vector<Ref<Object>> _propImgs;
  BIND_VIEW("ItemCellPop/PowerImg") Ref<Object> _powerImg;
  BIND_VIEW("ItemCellPop/BpImg") Ref<Object> _passImg;
  BIND_VIEW("ItemCellPop/GiftImg") Ref<Image> _giftImg;
  BIND_VIEW("ItemCellPop/GiftMark") Ref<Image> _giftMark;  // the pack's theme, beside its picture
  BIND_VIEW("ItemCellPop/DiamondImg") Ref<Object> _diamondImg;
  BIND_VIEW("ItemCellPop/NoAdImg") Ref<Object> _noAdImg;

  std::optional<RewardCellExtraDataModel> _dataModel;
  std::shared_ptr<RewardCellExtraDataModel::Queue> _queue;  // the pages still to come, shared with them
  Ref<Object> _cell;
};

class RewardCellPopMediator : public Mediator<RewardCellPopView> {
  void OnRegister() override;
  void RenderWeapon(const std::string& id);
  void RenderHeadDec(const std::string& id);

  Inject<IStoreModel> storeModel;
  Inject<IAssemblyModel> assemblyModel;
};

Node RewardCellPopTemplate();

}  // namespace marvolune
