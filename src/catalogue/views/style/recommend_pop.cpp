/*
 * Asks the player to pick favourite music styles, plays a taste of each accepted pick and saves
 * the answer. The mediator's OnRegister initialises the view, attaches its listeners and then has
 * a cell built for each entry of RecommendDic. A tap flips the cell at once and signals the
 * mediator, which keeps the list of choices and accepts or reverts the tap. Preview states come
 * back by signal and become marks on the cells. Confirming goes from the view to the mediator,
 * which saves and announces the choice, and the view then closes.
 */
#include "catalogue/views/style/recommend_pop.h"

#include "app/state/data_model.h"
#include "app/util/color_tool.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/style_choice.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/language/language_string.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

// Five steps of 0.02 s make a fade of about 0.1 s, each step moving the alpha by 0.2.
constexpr int kFadeSteps = 5;
constexpr double kFadeStepSeconds = 0.02;
constexpr float kCellWidth = 300, kCellHeight = 196;

// Gives a localisation term of the form "MusicStyle/elec", the one the template's label starts
// with.
std::string StyleTerm(MusicStyle style) { return "MusicStyle/" + std::string(NameOf(style)); }

// A missing image is skipped. The clamp absorbs a fade that starts part-way: 0.9 plus a step of
// 0.2 gives 1, not 1.1.
void SetAlpha(const Ref<Image>& image, float alpha) {
  if (image) image->color = image->color.WithAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace

void RecommendStyleParts::BindParts() { BINDER_PROLOGUE(); }

// The parts must be bound before anything else, since the calls that follow use them. The click
// listener keeps a pointer to this cell, so the cell must not move in memory; the view holds it by
// unique_ptr for that.
RecommendPopView::RecommendCell::RecommendCell(RecommendPopView& view, Object& cell, MusicStyle style) : _view(view) {
  _parts.BindTo(&cell);
  SetChoose(false);
  cell.SetActive(true);
  _parts.styleText->SetTerm(StyleTerm(style));
  _parts.icon->color = ColorTool::GetMusicStyleColor(style);
  SetPreViewActive(false);
  SetLoadingActive(false);
  if (const auto button = cell.Get<Button>()) {
    view.Listen(button->onClick, [this, style] {
      // The cell flips before it signals, so the mediator receives the new state and can still
      // undo it. SetChoose sends no signal itself, so undoing doesn't loop back here.
      SetChoose(!_choose);
      _view.pressStyleBtnSignal.Dispatch(style, _choose);
    });
  }
}

void RecommendPopView::RecommendCell::SetChoose(bool choose) {
  _choose = choose;
  // A fade still under way has to stop first, or two routines would pull the same alphas in
  // opposite directions.
  _fade.Stop();
  _fade = _view.StartRoutine(OnChoose(_parts.outLine, _parts.chooseOutLine, choose));
}

void RecommendPopView::RecommendCell::SetCover(const SpritePtr& sprite) {
  if (!sprite) return;
  _parts.cover->sprite = sprite;
  // The template tints the empty cover with a muted colour, which would otherwise darken the
  // loaded picture too.
  _parts.cover->color = kWhite;
}

void RecommendPopView::RecommendCell::SetPreViewActive(bool active) { _parts.preview->SetActive(active); }

void RecommendPopView::RecommendCell::SetLoadingActive(bool active) { _parts.loading->SetActive(active); }

// Steps on from the alphas it finds, so a reversed fade doesn't jump: a chosen frame stopped at
// 0.4 and then dropped goes to 0.2, to 0, and stays there for the remaining steps.
Routine RecommendPopView::OnChoose(Ref<Image> outLine, Ref<Image> chooseOutLine, bool choose) {
  const float step = choose ? 1.0f / kFadeSteps : -1.0f / kFadeSteps;
  for (int i = 0; i < kFadeSteps; ++i) {
    if (chooseOutLine) SetAlpha(chooseOutLine, chooseOutLine->color.a + step);
    if (outLine) SetAlpha(outLine, outLine->color.a - step);
    co_await Seconds(kFadeStepSeconds);
  }
  // The end values are set outright, because relative steps can finish slightly off through float
  // rounding.
  SetAlpha(chooseOutLine, choose ? 1 : 0);
  SetAlpha(outLine, choose ? 0 : 1);
}

void RecommendPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // The original cell serves only as a pattern. Its clones start out inactive like it, and the
  // RecommendCell constructor activates them.
  _oriStyleCell->SetActive(false);
  ActiveConfirmBtn(false);
  Listen(_confirmBtn->onClick, &RecommendPopView::OnConfirm);
}

