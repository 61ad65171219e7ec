#include "battlepass/page/bp_receive_reward_pop.h"

#include <fmt/format.h>

#include <charconv>

#include "app/rules/level_rules.h"
#include "app/state/bp_model.h"
#include "app/state/level_config_model.h"
#include "battlepass/page/bp_view.h"
#include "catalogue/records/level.h"
#include "data/loading/thumb_cache_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr int kJumpFrom = 8;  // cells, before the list scrolls down to show that there are more
constexpr float kJumpSeconds = 1;

std::optional<int> Number(const std::string& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return number;
}

void ShowChild(const Ref<Object>& parent, std::string_view name, bool on) {
  if (const Ref<Object> child = parent->FindBelow(name)) child->SetActive(on);
}

}  // namespace

void BpReceiveRewardPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  Listen(_close->onClick, [this] {
    Log("CLOSE");
    Close();
  });
  BpPassRewards* const* rewards = ExtraData(kPath);
  if (!rewards || !*rewards) return Close();
  AsyncLoadGameObjComplete.Dispatch(*rewards);
}

void BpReceiveRewardPopView::Close() { object.Destroy(); }

// Cells fill each row from one side to the other in the order they come, whichever row of the pass they are from.
Ref<Object> BpReceiveRewardPopView::NextCell(bool paid, const char* templatePath) {
  if (modTwo % 2 == 0) {
    _row = Resources::Instantiate("Prefabs/menu/ContentCell", _content);
    ShowChild(_row, "MidBar", false);
    JoinHalves(*_row);
  }
  const Ref<Object> slot = _row->FindBelow(modTwo % 2 == 0 ? "PaidSlot" : "FreeSlot");
  const Ref<Object> cell = Resources::Instantiate(templatePath, slot);
  cell->name = paid ? "QuarnPassCell" : "FreeCell";
  ShowChild(cell, "ConsumeOutLook", paid);
  ShowChild(cell, "FreeOutLook", !paid);
  ++modTwo;
  return cell;
}

void BpReceiveRewardPopView::SetItemCell(bool paid, PassRewardType type, int amount) {
  const Ref<Object> cell = NextCell(paid, "Prefabs/menu/ItemCell");
  ShowChild(cell, type == PassRewardType::Coin ? "CoinImg" : "ScPropImg", true);
  cell->GetBelow<Text>("Num")->SetText(Times(amount));
}

void BpReceiveRewardPopView::SetLevelCell(bool paid, const Level& song) {
  const Ref<Object> cell = NextCell(paid, "Prefabs/menu/LevelCell");
  cell->GetBelow<Text>("singer")->SetText(song.artist);
  cell->GetBelow<Text>("name")->SetText(song.title);
  cell->FindBelow("diffculty")->GetBelow<Text>("Text")->SetText(Translate(ToDiffcultStr(song.difficulty)));
  ShowChild(cell, "SongButtons", false);  // the popup only shows what was won
  const Ref<Image> image = cell->GetBelow<Image>("songImage");
  Inject<ThumbCacheModel>()->LoadThumb(*this, song.level, [image](const SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
  });
}

void BpReceiveRewardPopView::SetWeaponCell(bool paid, const std::string& nameTerm,
                                           std::shared_ptr<RenderTexture> picture) {
  const Ref<Object> cell = NextCell(paid, "Prefabs/menu/WeaponCell");
  cell->GetBelow<Image>("RawImage")->SetTexture(std::move(picture));
  cell->GetBelow<Text>("name")->SetText(Translate(nameTerm));
}

void BpReceiveRewardPopView::StartJump() {
  if (modTwo < kJumpFrom) return;
  LayOutNow();
  _scroll->ScrollTo(_scroll->Range(), kJumpSeconds);
}

void BpReceiveRewardPopMediator::OnRegister() {
  Listen(view->AsyncLoadGameObjComplete, &BpReceiveRewardPopMediator::StartLoadCell);
  view->Init();
}

// Everything is granted at once, before any cell shows; a reward that can't be shown is granted all the same.
void BpReceiveRewardPopMediator::StartLoadCell(BpPassRewards* rewards) {
  for (const auto& [paid, reward] : *rewards) {
    if (!reward) continue;
    bpModel->RecvPassReward(reward->combinedId);
    const std::optional<int> number = Number(reward->value);
    switch (reward->passRewardType) {
      case PassRewardType::Level:
        if (const LevelPtr song = number ? levelConfigModel->Find(*number) : nullptr) view->SetLevelCell(paid, *song);
        break;
      case PassRewardType::Coin:
      case PassRewardType::ScProp:
        if (number) view->SetItemCell(paid, reward->passRewardType, *number);
        break;
      case PassRewardType::Weapon: {
        const auto* weapon = storeModel->WeaponDic.Find(reward->value);
        const Ref<LoadMono> previews = LoadMono::Instance();
        if (!weapon || !previews) {
          LogError("qwv the pass's weapon {} has no preview", reward->value);
          break;
        }
        view->SetWeaponCell(paid, (*weapon)->name, previews->GetGoAndTexture(**weapon)->Item3());
        break;
      }
      default: break;
    }
  }
  view->StartJump();
}

Node BpReceiveRewardPopTemplate() {
  using namespace kit;
  return Popup("BpReceiveRewardPop", Term("bp/ReceiveTitle"),
               {Body("Note", Term("bp/ReceiveNote")), ScrollColumn("ScrollView", {}, 0).Height(560),
                RewardButton("Close", Term("bp/ReceiveCollect"))},
               {.closeName = ""})
      .With<BpReceiveRewardPopView>();
}

}  // namespace marvolune
