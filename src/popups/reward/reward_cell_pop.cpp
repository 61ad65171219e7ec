/*
 * Shows a granted reward on a page of its own and, when it came in a queue, leads on to the next.
 * ChooseCell settles which reward the page is for, picks the cell for its type and fills it.
 * Songs, memes and plain items are filled by the view itself; weapons and decorations go out as a
 * signal, and the mediator answers with a rendered texture through SetWeaponCell or
 * SetHeadDecCell. The pages share one queue, and each takes its own reward off the front before
 * the next one opens. Nothing is granted or saved here.
 */
#include "popups/reward/reward_cell_pop.h"

#include <charconv>

#include "app/rules/level_rules.h"
#include "app/sound/audio_inject.h"
#include "app/state/gift_model.h"
#include "app/util/res_finder.h"
#include "app/util/ui_tool.h"
#include "catalogue/records/level.h"
#include "data/loading/thumb_cache_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "store/assembly_model.h"
#include "store/gifts/gift_art.h"
#include "store/reward_sounds.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr float kDiscTurnSeconds = 5;  // a whole turn of the song's disc
constexpr float kPictureSide = 360;
constexpr const char* kNextTerm = "RewardPop/Next";

// What each kind of reward sounds like as its page opens: a path below the game's sound folder.
const char* LandingSound(PassRewardType type) {
  switch (type) {
    case PassRewardType::Coin:
    case PassRewardType::Diamond: return "Audio/sound/sfx_coin_explode.mp3";
    case PassRewardType::Power: return "Audio/sound/sfx_energy_explode.mp3";
    case PassRewardType::ScProp: return "Audio/sound/sfx_propsget.mp3";
    case PassRewardType::Weapon:
    case PassRewardType::Decoration:
    case PassRewardType::Meme: return "Audio/sound/sfx_weapon.mp3";
    // Level, Gift, BpSeasion and Others land here, as does a new type until it gets a case.
    default: return "Audio/sound/sfx_unlock.mp3";
  }
}

// The sting-prop picture grows with the amount.
int PropPicture(int count) { return count < 10 ? 0 : count < 40 ? 1 : count < 100 ? 2 : 3; }

constexpr float kGiftMarkSide = 72;

}  // namespace

void RewardCellPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  ChooseCell();
  // On a page with more to come, ChooseCell has already hooked OpenNext to this same click, so one
  // press both opens the next page and closes this one.
  Listen(_close->onClick, [this] { Close(); });
}

void RewardCellPopView::ChooseCell() {
  const auto* argument = ExtraData(kPath);
  // Without an argument _dataModel stays empty and no cell is chosen, but Init still hooks up the
  // close button.
  if (!argument) return;
  _dataModel = *argument;
  for (const Ref<Object>& cell : _cells->Children()) cell->SetActive(false);
  if (argument->rewardQueue && !argument->rewardQueue->empty()) {
    _queue = argument->rewardQueue;
    // The front is copied before it is popped, since popping destroys it. The queue is shared, so
    // this run uses up one reward for good: a second run on the same page would skip one.
    _dataModel = _queue->front();
    _queue->pop_front();
    // Tested after the pop, so it asks whether others remain. With three rewards the first two
    // pages get the next button, and the third finds the queue empty and keeps the text it was
    // built with.
    if (!_queue->empty()) {
      _closeText->SetText(Translate(kNextTerm));
      Listen(_close->onClick, &RewardCellPopView::OpenNext);
    }
  }
  _cell = CellOf(_dataModel->type);
  // This return comes after the button was set up, so a type without a cell doesn't cut the queue
  // short.
  if (!_cell) {
    Log("qwv no cell for reward {}", static_cast<int>(_dataModel->type));
    return;
  }
  switch (_dataModel->type) {
    case PassRewardType::Level: FillSong(); break;
    // The answer comes back through SetWeaponCell, which reads _dataModel to choose its cell, so
    // _dataModel must be settled before this is dispatched.
    case PassRewardType::Weapon: loadWeaponTextureSignal.Dispatch(_dataModel->objName); break;
    case PassRewardType::Meme: FillMemes(); break;
    case PassRewardType::Decoration: loadHeadDecTextureSignal.Dispatch(_dataModel->objName); break;
    // The types that reach this are those that CellOf gives _itemCell. A type added there needs a
    // case in FillItem too, or its page opens without an icon.
    default: FillItem(); break;
  }
  _cell->SetActive(true);
  PlaySoundOnce(*this, LandingSound(_dataModel->type));
}