void RecommendPopView::StyleListInit(MusicStyle style) {
  // A style already listed keeps its cell; replacing it would destroy an object that a button's
  // listener still points to.
  if (_recommendDic.contains(style)) return;
  const Ref<Object> copy = _oriStyleCell->Clone(_styleListTrans);
  _recommendDic[style] = std::make_unique<RecommendCell>(*this, *copy, style);
}

RecommendPopView::RecommendCell* RecommendPopView::CellOf(MusicStyle style) {
  const auto found = _recommendDic.find(style);
  return found == _recommendDic.end() ? nullptr : found->second.get();
}

void RecommendPopView::SetRecommendChoose(MusicStyle style, bool choose) {
  if (RecommendCell* cell = CellOf(style)) cell->SetChoose(choose);
}

void RecommendPopView::SetCover(MusicStyle style, const SpritePtr& sprite) {
  if (RecommendCell* cell = CellOf(style)) cell->SetCover(sprite);
}

void RecommendPopView::SetAllPreViewActive(MusicStyle style) {
  for (const auto& [each, cell] : _recommendDic) cell->SetPreViewActive(each == style);
}

void RecommendPopView::SetAllLoadingActive(MusicStyle style) {
  for (const auto& [each, cell] : _recommendDic) cell->SetLoadingActive(each == style);
}

void RecommendPopView::SetPreViewActive(MusicStyle style, bool active) {
  if (RecommendCell* cell = CellOf(style)) cell->SetPreViewActive(active);
}

void RecommendPopView::SetLoadingActive(MusicStyle style, bool active) {
  if (RecommendCell* cell = CellOf(style)) cell->SetLoadingActive(active);
}

void RecommendPopView::ActiveConfirmBtn(bool active) {
  _confirmActive = active;
  grayImageObj->SetActive(!active);
  confirmImageObj->SetActive(active);
  _confirmBtn->SetInteractable(active);
}

void RecommendPopView::OnConfirm() {
  // Repeats the button's own lock, so a click that arrives while too few styles are chosen does
  // nothing.
  if (!_confirmActive) return;
  confirmBtnSignal.Dispatch();
  // Set ahead of Close, so that closing already finds the flag.
  popCache->DontCache = true;
  Close();
}

// Init binds the view's parts and so comes before all that touches them. The listeners are in
// place before the cells are built, so no tap or preview state is missed.
void RecommendPopMediator::OnRegister() {
  view->Init();
  Listen(view->pressStyleBtnSignal, &RecommendPopMediator::PressStyleBtn);
  Listen(view->confirmBtnSignal, &RecommendPopMediator::ConfirmSelect);
  Listen(*injectPreviewState, &RecommendPopMediator::ShowPreviewState);
  _preview.Start(object.GetOrAdd<AudioSource>());
  InitStyleList();
}

void RecommendPopMediator::OnRemove() { _preview.UnloadPreviewAssetBundle(); }

void RecommendPopMediator::InitStyleList() {
  for (const auto& [style, entry] : dataModel->RecommendDic()) {
    view->StyleListInit(style);
    LoadCDSpriter(style, entry.defaultCoverLevel);
  }
}

