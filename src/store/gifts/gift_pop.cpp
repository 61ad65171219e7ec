#include "store/gifts/gift_pop.h"

#include <fmt/format.h>

#include "app/clock/time_tool.h"
#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/util/color_tool.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "equipment/preview/stage_fit.h"
#include "services/purchases/iap_model.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr const char* kTickSound = "Audio/sound/sfx_coin_receive.mp3";
// The popup's own preview cameras stand far from the scene and from each other, one for each kind of item.
constexpr std::array<const char*, 3> kPreviewNames{"GiftWeaponCamera", "GiftWeaponCamera2", "GiftDecorationCamera"};
constexpr std::array<Vec3, 3> kPreviewPlaces{Vec3{1000, -2000, 1000}, Vec3{1000, -2500, 1000}, Vec3{1000, -5000, 1000}};

}  // namespace

void GiftPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  for (size_t i = 0; i < _cds.size(); ++i) _discs.at(i).BindTo(_cds[i]);
  // Every theme's popup reads the same record; the path only names its type.
  if (const GiftExtraData* extra = ExtraData(GiftPaths::GetPopPath(Theme::Weapon))) {
    thisGift = extra->Thisgift;
    ifFinshBuy = extra->ifFinshBuy;
  }
  if (!thisGift) return;
  // The title, the items' names and the coins follow the language that the player chooses while the popup shows.
  _giftName->object.GetOrAdd<LocalizedText>()->SetTerm(thisGift->name);
  const size_t songs = thisGift->level.size();
  for (size_t i = 0; i < _cds.size(); ++i) {
    _cds[i]->SetActive(i < songs);
    if (_discs[i].play) Listen(_discs[i].play->onClick, [this, i] { summerPlaySong.Dispatch(static_cast<int>(i)); });
  }
  if (_music) {
    if (const Ref<Button> music = _music->Get<Button>()) Listen(music->onClick, [this] { playSoundSignal.Dispatch(); });
  }
  _clock->SetActive(false);
  UpdateSellNum(std::nullopt, 0);
  _christmasSell->SetActive(false);
  _showWeapon2->object.SetActive(false);
  _showDecoration->object.SetActive(false);
  const auto localized = [](const Ref<Text>& words) { return words->object.GetOrAdd<LocalizedText>(); };
  localized(_weaponWords)->SetTerm(thisGift->weapon.empty() ? "" : "WeaponName/" + thisGift->weapon);
  _decorationLine->SetActive(!thisGift->decoration.empty());
  if (!thisGift->decoration.empty()) localized(_decorationWords)->SetTerm("DecorationName/" + thisGift->decoration);
  // One song or several: the words follow the pack's count, in the form the language gives it (Arabic's two songs).
  if (songs == 1) {
    localized(_songWords)->SetTerm("GiftPop/Song");
  } else {
    localized(_songWords)->SetTerm("GiftPop/Songs", static_cast<int64_t>(songs));
  }
  // A currency's line shows only when the pack brings some, as the amount and its word in the player's language.
  const auto amountLine = [&localized](const Ref<Object>& line, const Ref<Text>& text, int amount, std::string term) {
    line->SetActive(amount != 0);
    if (amount == 0) return;
    const Ref<LocalizedText> words = localized(text);
    words->onLocalize = [amount, term = std::move(term)](Text& shown) {
      shown.SetText(fmt::format("{} {}", Grouped(amount), Translate(term)));
    };
    words->onLocalize(*text);
  };
  amountLine(_coinLine, _coinWords, thisGift->coins, "GiftPop/Coins");
  amountLine(_diamondLine, _diamondWords, thisGift->diamonds, "GiftPop/Diamonds");
  _checks.clear();
  const std::pair<Ref<Object>, Ref<Object>> lines[] = {
      {_weaponLine, _lineChecks[0]}, {_decorationLine, _lineChecks[1]}, {_songLine, _lineChecks[2]},
      {_coinLine, _lineChecks[3]},   {_diamondLine, _lineChecks[4]},    {_sceneItem, _sceneItemCheck}};
  for (const auto& [line, check] : lines) {
    if (!line) continue;
    check->SetActive(false);
    if (line->ActiveSelf()) _checks.push_back(check);
  }
}

void GiftDisc::BindParts() { BINDER_PROLOGUE(); }

void GiftPopView::Close() {
  closeGiftPopSignal.Dispatch();
  object.SetActive(false);
  object.Destroy();
}

