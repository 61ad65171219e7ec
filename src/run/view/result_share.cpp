/*
 * Chooses the reward for sharing a result, advertises it on the share button and pays it once the
 * picture is kept. SetButtonState and SetShare both ask ChooseShareReward, so the offer and the
 * payout follow one rule. A press runs OnShareBtn, TakeScreenshotAndShare, SetShare and
 * ShareResult in that order, with isShareing set from the first to the last. Owns and WeeklyTaken
 * tell what has been claimed, and ShareResult asks them again before it pays.
 */
#include "run/view/result_share.h"

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/util/screen_picture.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/prefs_keys.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/run_level_resources_model.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"

namespace marvolune {
namespace {

namespace space = kit::space;

// From the right end of the song's panel. The edition badge stands with the difficulty, so the button moves only a
// little to balance it.
constexpr float kEditionButtonX = -space::kXs, kPlainButtonX = 0;
// Both the amount paid and the count SetButtonState writes on the button, so the two agree.
constexpr int kSharedPower = 50;
constexpr const char* kPowerItem = "christmas_2023_power";

constexpr const char* kShareMsg1 =
    "Check out my scores in this trending music game!🎵\nAddictive, exciting and challenging.🔥\nDownload now and play "
    "with me!\n👉Marvolune: Quiltrove👈\n#marvolune #marvolunequiltrove #musicgame #rhythmgame";
constexpr const char* kShareMsgFullCombol =
    "Roses are red, Violets are blue.🌹\nJust got a full-combo😎\nWhat about you?😏\nCheck it out in \"Marvolune: "
    "Quiltrove\"\n#marvolune #marvolunequiltrove #musicgame #rhythmgame #easypeasy";

bool Lists(const std::vector<int>& levels, int level) { return std::ranges::find(levels, level) != levels.end(); }
// InTime answers with a number, and 1 alone counts as open.
bool Open(const std::vector<int64_t>& window) { return TimeTool::InTime(window) == 1; }

// The reveal opens once its popup exists; the reward is paid either way.
void PopReward(const RewardCellExtraDataModel::Queue& rewards, Ref<Canvas> canvas) {
  Inject<IDataModel>()->PopRewardPop(rewards, std::move(canvas));
}

// The weekly claim is kept in the preferences, apart from the item ownership that Owns reads.
bool WeeklyTaken() { return PlayerPrefsTool::CheckIntKeyBool(PlayerPrefsKey::IsWeekShareReward_GameOver); }

}  // namespace

// The order of the checks is the priority: flower, devil decoration, the Christmas list, then the
// weekly diamonds. An item already owned is passed over, so a later one gets its turn. Besides its
// arguments the answer depends on the clock, so two calls can differ when a window opens or closes
// between them.
ShareReward ChooseShareReward(const Config& config, int level, const OwnsItem& owns) {
  using Kind = ShareReward::Kind;
  if (!config.OpenShareReward) return {};
  // Only the power carries an amount; the other items are paid by id and leave it at 0.
  auto item = [](PassRewardType type, const char* id, int amount = 0) {
    return ShareReward{Kind::Item, type, id, amount};
  };
  // This list names exceptions, while the lists below name the levels that qualify. Left empty, it
  // offers the flower on every level, whereas an empty list below offers its item on none.
  if (Open(config.ValentineFlowerShareRangeTime) && !Lists(config.ValentineFlowerShareLevelExcept, level) &&
      !owns(PassRewardType::Weapon, "ValentinesFlower"))
    return item(PassRewardType::Weapon, "ValentinesFlower");
  if (Open(config.DevilDecorationShareRangeTime) && Lists(config.DevilDecorationShareLevel, level) &&
      !owns(PassRewardType::Decoration, "DevilDec"))
    return item(PassRewardType::Decoration, "DevilDec");
  // Returned whether or not it was already claimed; callers ask WeeklyTaken themselves.
  const ShareReward weekly{Kind::WeeklyDiamonds, PassRewardType::Diamond, {}, config.GameOverShareReward};
  if (!Open(config.ChristmasShareRangeTime)) return weekly;
  // The rows refer to the config's own lists without copying them, which is enough because the
  // table doesn't outlive this call.
  const struct {
    const std::vector<int>& levels;
    PassRewardType type;
    const char* id;
    int amount;
  } christmas[] = {{config.ChristmasWeaponShareLevel, PassRewardType::Weapon, "xueren", 0},
                   {config.Christmas2023WeaponShareLevel, PassRewardType::Weapon, "turkeyFork", 0},
                   {config.ChristmasMemeShareLevel, PassRewardType::Meme, "meme_gg_christmas", 0},
                   {config.ChristmasPowerShareLevel, PassRewardType::Power, kPowerItem, kSharedPower}};
  // The first row that fits wins, so the order of the table matters. A level in both the first and
  // the last list gives "xueren" until it's owned, then 50 power, and once that is claimed the
  // weekly diamonds.
  for (const auto& season : christmas)
    if (Lists(season.levels, level) && !owns(season.type, season.id))
      return item(season.type, season.id, season.amount);
  return weekly;
}

ResultShare::ResultShare(GameView& view) : ObjectParts(view), _view(view) {}

void ResultShare::BindParts() { BINDER_PROLOGUE(); }

bool ResultShare::Owns(PassRewardType type, const std::string& id) const {
  // The power is an amount and not a possession, so a counter in the save stands for ownership:
  // one payout takes it from 0 to 1, and from then on it counts as owned.
  if (id == kPowerItem) return usrData->Christmas2023PowerGainTimes > 0;
  return dataModel->CheckOwned(type, id);
}

void ResultShare::SetButtonState(int edition) {
  RectTransform& button = _shareBtn->Rectangle();
  const bool hasEdition = edition != static_cast<int>(Edition::None);
  // Only x is set; y is read back so that the button keeps its height.
  button.SetAnchoredPosition({hasEdition ? kEditionButtonX : kPlainButtonX, button.AnchoredPosition().y});
  // The difficulty's sprite is borrowed only if the button has an image, the level has an edition
  // and that sprite exists; otherwise the face stays as it is.
  if (const Ref<Image> face = _shareBtn->Get<Image>(); face && hasEdition && _difficultImg->sprite) {
    face->sprite = _difficultImg->sprite;
  }
  // Both icons go off first, so each case below turns on only the one it needs.
  _shareDiamondIcon->SetActive(false);
  _sharePowerIcon->SetActive(false);
  const ShareReward reward = ChooseShareReward(
      *configModel, runModel->level, [this](PassRewardType type, const std::string& id) { return Owns(type, id); });
  switch (reward.kind) {
    case ShareReward::Kind::None: _shareTextBg->SetActive(false); break;
    case ShareReward::Kind::Item:
      // The power is shown as an icon with a count, as SetTextNameLoc has no name for its type.
      // Other items are shown by name.
      if (reward.type == PassRewardType::Power) {
        _shareTextBg->SetActive(true);
        _sharePowerIcon->SetActive(true);
        _shareNumText->SetText(Times(kSharedPower));
        _shareRewardText->SetActive(false);
      } else {
        _shareTextBg->SetActive(false);
        SetTextNameLoc(reward.type, reward.id);
        _shareRewardText->SetActive(!Owns(reward.type, reward.id));
      }
      break;
    case ShareReward::Kind::WeeklyDiamonds:
      // The choice ignores an earlier claim, so the badge is hidden here once the weekly diamonds
      // are taken.
      _shareTextBg->SetActive(!WeeklyTaken());
      _shareDiamondIcon->SetActive(true);
      _shareRewardText->SetActive(false);
      _shareNumText->SetText(Times(configModel->GameOverShareReward));
      break;
  }
}

// Builds the localisation term from the type's prefix and the item's id: a Weapon "xueren" becomes
// "WeaponName/xueren". A type without a prefix is logged and the previous term stays.
void ResultShare::SetTextNameLoc(PassRewardType type, const std::string& name) {
  const char* prefix = type == PassRewardType::Weapon       ? "WeaponName/"
                       : type == PassRewardType::Meme       ? "EmoteName/"
                       : type == PassRewardType::Decoration ? "DecorationName/"
                                                            : nullptr;
  if (!prefix) {
    LogError("A reward of this kind has no name to show");
    return;
  }
  _shareRewardName->SetTerm(prefix + name);
}

// Withdraws the offer after a payout without choosing the next one; that takes another
// SetButtonState.
void ResultShare::HideShareText() {
  _shareTextBg->SetActive(false);
  _shareRewardText->SetActive(false);
}

void ResultShare::OnShareBtn() {
  DebugMode::ShowConsole();
  // Presses during a share are dropped. Only ShareResult clears the flag, so every path from here
  // has to reach it or the button stays dead.
  if (isShareing) return;
  isShareing = true;
  shareText = levelResources->IsFullCombo ? kShareMsgFullCombol : kShareMsg1;
  StartRoutine(TakeScreenshotAndShare());
}

// The result is drawn first, so that the picture shows it.
Routine ResultShare::TakeScreenshotAndShare() {
  co_await EndOfFrame();
  const std::filesystem::path path = SharedPicturePath();
  // A failed write is logged but doesn't end the routine, because SetShare still has to run for
  // isShareing to be cleared.
  if (!KeepScreenPicture(path)) LogError("The shared picture couldn't be written to {}", path.string());
  SetShare(shareText, path);
}

// The picture in the player's folder stands for the share sheet: a picture that was kept counts as shared.
void ResultShare::SetShare(const std::string& content, const std::filesystem::path& filePath) {
  Log("share file {}", filePath.string());
  if (!configModel->OpenShareReward) _shareTextBg->SetActive(false);
  // The reward is fixed as the share is sent; a window that closes meanwhile still pays.
  const ShareReward reward = ChooseShareReward(
      *configModel, runModel->level, [this](PassRewardType type, const std::string& id) { return Owns(type, id); });
  std::error_code error;
  // With an error code passed in, exists returns false instead of throwing, so a path that can't
  // be queried counts as not kept.
  const bool kept = std::filesystem::exists(filePath, error);
  Log("Share result: {}, selected app: {} ({})", kept ? "Completed" : "Failed", "Pictures", content.size());
  ShareResult(kept, reward);
}

void ResultShare::ShareResult(bool completed, ShareReward reward) {
  // Cleared ahead of every return, so that a failed or unrewarded share can be tried again.
  isShareing = false;
  if (!completed || !configModel->OpenShareReward) return;
  using Queue = RewardCellExtraDataModel::Queue;
  const Ref<Canvas> canvas = _view.GetCanvas();
  switch (reward.kind) {
    case ShareReward::Kind::None: return;
    case ShareReward::Kind::WeeklyDiamonds:
      if (WeeklyTaken()) return;
      PlayerPrefsTool::SetIntKeyBool(PlayerPrefsKey::IsWeekShareReward_GameOver, true);
      dataModel->GetReward(PassRewardType::Diamond, reward.amount, true);
      PopReward(Queue{{PassRewardType::Diamond, reward.amount}}, canvas);
      HideShareText();
      // The total is read after GetReward, so this has to stay below the payout.
      _view.UpdateGameOverDiamond(usrData->Diamond);
      return;
    case ShareReward::Kind::Item:
      // SetShare's choice may rest on ownership that has changed since, so it's checked once more
      // before paying.
      if (Owns(reward.type, reward.id)) return;
      if (reward.type == PassRewardType::Power) {
        // This is what makes Owns true for the power; without it each share would pay again.
        ++usrData->Christmas2023PowerGainTimes;
        dataModel->GetReward(PassRewardType::Power, reward.amount, true);
        PopReward(Queue{{PassRewardType::Power, reward.amount}}, canvas);
      } else {
        dataModel->GetReward(reward.type, reward.id, true, true);
        // An emote goes to the popup as a list of ids, the other items as a type with one id.
        PopReward(reward.type == PassRewardType::Meme
                      ? Queue{RewardCellExtraDataModel(std::vector<std::string>{reward.id})}
                      : Queue{{reward.type, reward.id}},
                  canvas);
      }
      HideShareText();
      return;
  }
}

Node ShareButtonTemplate() {
  using namespace kit;
  Node count = On(surface::Flat(color::kNight.WithAlpha(0.8f), radius::kRound),
                  Row("ShareText",
                      {kit::Icon("DiamondIcon", marvolune::Icon::Diamond, size::kIconS),
                       kit::Icon("PowerIcon", marvolune::Icon::Energy, size::kIconS).Inactive(),
                       Label("NumText", Times(0), type::kTag.Tinted(color::kGold))},
                      {.gap = 2, .padding = Insets::Sides(space::kXs, 2)}));
  // Both hints use the same offset of -28 from the button's bottom edge, so they would overlap if
  // shown together.
  Node countHint = Node("ShareTextBg", {count}).Size(110, 36).Anchor(anchor::kBottom, {0, -28});
  // The name of the item, given as a term once it is known. It ends where the button ends, so that a long name
  // (Weihnachts-GG, Рождественский GG) stays on the screen beside a button at its edge.
  Node itemHint = Node("ShareDecTextBg",
                       {Label("DecName", {}, type::kTag.Tinted(color::kGold).Right()).With<LocalizedText>().Width(160)})
                      .Size(160, 36)
                      .Anchor(anchor::kBottomRight, {0, -28})
                      .Inactive();
  return Mirrored(
      IconButton("ShareBtn", marvolune::Icon::Share, Tone::Secondary, Scale::Small).Add({countHint, itemHint}));
}

}  // namespace marvolune
