/*
 * Hands over the rewards that the popup was opened with and shows them as cells, two to a row. The
 * mediator listens first and then calls the view's Init, which reads the reward list from the
 * popup's extra data and sends it back through AsyncLoadGameObjComplete. StartLoadCell grants each
 * reward and asks the view for a cell of the right kind. Those cell methods go through NextCell,
 * whose counter decides when a row starts and which half is filled. A scroll to the end follows
 * once the cells are in.
 */
#include "battlepass/page/bp_receive_reward_pop.h"

#include <fmt/format.h>

#include "app/rules/level_rules.h"
#include "app/state/bp_model.h"
#include "app/state/level_config_model.h"
#include "catalogue/records/level.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/thumb_cache_model.h"
#include "engine/core/format.h"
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

}  // namespace

// Sends the rewards out during the call itself, so whoever handles them has to be listening before
// Init runs.
void BpReceiveRewardPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  Listen(_close->onClick, [this] {
    Log("CLOSE");
    Close();
  });
  BpPassRewards* const* rewards = ExtraData(kPath);
  // The extra data is a pointer to a pointer, and either may be null. The popup then closes with
  // nothing granted.
  if (!rewards || !*rewards) return Close();
  AsyncLoadGameObjComplete.Dispatch(*rewards);
}

void BpReceiveRewardPopView::Close() { object.Destroy(); }

// Cells fill each row from one side to the other in the order they come, whichever row of the pass they are from.
Ref<Object> BpReceiveRewardPopView::NextCell(bool paid, const char* templatePath) {
  // modTwo counts cells, and its parity picks the half: cell 0 makes a row and takes paidSlot,
  // cell 1 takes freeSlot of that row, cell 2 makes the next. Five cells make three rows, the last
  // half empty.
  if (modTwo % 2 == 0) {
    _row = std::make_unique<BpRowParts>();
    _row->BindTo(Resources::Instantiate(PrefabsPaths::ContentCell, _content));
    _row->bar->SetActive(false);
    // Without the level's bar between them, the two halves take its room and stand side by side.
    for (const Ref<Object>& half : {_row->paidSlot, _row->freeSlot}) half->Rectangle().SetOffsets({0, 0}, {0, 0});
  }
  // The slot follows the cell's place and not its side, so a free reward may sit in paidSlot. The
  // name and the frame tell the side.
  const Ref<Object> cell = Resources::Instantiate(templatePath, modTwo % 2 == 0 ? _row->paidSlot : _row->freeSlot);
  cell->name = paid ? "QuarnPassCell" : "FreeCell";
  BpCellFrame frame;
  frame.BindTo(cell);
  frame.paidFrame->SetActive(paid);
  frame.freeFrame->SetActive(!paid);
  // Raised after both parity tests, which have to see the same number. StartJump reads it as the
  // total.
  ++modTwo;
  return cell;
}

// Any type but Coin shows the sting prop's icon; the mediator calls this for Coin and ScProp
// alone.
void BpReceiveRewardPopView::SetItemCell(bool paid, PassRewardType type, int amount) {
  BpItemCellParts cell;
  cell.BindTo(NextCell(paid, PrefabsPaths::ItemCell));
  (type == PassRewardType::Coin ? cell.coin : cell.stingProp)->SetActive(true);
  cell.amount->SetText(Times(amount));
}

void BpReceiveRewardPopView::SetLevelCell(bool paid, const Level& song) {
  BpSongCellParts cell;
  cell.BindTo(NextCell(paid, PrefabsPaths::LevelCell));
  cell.singer->SetText(song.artist);
  cell.title->SetText(song.title);
  cell.difficulty->SetText(Translate(ToDiffcultStr(song.difficulty)));
  cell.buttons->SetActive(false);  // the popup only shows what was won
  // The callback holds its own reference to the image, as the local cell parts are gone by the
  // time a late cover comes.
  const Ref<Image> image = cell.cover;
  Inject<ThumbCacheModel>()->LoadThumb(*this, song.level, [image](const SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
  });
}

Ref<Object> BpReceiveRewardPopView::SetWeaponCell(bool paid, const std::string& nameTerm,
                                                  std::shared_ptr<RenderTexture> picture) {
  BpWeaponCellParts cell;
  cell.BindTo(NextCell(paid, PrefabsPaths::WeaponCell));
  cell.picture->SetTexture(std::move(picture));
  cell.name->SetText(Translate(nameTerm));
  return cell.picture->object;
}

// With fewer than eight cells, which is up to four rows, the list stays where it is.
void BpReceiveRewardPopView::StartJump() {
  if (modTwo < kJumpFrom) return;
  // The cells were added just now, so the layout is brought up to date before the scroll range is
  // read.
  LayOutNow();
  _scroll->ScrollTo(_scroll->Range(), kJumpSeconds);
}

void BpReceiveRewardPopMediator::OnRegister() {
  // Has to come before Init, which dispatches this signal at once; the other way round the rewards
  // would be neither granted nor shown.
  Listen(view->AsyncLoadGameObjComplete, &BpReceiveRewardPopMediator::StartLoadCell);
  view->Init();
}

// Everything is granted at once, before any cell shows; a reward that can't be shown is granted all the same.
void BpReceiveRewardPopMediator::StartLoadCell(BpPassRewards* rewards) {
  for (const auto& [paid, reward] : *rewards) {
    // A row may lack a reward on one side; such an entry is passed over.
    if (!reward) continue;
    bpModel->RecvPassReward(reward->combinedId);
    // Songs, coins and props need a number, and without one they get no cell. A weapon is looked
    // up by the text itself.
    const std::optional<int> number = ParseInt(reward->value);
    switch (reward->passRewardType) {
      case PassRewardType::Level:
        // A song id that the configuration doesn't know gives null, and no cell is made.
        if (const LevelPtr song = number ? levelConfigModel->Find(*number) : nullptr) view->SetLevelCell(paid, *song);
        break;
      case PassRewardType::Coin:
      case PassRewardType::ScProp:
        if (number) view->SetItemCell(paid, reward->passRewardType, *number);
        break;
      case PassRewardType::Weapon: {
        const auto* weapon = storeModel->WeaponDic.Find(reward->value);
        const Ref<LoadMono> previews = LoadMono::Instance();
        if (!weapon) {
          LogError("qwv the pass's weapon {} has no preview", reward->value);
          break;
        }
        // The picture is made first and put in the cell, and FitTo then gets the object that shows
        // it, with the weapon's id.
        previews->FitTo((*weapon)->id,
                        view->SetWeaponCell(paid, (*weapon)->name, previews->GetGoAndTexture(**weapon)->Item3()));
        break;
      }
      default: break;
    }
  }
  // Waits for the whole loop, as the decision to scroll rests on the final number of cells.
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