void GiftPopView::InitSongname(const std::string& title, const std::string& artist, int index) {
  if (index < 0 || index >= static_cast<int>(_cds.size())) return;
  _songNames[index]->SetText(fmt::format("{}  -{}", title, artist));
}

void GiftPopView::SetThumb(const SpritePtr& sprite, int level) {
  for (size_t i = 0; i < _cds.size() && i < thisGift->level.size(); ++i) {
    if (thisGift->level[i] == level) _covers[i]->sprite = sprite;
  }
}

void GiftPopView::UpdateSellPrice(const std::string& text) { _price->SetText(text); }

void GiftPopView::UpdateSellNum(const std::optional<std::string>& oldPrice, int rate) {
  _oldPrice->object.SetActive(oldPrice.has_value());
  _sellRate->SetActive(oldPrice.has_value());
  if (!oldPrice) return;
  _oldPrice->SetText(*oldPrice);
  _sellRateText->SetText(Percent(-rate));
}

void GiftPopView::SetChrismasSellLogo() { _christmasSell->SetActive(true); }

void GiftPopView::UpdateClockTime(int64_t seconds) {
  _clock->SetActive(true);
  _clockText->SetText(GiftSale::PopTime(seconds));
}

namespace {

// The second weapon and the decoration show once their pictures come; the main weapon's stays as the popup set it.
void ShowPreview(Image& picture, TexturePtr texture, bool reveal) {
  if (reveal) picture.object.SetActive(true);
  picture.SetTexture(std::move(texture));
  picture.color = kWhite;
}

}  // namespace

void GiftPopView::UpdateWeaponImage(TexturePtr texture) { ShowPreview(*_showWeapon, std::move(texture), false); }
void GiftPopView::UpdateWeaponImage2(TexturePtr texture) { ShowPreview(*_showWeapon2, std::move(texture), true); }
void GiftPopView::UpdateDecorationImage(TexturePtr texture) { ShowPreview(*_showDecoration, std::move(texture), true); }

const Object& GiftPopView::PreviewPicture(size_t slot) const {
  const std::array<const Ref<Image>*, 3> pictures{&_showWeapon, &_showWeapon2, &_showDecoration};
  return (*pictures.at(slot))->object;
}

bool GiftPopView::ChangeSoundButtonView() {
  if (!_music) return false;
  const bool offersPlay = !_musicPlay->ActiveSelf();
  _musicPlay->SetActive(offersPlay);
  _musicPause->SetActive(!offersPlay);
  return offersPlay;
}

void GiftPopView::ChangeSummerSongView(const std::array<bool, kCDs>& spinning) {
  for (size_t i = 0; i < _cds.size(); ++i) {
    const GiftDisc& disc = _discs.at(i);
    if (!disc.play) continue;
    disc.playIcon->SetActive(!spinning[i]);
    disc.pauseIcon->SetActive(spinning[i]);
  }
}

void GiftPopView::SpinCDs(const std::array<bool, kCDs>& spinning, float degrees) {
  for (size_t i = 0; i < _cds.size(); ++i) {
    if (!spinning[i]) continue;
    const Ref<Object> disc = _discs.at(i).disc;
    disc->SetLocalRotation(disc->LocalRotation() * Euler(Vec3{0, 0, -degrees}));
  }
}

void GiftPopView::StartReceived() {
  if (_music) _music->SetActive(false);
  _buyBtn->SetActive(false);
  UpdateSellNum(std::nullopt, 0);
  _clock->SetActive(false);
}

void GiftPopView::ShowCheck(int index) { _checks.at(index)->SetActive(true); }

void GiftPopView::ShowReceivedBtn() { _receivedBtn->SetActive(true); }

void GiftPopView::ShowStillPictures(bool review) {
  const bool still = _defaultImage != nullptr;
  const bool reviewing = review && _reviewPicture;
  if (_reviewPicture) _reviewPicture->SetActive(reviewing);
  if (_defaultImage) _defaultImage->SetActive(still && !reviewing);
  if (still || reviewing) _showWeapon->object.SetActive(false);
}

void GiftPopView::HideBackgroundEffect() { _backgroundEffect->SetActive(false); }

// The mediator.

