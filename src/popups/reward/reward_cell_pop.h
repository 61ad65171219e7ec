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
  void SetWeaponCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture);
  void SetHeadDecCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture);

  // The reward on this page.
  const RewardCellExtraDataModel& Shown() const { return *_dataModel; }

 private:
  void ChooseCell();
  void FillSong();
  void FillMemes();
  void FillItem();
  void OpenNext();
  void Update() override;

  BIND_VIEW("Close") Ref<Button> _close;
  BIND_VIEW("SongImg") Ref<Image> _songImg;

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