Ref<Object> RewardCellPopView::CellOf(PassRewardType type) const {
  switch (type) {
    case PassRewardType::Level: return _songCell;
    // Index 0 is the weapon and 1 the decoration, in the order of the BIND_VIEWS lists;
    // SetWeaponCell counts the same way.
    case PassRewardType::Weapon: return _pictureCells[0];
    case PassRewardType::Decoration: return _pictureCells[1];
    case PassRewardType::Meme: return _memeCell;
    case PassRewardType::Coin:
    case PassRewardType::ScProp:
    case PassRewardType::Power:
    case PassRewardType::BpSeasion:
    case PassRewardType::Gift:
    case PassRewardType::Diamond:
    case PassRewardType::Others: return _itemCell;
    default: return nullptr;  // nothing to show, but the page still closes and leads on
  }
}

void RewardCellPopView::OpenNext() {
  // Passes on the queue itself rather than a reward, and the new page takes its own from the
  // front. It is hooked up just when the queue still holds something.
  Inject<PopSignal>()->Open(kPath, CanvasAbove(object), RewardCellExtraDataModel(_queue), PopCaching::DontCache);
}

void RewardCellPopView::FillSong() {
  const std::shared_ptr<Level>& level = _dataModel->level;
  // Without a level the cell still opens, with the words and the picture it was built with.
  if (!level) return;
  _songName->SetText(level->title);
  // A title wider than its mask scrolls through it.
  LayOutNow();
  UiTool::MoveTextIfTooWide(*_songName);
  _singer->SetText(level->artist);
  _difficulty->SetText(Translate(ToDiffcultStr(level->difficulty)));
  // The cover arrives later; one that arrives after the page has closed goes nowhere.
  const Ref<Image> image = _songImg;
  // The callback holds its own reference to the image and not this page, so it touches no member
  // of a page that has gone. A null sprite leaves the picture as it was.
  Inject<ThumbCacheModel>()->LoadThumb(*this, level->level, [image](const SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
  });
}

void RewardCellPopView::Update() {
  if (!_songImg->object.ActiveInHierarchy()) return;
  // The angle comes from the clock and not from a running sum, so uneven frames don't change the
  // speed. A turn takes 5 seconds, which is 72 degrees a second: at 2 seconds the disc stands at
  // -144.
  const float turn = -360.0f / kDiscTurnSeconds * static_cast<float>(Time::Now());
  _songImg->object.SetLocalRotation(Euler({0, 0, turn}));
}

void RewardCellPopView::FillMemes() {
  for (const std::string& meme : _dataModel->memeList) {
    Log("memeName {}", meme);
    // The sample stays hidden and serves as the pattern. A copy starts out inactive like it, so
    // each has to be switched on.
    const Ref<Object> copy = _memeSample->Clone(_memeGroup);
    copy->SetActive(true);
    if (const auto image = copy->Get<Image>()) {
      image->sprite = Resources::Load<Sprite>("Sprite/MemeSprite/MemeOnSetting/" + meme);
    }
  }
}