void GiftPopMediator::OnRegister() {
  view->Init();
  if (!view->thisGift) {
    LogError("The gift popup opened without its offer");
    return view->Close();
  }
  Listen(view->closeGiftPopSignal, &GiftPopMediator::CloseGiftPop);
  Listen(view->buyGiftPopSignal, &GiftPopMediator::BuyGift);
  Listen(view->playSoundSignal, &GiftPopMediator::Playsound);
  Listen(view->summerPlaySong, &GiftPopMediator::SummerPlaySound);
  EffectsSpeaker(object);
  _sale = std::make_unique<GiftSale>(*this, view->thisGift, kLoadingTimeOutSeconds);
  _sale->BindLoading(view->LoadingPanel());
  view->ShowStillPictures(configModel->ForCheck());
  // An offer that is over closes its popup, and nothing else opens.
  if (!UpdateTime()) return;
  ShowWeapon();
  SetCDCover();
  SetGiftUIModel();
  if (view->ifFinshBuy) {
    Received();
  } else {
    _sale->Open(Bind(&GiftPopMediator::Received));
    Playsound();
  }
  if (runModel->CurScene() == GameScene::Game) view->HideBackgroundEffect();
  _spin = CallEvery(kSpinStepSeconds, kSpinStepSeconds, &GiftPopMediator::Spin);
}

void GiftPopMediator::OnRemove() {
  if (_sale) _sale->Close();
  DestroyPreviews();
}

bool GiftPopMediator::UpdateTime() {
  const std::optional<double> left = _sale->SecondsLeft();
  if (!left) return true;  // not limited in time: the clock stays as its template has it
  if (*left <= 0) {
    view->Close();
    return false;
  }
  UpdateTimeText(TimeTool::CurTotleSecond() + static_cast<int64_t>(*left) - 1);
  return true;
}

// Each second reads the clock, which a machine that slept has moved on by more than the frame's time.
void GiftPopMediator::UpdateTimeText(int64_t lastSecond) {
  const int64_t left = lastSecond - TimeTool::CurTotleSecond();
  if (left <= 0) return view->Close();
  view->UpdateClockTime(left);
  _clock = CallAfter(1, [this, lastSecond] { UpdateTimeText(lastSecond); });
}

void GiftPopMediator::ShowWeapon() {
  const GiftEntry& offer = *view->thisGift;
  if (const WeaponPtr weapon = storeModel->WeaponDic.Get(offer.weapon)) {
    _previewLoads.push_back(StartRoutine(ShowPreview(*weapon, Preview::Weapon)));
  }
  if (const WeaponPtr weapon2 = offer.weapon2.empty() ? nullptr : storeModel->WeaponDic.Get(offer.weapon2)) {
    _previewLoads.push_back(StartRoutine(ShowPreview(*weapon2, Preview::Weapon2)));
  }
  if (const DecorationPtr decoration =
          offer.decoration.empty() ? nullptr : assemblyModel->DecorationDic.Get(offer.decoration)) {
    _previewLoads.push_back(StartRoutine(ShowPreview(*decoration, Preview::Decoration)));
  }
}

Routine GiftPopMediator::ShowPreview(CameraData item, Preview slot) {
  const auto request = Resources::LoadAsync<Node>(item.path);
  // A frame at least, so that the pictures have been laid out before their textures are sized for them.
  do {
    co_await NextFrame();
  } while (!request->done);
  if (!request->asset) {
    LogError("The gift popup finds no model at {}", item.path);
    co_return;
  }
  const size_t index = static_cast<size_t>(slot);
  const Ref<Object> holder = Object::Create(kPreviewNames[index]);
  holder->SetPosition(kPreviewPlaces[index]);
  holder->SetRotation(kNoRotation);
  _previewCameras.push_back(holder);
  const Ref<Object> model = request->asset->Instantiate(holder);
  model->SetLocalPosition(item.gridViewPosition);
  model->SetLocalRotation(Quat(glm::radians(item.gridViewRotation)));
  model->SetLocalScale(item.gridViewScale);
  const Vec2 pixels = LoadMono::TextureSizeFor(view->PreviewPicture(index));
  auto texture = std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  const Ref<Camera> camera = holder->Add<Camera>();
  LoadMono::SetUpPreviewCamera(*camera, texture);
  // Drawn as the shops draw it, so that the offer shows the item that the Gear page does.
  if (item.previewFill > 0) FitModelToStage(*model, *camera, item.previewFill);
  switch (slot) {
    case Preview::Weapon: view->UpdateWeaponImage(std::move(texture)); break;
    case Preview::Weapon2: view->UpdateWeaponImage2(std::move(texture)); break;
    case Preview::Decoration: view->UpdateDecorationImage(std::move(texture)); break;
  }
}

