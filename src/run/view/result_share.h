#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/util/screen_picture.h"
#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/pass_reward_type.h"
#include "engine/inject/inject.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class LocalizedText;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;
class IConfigModel;
class IDataModel;
class IRunLevelResourcesModel;
class IRunModel;
class IUsrDataModel;
struct Config;

// What sharing a result would bring: nothing, this week's diamonds, or a seasonal item once.
struct ShareReward {
  enum class Kind { None, WeeklyDiamonds, Item };
  Kind kind = Kind::None;
  PassRewardType type = PassRewardType::Null;
  std::string id;  // of the item
  int amount = 0;  // of diamonds or energy
};
using OwnsItem = std::function<bool(PassRewardType type, const std::string& id)>;
// The first that applies of the seasonal items and then the weekly diamonds, for the song just played.
ShareReward ChooseShareReward(const Config& config, int level, const OwnsItem& owns);

// The share button of the result's first step. A share takes a picture of the result and keeps it in the player's
// pictures, and pays the reward that the button promises.
class ResultShare : public binder::ObjectParts {
 public:
  static constexpr const char* kFileName = kSharedPictureName;

  explicit ResultShare(GameView& view);
  BINDER_INJECT void BindParts() override;

  // Places the button for the song's edition, and shows what a share would bring.
  void SetButtonState(int edition);
  void HideShareText();

  bool isShareing = false;
  std::string shareText = "Hello Marvolune! ";

 private:
  ON_CLICK("ShareBtn") void OnShareBtn();
  Routine TakeScreenshotAndShare();
  void SetShare(const std::string& content, const std::filesystem::path& filePath);
  void ShareResult(bool completed, ShareReward reward);
  void SetTextNameLoc(PassRewardType type, const std::string& name);
  bool Owns(PassRewardType type, const std::string& id) const;

  GameView& _view;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrData;
  Inject<IRunModel> runModel;
  Inject<IRunLevelResourcesModel> levelResources;

  BIND_VIEW("ShareBtn") Ref<Object> _shareBtn;
  BIND_VIEW("ShareTextBg") Ref<Object> _shareTextBg;
  BIND_VIEW("ShareDecTextBg") Ref<Object> _shareRewardText;
  BIND_VIEW("ShareDecTextBg/DecName") Ref<LocalizedText> _shareRewardName;
  BIND_VIEW("StepOneDiffucultImg") Ref<Image> _difficultImg;
  BIND_VIEW("ShareTextBg/ShareText/NumText") Ref<Text> _shareNumText;
  BIND_VIEW("ShareTextBg/ShareText/DiamondIcon") Ref<Object> _shareDiamondIcon;
  BIND_VIEW("ShareTextBg/ShareText/PowerIcon") Ref<Object> _sharePowerIcon;
};

// The share button, with its hints.
Node ShareButtonTemplate();

}  // namespace marvolune