void RecommendPopMediator::LoadCDSpriter(MusicStyle style, int level) {
  // A level of -1 means that no song supplies the cover, and the style's own picture is used. If
  // that can't be loaded, SetCover ignores the null and the placeholder stays.
  if (level == -1) return view->SetCover(style, Sprite::Load("SongBox/" + std::string(NameOf(style))));
  // The callback keeps the style, not a cell, so the cell is looked up when the cover arrives.
  dataModel->GetLevelPreview(level, Bind([this, style, level](const std::shared_ptr<Sprite>& cover, int) {
                               if (!cover) return LogError("qwv no image Image/level{}_thumb", level);
                               view->SetCover(style, cover);
                             }));
}

// Keeps _chooseList between the configured limits. With minChoose 2 and maxChoose 3, the second
// pick enables the confirm button, dropping back to one disables it, and a fourth pick is refused
// with a toast.
void RecommendPopMediator::PressStyleBtn(MusicStyle style, bool choose) {
  const RecommendMusic& music = configModel->recommendMusic;
  const int count = static_cast<int>(_chooseList.size());
  if (!choose) {
    std::erase(_chooseList, style);
    view->SetRecommendChoose(style, false);
    if (static_cast<int>(_chooseList.size()) < music.minChoose) view->ActiveConfirmBtn(false);
    return PausePreViewAudio(style);
  }
  if (count < music.maxChoose) {
    _chooseList.push_back(style);
    if (static_cast<int>(_chooseList.size()) >= music.minChoose) view->ActiveConfirmBtn(true);
    return PreviewAudio(style);
  }
  // The cell has already flipped itself, but the style was not added to the list, so only the view
  // has to be put back. The preview in progress is left alone.
  view->SetRecommendChoose(style, false);
  ToastPop::Instance()->PopToast(Translate(LanguageString::chooseTooMuch), &view->object);
}

void RecommendPopMediator::PreviewAudio(MusicStyle style) {
  // entry points into this local copy, which therefore has to live as long as entry is used.
  const auto dic = dataModel->RecommendDic();
  const RecommendStyle* entry = dic.Find(style);
  if (!entry) return;
  // Set before the preview starts, so that a state reported during the call is matched to this
  // style and not to the previous one.
  _preViewStyle = style;
  _preview.PreviewAudio(entry->preViewLevel);
}

void RecommendPopMediator::PausePreViewAudio(MusicStyle style) {
  // Dropping a style that isn't the one being previewed leaves the sound alone: pick elec, then
  // popular, drop elec, and popular plays on.
  if (style != _preViewStyle) return;
  const auto dic = dataModel->RecommendDic();
  if (const RecommendStyle* entry = dic.Find(style)) _preview.PausePreviewAudio(entry->preViewLevel);
  _preViewStyle = MusicStyle::Null;
}

// A state names a level, not a style, so it is compared with the level of the style now previewed.
// If popular has replaced elec, a late state for elec's level clears elec's marks and leaves
// popular's as they are.
void RecommendPopMediator::ShowPreviewState(const PreviewCacheModel& state) {
  const auto dic = dataModel->RecommendDic();
  const RecommendStyle* entry = dic.Find(_preViewStyle);
  if (!entry || entry->preViewLevel != state.Level) {
    // Another style's song: it has stopped or was dropped.
    for (const auto& [style, each] : dic) {
      if (each.preViewLevel == state.Level && style != _preViewStyle) {
        view->SetPreViewActive(style, false);
        view->SetLoadingActive(style, false);
      }
    }
    return;
  }
  // At most one kind of mark shows: Previewing lights the first and clears the second, Loading
  // does the reverse, and any other state clears both.
  view->SetAllPreViewActive(state.previewState == PreviewState::Previewing ? _preViewStyle : MusicStyle::Null);
  view->SetAllLoadingActive(state.previewState == PreviewState::Loading ? _preViewStyle : MusicStyle::Null);
}