void RewardCellPopView::FillItem() {
  const auto show = [](const Ref<Object>& icon) { icon->SetActive(true); };
  const auto write = [this](const std::string& words) { _itemText->SetText(words); };
  const RewardCellExtraDataModel& reward = *_dataModel;
  // The icons are all built inactive and a page shows one reward, so a case switches on its own
  // icon and has none to hide.
  switch (reward.type) {
    case PassRewardType::Coin: show(_coinImg), write(Grouped(reward.nums)); break;
    // The amount picks the pile: 9 gives index 0, 10 gives 1, 40 gives 2, and 100 or more gives 3,
    // the last of the four bound pictures.
    case PassRewardType::ScProp: show(_propImgs[PropPicture(reward.nums)]), write(Grouped(reward.nums)); break;
    case PassRewardType::Power: show(_powerImg), write(Grouped(reward.nums)); break;
    case PassRewardType::Diamond: show(_diamondImg), write(Grouped(reward.nums)); break;
    case PassRewardType::BpSeasion: show(_passImg), write(Translate("bp/season") + reward.objName); break;
    case PassRewardType::Gift: {
      // Shown before the lookup, so an offer that isn't found still has a picture, above the words
      // that the template put there.
      show(&_giftImg->object);
      int id = -1;
      // from_chars leaves id alone when the name doesn't start with a number, so "abc" looks up
      // -1, while "12" looks up 12.
      std::from_chars(reward.objName.data(), reward.objName.data() + reward.objName.size(), id);
      if (const GiftPtr* offer = Inject<IGiftModel>()->FullGiftDic.Find(id)) {
        ShowGiftArt((*offer)->theme);
        write(Translate((*offer)->name));
      }
      break;
    }
    case PassRewardType::Others:
      if (reward.objName == "NoAd") {
        show(_noAdImg), write(Translate("NoAdPop/NoAdPop_title"));
      } else {
        // Any other reward of this kind is pictured as a pack of the general offers.
        show(&_giftImg->object), write(reward.objName);
        ShowGiftArt(Theme::Weapon);
      }
      break;
    default: break;
  }
}

// A pack takes its theme's gift picture, and is shown in its theme's light with the theme's mark beside it, as its card
// in the store is. An offer's theme comes from the configuration, and one without art of its own has no card to
// match: it keeps the picture plain.
void RewardCellPopView::ShowGiftArt(Theme theme) {
  _giftImg->sprite = ResFinder::spriteUsing()->GiftSprites.GetSprite(theme);
  // The sprite is set before this test, so a theme without art still gets its picture. ArtOf is
  // asked only after it, and the mark stays hidden as it was built.
  if (!GiftPaths::HasArt(theme)) return;
  const GiftArt art = ArtOf(theme);
  _giftImg->color = art.light;
  _giftMark->sprite = kit::IconSprite(art.mark);
  _giftMark->color = art.light;
  _giftMark->object.SetActive(true);
}

// A weapon's page and a hat's.
Ref<Object> RewardCellPopView::SetWeaponCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture) {
  if (!_dataModel) return nullptr;
  const int which = _dataModel->type == PassRewardType::Decoration ? 1 : 0;
  _pictureNames[which]->SetText(Translate(nameTerm));
  _pictures[which]->SetTexture(std::move(texture));
  // The picture is built inactive and appears with its texture, so no blank square shows before
  // that or when the id is unknown.
  _pictures[which]->object.SetActive(true);
  return _pictures[which]->object;
}

Ref<Object> RewardCellPopView::SetHeadDecCell(const std::string& nameTerm, std::shared_ptr<RenderTexture> texture) {
  Log("qwv  {}", nameTerm);
  // The shared method goes by the type in _dataModel, which is Decoration by the time this is
  // called, and so writes to the second cell.
  return SetWeaponCell(nameTerm, std::move(texture));
}

void RewardCellPopMediator::OnRegister() {
  // The listeners and the speaker must be in place before Init, because ChooseCell runs inside it,
  // sends the load signals and plays the landing sound.
  Listen(view->loadWeaponTextureSignal, &RewardCellPopMediator::RenderWeapon);
  Listen(view->loadHeadDecTextureSignal, &RewardCellPopMediator::RenderHeadDec);
  EffectsSpeaker(object);  // the page's own, so that its sound is heard over whatever plays behind it
  view->Init();
}