// Each camera goes with the model before it; a model still loading never gets one.
void GiftPopMediator::DestroyPreviews() {
  for (RoutineHandle& load : _previewLoads) load.Stop();
  _previewLoads.clear();
  for (const Ref<Object>& holder : _previewCameras) {
    if (holder) holder->Destroy();
  }
  _previewCameras.clear();
}

void GiftPopMediator::SetCDCover() {
  const GiftEntry& offer = *view->thisGift;
  for (size_t i = 0; i < offer.level.size(); ++i) {
    const LevelPtr level = levelConfig->Find(offer.level[i]);
    if (!level) continue;
    const std::string artist =
        offer.theme == Theme::Halloween2 ? ColorTool::GetColorStr(level->artist, "c0c2fe") : level->artist;
    view->InitSongname(level->title, artist, static_cast<int>(i));
    dataModel->GetLevelPreview(offer.level[i],
                               Bind([this](const SpritePtr& cover, int answered) { view->SetThumb(cover, answered); }));
  }
}

// The popup shows a price once the store knows both platforms' products; the old price only when there is one to show.
void GiftPopMediator::SetGiftUIModel() {
  const std::optional<std::string> price = _sale->Price(true);
  if (!price) {
    _price = CallAfter(kPriceRetrySeconds, &GiftPopMediator::SetGiftUIModel);
    return;
  }
  view->UpdateSellPrice(*price);
  const bool holiday = configModel->ChristmasSale;
  if (holiday) view->SetChrismasSellLogo();
  view->UpdateSellNum(_sale->OldPriceNow(true), holiday ? configModel->ChristmasDiscount : view->thisGift->discount);
}

void GiftPopMediator::Playsound() {
  const GiftEntry& offer = *view->thisGift;
  if (offer.level.empty()) return;
  if (!view->IsWeaponTheme()) return SummerPlaySound(static_cast<int>(offer.level.size()) - 1);
  const bool stopped = view->ChangeSoundButtonView();
  if (stopped) return PausePreview(offer.level.front());
  PlayPreview(offer.level.front());
}

void GiftPopMediator::PlayPreview(int level) {
  preview->Dispatch(level);
  holidayPause->Dispatch();
}

void GiftPopMediator::PausePreview(int level) {
  pausePreview->Dispatch(level);
  holidayPlay->Dispatch();
}

// A tap on a spinning CD stops it; on another, that one plays and the rest stop.
void GiftPopMediator::SummerPlaySound(int index) {
  const GiftEntry& offer = *view->thisGift;
  if (index < 0 || index >= static_cast<int>(offer.level.size())) return;
  const bool wasSpinning = _rotateCD[index];
  _rotateCD.fill(false);
  _rotateCD[index] = !wasSpinning;
  if (wasSpinning) {
    PausePreview(offer.level[index]);
  } else {
    PlayPreview(offer.level[index]);
  }
  view->ChangeSummerSongView(_rotateCD);
}

void GiftPopMediator::Spin() { view->SpinCDs(_rotateCD, kSpinDegreesPerSecond * kSpinStepSeconds); }

// An offer that left the sale while its popup stood open (bought on another screen) isn't sold again.
void GiftPopMediator::BuyGift() {
  if (!_sale->Buy() && !_sale->OnSale()) view->Close();
}

// The preview plays on through the ticks; closing stops it.
void GiftPopMediator::Received() {
  _clock.Stop();
  _rotateCD.fill(false);
  view->ChangeSummerSongView(_rotateCD);
  view->StartReceived();
  const int marks = view->MarkCount();
  for (int i = 0; i < marks; ++i) {
    CallAfter(GiftPopView::kFirstCheckSeconds + GiftPopView::kCheckGapSeconds * i, [this, i] {
      view->ShowCheck(i);
      AudioInjectModel request;
      request.Path = std::string(AssetBundleModel::AbResPrefix) + kTickSound;
      request.audioSource = object.GetAbove<AudioSource>();
      request.OneShot = true;
      audioInject->Dispatch(request);
    });
  }
  // The button comes a step after the last mark.
  CallAfter(GiftPopView::kFirstCheckSeconds + GiftPopView::kCheckGapSeconds * marks,
            [this] { view->ShowReceivedBtn(); });
}

void GiftPopMediator::CloseGiftPop() {
  _spin.Stop();
  DestroyPreviews();
  if (_sale) _sale->Close();
  const GiftEntry& offer = *view->thisGift;
  if (!offer.level.empty()) PausePreview(-1);
}

}  // namespace marvolune
