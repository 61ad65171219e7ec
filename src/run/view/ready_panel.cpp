#include "run/view/ready_panel.h"

#include "app/util/ui_tool.h"
#include "data/config/prefabs_paths.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"

namespace marvolune {
namespace {

// How far each part of the HUD travels when the run starts.
constexpr float kRunSlide = 600;
constexpr float kButtonSlide = 1200;
// The ready panel ends this far above where it started, out of the way.
constexpr float kReadyPanelRise = 100;
// How far the ready screen's controls make way for a popup.
constexpr float kPopupSlide = 500;
// The sting-prop store comes in from the right by the width of a screen and more.
constexpr float kStoreSlide = 1200;

}  // namespace

ReadyPanel::ReadyPanel(GameView& view) : ObjectParts(view), _view(view) {}

void ReadyPanel::BindParts() {
  BINDER_PROLOGUE();
  tween::Scale(*_hint, 1.06f, 0.7f).Eased(Ease::InOutSine).BackAndForth(Tween::kForever);
}

void ReadyPanel::SetReadyActive(bool active) { _gameReadyPanel->SetActive(active); }

void ReadyPanel::SetGameUiLayerActive(bool active) {
  _gameReadyPanel->SetActive(active);
  _progressSlider->SetActive(active);
}

void ReadyPanel::StartMove() {
  SlideBy(*_progressSlider, {0, -kRunSlide}, kSlideSeconds);
  SlideBy(*_comboPanel, {kRunSlide, 0}, kSlideSeconds);
  SlideBy(*_cutStingState, {kRunSlide, 0}, kSlideSeconds);
  SlideBy(_weaponStoreBtn->object, {-kButtonSlide, 0}, kSlideSeconds);
  SlideBy(_memeBtn->object, {-kButtonSlide, 0}, kSlideSeconds);
  SlideBy(_gotoCutStingStoreBtn->object, {kButtonSlide, 0}, kSlideSeconds);
  SlideBy(_headDecBtn->object, {kButtonSlide, 0}, kSlideSeconds);
  const Vec2 readyAt = _gameReadyPanel->Rectangle().AnchoredPosition();
  SlideBy(*_gameReadyPanel, {0, -kRunSlide}, kSlideSeconds);
  StartRoutine(FinishStartMove(readyAt));
}

Routine ReadyPanel::FinishStartMove(Vec2 readyAt) {
  SetButtonsInteractable(false);
  co_await Seconds(kSlideSeconds);
  // Its slide is over by now, or is ended here: it waits above where it started, out of the way.
  tween::KillAll(*_gameReadyPanel);
  _gameReadyPanel->Rectangle().SetAnchoredPosition(readyAt + Vec2(0, kReadyPanelRise));
  _gameReadyPanel->SetActive(false);
  _sliderPanel->SetActive(false);
  _coinArea->SetActive(false);
}

void ReadyPanel::MoveForPopup(bool active) {
  _view.isOnOpenPop = !active;
  _gameReadyPanel->SetActive(active);
  const float d = active ? -kPopupSlide : kPopupSlide;
  // Each goes out past the edge it stands by: the buttons at the sides, the settings at the top, the song's name at
  // the bottom.
  SlideBy(_weaponStoreBtn->object, {-d, 0}, kPopupSlideSeconds);
  SlideBy(_memeBtn->object, {-d, 0}, kPopupSlideSeconds);
  SlideBy(_headDecBtn->object, {d, 0}, kPopupSlideSeconds);
  SlideBy(_gotoCutStingStoreBtn->object, {d, 0}, kPopupSlideSeconds);
  SlideBy(*_setBtn, {0, d}, kPopupSlideSeconds);
  SlideBy(*_songInfo, {0, -d}, kPopupSlideSeconds);
}

void ReadyPanel::MoveForPropStore(bool active) {
  const float d = active ? kStoreSlide : -kStoreSlide;
  SlideBy(*_coinArea, {-d / 2, 0}, kSlideSeconds);
  SlideBy(*_gameReadyPanel, {d, 0}, kSlideSeconds);
  SlideBy(*_sliderPanel, {d, 0}, kSlideSeconds);
  if (!active) _view.IsFirstTipsSignal.Dispatch();
}

void ReadyPanel::SetStoreButtonsActive(bool active) {
  _sliderPanel->SetActive(active);
  SetButtonsInteractable(active);
}

void ReadyPanel::SetButtonsInteractable(bool active) {
  for (const Ref<Button>& button : {_headDecBtn, _weaponStoreBtn, _memeBtn, _gotoCutStingStoreBtn})
    button->SetInteractable(active);
}

void ReadyPanel::ShowSongInfo(bool active) { _songInfo->SetActive(active); }

void ReadyPanel::ShowBeginnerInfo(const std::string& songName, const std::string& singerName) {
  _songInfo->SetActive(true);
  _inGameSongDiffculty->object.SetActive(false);
  _inGameSingerName->object.SetActive(true);
  _inGameSongName->SetText(songName);
  _inGameSingerName->SetText(singerName);
}

void ReadyPanel::ShowLevelInfo(const std::string& songName, const std::string& difficulty, Color colour) {
  _songInfo->SetActive(true);
  _inGameSingerName->object.SetActive(false);
  _inGameSongDiffculty->object.SetActive(true);
  _inGameSongName->SetText(songName);
  _inGameSongDiffculty->SetText(difficulty);
  _inGameSongDiffculty->color = colour;
}

void ReadyPanel::LoopMemeBreath(bool active) { _breathEffect_3->SetActive(active); }

void ReadyPanel::OpenWeaponStore() { _view.openWeaponStoreSignal.Dispatch(); }

void ReadyPanel::OpenDecorations() { _view.ShowDecorationPopSignal.Dispatch(); }

void ReadyPanel::OpenEmotes() { _view.ShowSettingMemeSignal.Dispatch(); }

Node GameReadyTemplate() {
  using namespace kit;
  Node hint = Column("Hint",
                     {kit::Icon("HandIcon", marvolune::Icon::Hand, size::kIconXl / 2, color::kCyan),
                      Label("HintText", Term("GameCanvas/HoldToStart"), type::kHeading.Shadowed())},
                     {.gap = space::kXs})
                  .Width(size::kPageWidth)
                  .Anchor(anchor::kBottom, {0, 300});
  const auto way = [](marvolune::Icon arrow) {
    return kit::Icon(arrow, size::kIconS, color::kMuted).With<Image>([](Image& image) {
      image.mirrorsInReading = false;
    });
  };
  Node swipe =
      Row("Lanes",
          {way(marvolune::Icon::Back), Label("SteerText", Term("GameCanvas/DragToSteer"), type::kNote.Shadowed()),
           way(marvolune::Icon::Next)},
          // The arrows point the ways the runner goes, which are the same in every language.
          {.gap = space::kXs, .direction = RowDirection::Fixed})
          .Anchor(anchor::kBottom, {0, 240});
  return Layer("GameReady", {hint, swipe});
}

Node SlidePanelTemplate(Node propStore) {
  using namespace kit;
  auto shopButton = [](std::string name, marvolune::Icon icon, Vec2 corner, Vec2 offset) {
    return IconButton(std::move(name), icon, Tone::Glass, Scale::Large)
        .Anchor(corner, offset)
        .Tag(UiTool::kRunTimeBlockUi);
  };
  const float low = 2 * space::kXl + space::kXl;
  const float high = low + size::kControlL + space::kM;
  Node weapon = shopButton("WeaponStoreBtn", marvolune::Icon::Blade, anchor::kBottomLeft, {space::kMargin, low});
  Node emote = shopButton("MemeBtn", marvolune::Icon::Emote, anchor::kBottomLeft, {space::kMargin, high})
                   .Add(Shape("BreathEffect", surface::Neon(color::kCyan, radius::kRound)).Stretch().Inactive());
  Node decoration = shopButton("HeadDecBtn", marvolune::Icon::Hat, anchor::kBottomRight, {-space::kMargin, high});

  // The sting-prop button: the props left on its lit face, or a switched-off face. Props have no cap: a count wider
  // than the button reaches from its edge toward the screen's middle, never past the screen's edge.
  Node count = Row("Count", {Label("Text", "0", type::kTag)}, {.gap = 0})
                   .With<LayoutElement>([](LayoutElement& room) { room.preferredWidth = size::kControlL; })
                   .Anchor(anchor::kBottomRight, {0, -space::kS});
  Node onFace =
      Node("On", {count, Shape("BreathEffect", surface::Neon(color::kGold, radius::kRound)).Stretch().Inactive(),
                  kit::Icon("TurnOff", marvolune::Icon::Close, size::kIconS, color::kDanger)
                      .Anchor(anchor::kTopRight)
                      .Inactive()})
          .Stretch();
  Node offFace = Node("Off", {Shape("Dim", surface::Flat(color::kNight.WithAlpha(0.45f), radius::kRound)).Stretch()})
                     .Stretch()
                     .Inactive();
  Node stingButton = IconButton("CutStingStoreBtn", marvolune::Icon::StingProp, Tone::Glass, Scale::Large)
                         .Add({onFace, offFace,
                               Label("OnOffText", "OFF", type::kTag.Tinted(color::kMuted))
                                   .Anchor(anchor::kTop, {0, space::kM})
                                   .Inactive()})
                         .Anchor(anchor::kBottomRight, {-space::kMargin, low})
                         .Tag(UiTool::kRunTimeBlockUi);
  return Layer("SlidePanel", {weapon, emote, decoration, stingButton, propStore});
}

Node SongInfoTemplate() {
  using namespace kit;
  return Column("SongInfo",
                {Label("InGameSongName", kit::Words::Name(), type::kTitle.Shadowed()),
                 Label("InGameSingerName", kit::Words::Name(), type::kLabel.Tinted(color::kMuted).Shadowed()),
                 Label("InGameSongDiffculty", {}, type::kTag.Sized(24).Shadowed())},
                {.gap = space::kXs})
      .Width(size::kPageWidth)
      .Anchor(anchor::kBottom, {0, 110});
}

}  // namespace marvolune