void RewardCellPopMediator::RenderWeapon(const std::string& id) {
  const auto* weapon = storeModel->WeaponDic.Find(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  if (!weapon) return LogError("qwv no weapon to show: {}", id);
  // Read from the inside out: the preview gives its texture, the view puts it on the page and
  // returns the picture, and the preview is then fitted to that picture.
  previews->FitTo((*weapon)->id, view->SetWeaponCell((*weapon)->name, previews->GetGoAndTexture(**weapon)->Item3()));
}

void RewardCellPopMediator::RenderHeadDec(const std::string& id) {
  const auto* decoration = assemblyModel->DecorationDic.Find(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  if (!decoration) return LogError("qwv no decoration to show: {}", id);
  previews->FitTo((*decoration)->id,
                  view->SetHeadDecCell((*decoration)->name, previews->GetGoAndTexture(**decoration)->Item3()));
}

Node RewardCellPopTemplate() {
  using namespace kit;
  const auto item = [](const std::string& name, marvolune::Icon icon, float side = size::kIconXl) {
    return kit::Icon(name, icon, side).Inactive();
  };
  // The names here are the ones the BIND_VIEW paths look for, so renaming a node means changing
  // the header as well.
  Node song = Column("LevelCellPop",
                     {Node("Disc", {Floating(Thumbnail("SongImg", 300)).Anchor({0.5f, 0.5f})}).Size(300, 300),
                      Node("NameMask", {Label("SongName", kit::Words::Name(), type::kHeading).Stretch()}).Size(560, 48),
                      Label("Singer", kit::Words::Name(), type::kNote).Width(560),
                      // In a row of its own, the tag keeps to the width of its word.
                      Row({kit::Tag("Diffculty", {}, color::kViolet)})});
  auto itemCell = [](const std::string& name) {
    return Column(name, {Picture("WeaponRawImage").Size(kPictureSide, kPictureSide).Inactive(),
                         Label("WeaponName", {}, type::kHeading).Width(560)});
  };
  Node memes =
      Column("MemeCellPop", {Row("MemeGroup", {Picture("MemeImage").Size(160, 160).Inactive()}, {.gap = space::kS})});
  // The four prop icons grow from 120 to 180 with their index, which gives PropPicture's steps
  // their visible difference.
  Node items = Column(
      "ItemCellPop",
      {Node("Icons",
            {Floating(Rays("Rays", 420)).Anchor({0.5f, 0.5f}),
             Floating(
                 Node("Pictures",
                      {item("CoinImg", marvolune::Icon::Coin), item("ScPropImg0", marvolune::Icon::StingProp, 120),
                       item("ScPropImg1", marvolune::Icon::StingProp, 140),
                       item("ScPropImg2", marvolune::Icon::StingProp, 160),
                       item("ScPropImg3", marvolune::Icon::StingProp, 180), item("PowerImg", marvolune::Icon::Energy),
                       item("BpImg", marvolune::Icon::Ticket), item("GiftImg", marvolune::Icon::Gift),
                       item("DiamondImg", marvolune::Icon::Diamond), item("NoAdImg", marvolune::Icon::NoAds)}))
                 .Anchor({0.5f, 0.5f})
                 .Size(180, 180),
             Floating(kit::Icon("GiftMark", marvolune::Icon::Sparkle, kGiftMarkSide)).Anchor({0.76f, 0.8f}).Inactive()})
           .Size(420, 300),
       Label("DesText", Term("RewardPop/Gift"), type::kTitle.Tinted(color::kGold).Wrapped()).Width(560)});
  // ChooseCell hides every direct child of this node and then shows one, so a child that isn't a
  // cell would vanish with them.
  Node cells = Node("CellPop", {song, itemCell("WeaponCellPop"), itemCell("DecorationCellPop"), memes, items})
                   .With<VerticalLayout>();
  return Popup("RewardCellPop", Term("RewardPop/Title"),
               {cells, RewardButton("Close", Term("RewardPop/Collect"), {.scale = Scale::Large})}, {.closeName = ""})
      .With<RewardCellPopView>();
}

}  // namespace marvolune
