#pragma once

#include <memory>

#include "battlepass/page/bp_cells.h"
#include "binder/runtime/binder.h"
#include "data/config/data_assets.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class RenderTexture;
class ScrollView;
}  // namespace engine

namespace marvolune {

class IBpModel;
class ILevelConfigModel;
class IStoreModel;
struct Level;

// The rewards that a past season owed the player: granted as the popup opens, then shown two to a row.
class BpReceiveRewardPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::BpReceiveRewardPop;

  Signal<BpPassRewards*> AsyncLoadGameObjComplete;

  BINDER_INJECT void Init() override;
  void Close() override;

  void SetItemCell(bool paid, PassRewardType type, int amount);
  void SetLevelCell(bool paid, const Level& song);
  // Gives the picture that shows the weapon, which its preview is fitted to.
  Ref<Object> SetWeaponCell(bool paid, const std::string& nameTerm, std::shared_ptr<RenderTexture> picture);
  void StartJump();

 private:
  // The next cell, from the page's template at `templatePath`, with its frame shown for its side.
  Ref<Object> NextCell(bool paid, const char* templatePath);

  BIND_VIEW("Content") Ref<Object> _content;
  BIND_VIEW("ScrollView") Ref<ScrollView> _scroll;
  BIND_VIEW("Close") Ref<Button> _close;
  std::unique_ptr<BpRowParts> _row;  // the row being filled
  int modTwo = 0;                    // cells placed so far
};

class BpReceiveRewardPopMediator : public Mediator<BpReceiveRewardPopView> {
  void OnRegister() override;
  void StartLoadCell(BpPassRewards* rewards);

  Inject<IBpModel> bpModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IStoreModel> storeModel;
};

Node BpReceiveRewardPopTemplate();

}  // namespace marvolune