void RecommendPopMediator::ConfirmSelect() {
  IUsrDataModel& save = *usrDataModel;
  std::vector<int> chosen;
  for (MusicStyle style : _chooseList) chosen.push_back(static_cast<int>(style));
  // The current BeginnerLevel goes in and is replaced by the result; under ForCheck it stays as
  // configured.
  if (!configModel->ForCheck()) {
    const auto isPlayable = [this](int level) { return dataModel->SongEnable(level); };
    configModel->BeginnerLevel =
        ChooseBeginnerLevel(configModel->recommendMusic, chosen, isPlayable, configModel->BeginnerLevel);
  }
  std::vector<std::string> names;
  for (MusicStyle style : _chooseList) {
    // Styles are appended in the order they were picked, behind those already saved.
    save.PlayerChooseStyle.push_back(static_cast<int>(style));
    names.emplace_back(NameOf(style));
  }
  AnalyticsHelper::ReportGuidancePrefChoice(save.PlayDay, static_cast<int64_t>(save.PlaySeconds), names);
  save.PassMusicStyleChoose = true;
  Log("qwv  PassMusicStyleChoose");
  // The sound is stopped and its bundle released before the signal goes out, so that whatever
  // answers it doesn't start over this popup's music.
  _preview.PausePreviewAudio(_preview.PreviewLevel());
  _preview.UnloadPreviewAssetBundle();
  chooseStyleComplete->Dispatch();
}

// The object names have to match the view bindings in the header. The two outlines cover the same
// area so that OnChoose can cross-fade them.
Node RecommendPopTemplate() {
  using namespace kit;
  Node cover = Shape("Cover", surface::kWell).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
    image.color = color::kMuted;
  });
  Node shade =
      Shape("Shade", {radius::kL, Paint::Vertical(color::kNight.WithAlpha(0.05f), color::kNight.WithAlpha(0.85f))})
          .Stretch();
  Node label = Row({kit::Icon("Icon", marvolune::Icon::Music, size::kIconS),
                    Label("StyleText", Term("MusicStyle/elec"), type::kHeading.Sized(30).Shadowed()).Width(200)},
                   {.gap = space::kXs})
                   .AlongBottom(size::kControlS, {.left = space::kS, .right = space::kS, .bottom = space::kXs});
  Node marks = Node("Marks", {kit::Icon("PreViewAudio", marvolune::Icon::Sound, size::kIconS, color::kCyan),
                              Spinner("Loading", size::kIconS)})
                   .Size(size::kIconM, size::kIconM)
                   .Anchor(anchor::kTopRight, {-space::kS, -space::kS});
  Node cell = Pressable(Surface("Cell", surface::kCard,
                                {cover, shade, label, marks,
                                 Shape("OutLine", {radius::kL, {}, surface::kRim, size::kHairline}).Stretch(),
                                 Shape("ChooseOutLine", surface::Neon(color::kCyan)).Stretch()})
                            .Size(kCellWidth, kCellHeight))
                  .Inactive();
  Node list = Grid("StyleList", 2, Vec2(kCellWidth, kCellHeight), {cell}, space::kS);
  // The check and the lock sit at the same spot; ActiveConfirmBtn shows exactly one of them.
  Node confirm = PrimaryButton("ConfirmBtn", Term("MusicStyle/Confirm"), {.scale = Scale::Large})
                     .Add(kit::Icon("ConfirmImage", marvolune::Icon::Check, size::kIconS, color::kInk)
                              .Anchor(anchor::kRight, {-space::kM, 0}))
                     .Add(kit::Icon("GrayImage", marvolune::Icon::Lock, size::kIconS, color::kInk)
                              .Anchor(anchor::kRight, {-space::kM, 0}));
  return Popup("RecommendPop", Term("MusicStyle/Title"), {Note("HintText", Term("MusicStyle/Hint")), list, confirm},
               {.closeName = ""})
      .With<RecommendPopView>();
}

}  // namespace marvolune
