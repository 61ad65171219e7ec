/*
 * Builds the graphics quality, sensitivity, volume and language popups, each from a node template,
 * a view and a mediator. The view turns taps and slider positions into signals, and the mediator
 * answers them by updating the player's settings and telling the rest of the game. They differ in
 * when a choice counts: quality on submit, sensitivity and volume when the popup is closed,
 * language as soon as it is tapped. The views find their widgets by name, so a name in a template
 * and its lookup in the view must change together. The order of `Init` and `Listen` in each
 * `OnRegister` matters too, because some first values travel by signal.
 */
#include "popups/settings/setting_sub_pops.h"

#include <fmt/format.h>

#include <cmath>

#include "app/state/run_model.h"
#include "app/util/ui_tool.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/language/language_string.h"
#include "popups/framework/pop_signals.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

using UiTool::ShowIf;

// Settings are reported as whole hundredths.
int Hundredths(float value) { return static_cast<int>(value * 100); }

// A button whose lit frame, `litName`, marks the choice in use.
Node Preset(const std::string& name, const std::string& litName, const kit::Words& words) {
  // The frame is a child of the button, stretched over it, and starts hidden; the views light it
  // by name once they know the value in use. Hiding the button therefore hides its frame as well.
  return kit::SecondaryButton(name, words, {.scale = kit::Scale::Small})
      .Add(kit::Floating(kit::Shape(litName, kit::surface::Neon(kit::color::kCyan, kit::radius::kM)))
               .Stretch()
               .Inactive());
}

Node PercentSlider(const std::string& name, const std::string& textName, marvolune::Icon icon,
                   const kit::Words& words) {
  // The "50%" and 0.5 are only starting faces that agree with each other; the view replaces them
  // with the stored value.
  return kit::Column({kit::Row({kit::Icon(icon, kit::size::kIconS, kit::color::kCyan),
                                kit::Grow(kit::Label("Label", words, kit::type::kLabel.Left())),
                                kit::Label(textName, "50%", kit::type::kNumber.Right()).Width(120)}),
                      kit::SliderBar(name, 0.5f)},
                     {.gap = kit::space::kXs});
}

}  // namespace

// Rounds just as `RoundSetting` does, so the percentage on screen is the value that gets saved:
// 0.734 shows as 73% and is stored as 0.73.
std::string PercentText(float value) { return fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100))); }

// Snaps to whole hundredths. In the default rounding mode an exact half goes to the even
// neighbour, so 0.125 gives 12.5, then 12, then 0.12.
float RoundSetting(float value) { return static_cast<float>(std::nearbyint(value * 100) / 100); }

// The quality popup.

void QualitySetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  requestUiSignal.Dispatch();
}

// The opener may pass an action as the popup's extra data; it runs at every close that comes
// through here, submitted or not, and before the base class closes the popup.
void QualitySetPopView::Close() {
  if (auto* action = ExtraData<Action>()) {
    // The action is moved to a local because the reset below destroys its holder. Resetting before
    // the call means that a second close, even one caused by the action itself, finds nothing to
    // run again.
    const Action once = std::move(*action);
    popCache->ExtraData.reset();
    if (once) once();
  }
  PopView::Close();
}

// Submits before closing, so the action run by `Close` comes after the choice has been sent.
void QualitySetPopView::OnSubmit() {
  submitQualitySignal.Dispatch();
  Close();
}
void QualitySetPopView::OnLow() { setQualitySignal.Dispatch(RenderQuality::Low); }
void QualitySetPopView::OnHigh() { setQualitySignal.Dispatch(RenderQuality::High); }

// `quality` picks the lit frame, while `defaultQuality` only places the recommended tag, so the
// two can sit on different buttons. Both buttons show together for Low or High; for another value
// both are hidden, along with their frames.
void QualitySetPopView::UpdateQualityUi(RenderQuality quality, RenderQuality defaultQuality) {
  ShowIf(object.FindBelow("LowDefaultImg"), defaultQuality == RenderQuality::Low);
  ShowIf(object.FindBelow("HighDefaultImg"), defaultQuality == RenderQuality::High);
  const bool low = quality == RenderQuality::Low, high = quality == RenderQuality::High;
  ShowIf(object.FindBelow("LowQualityGlowBtn"), low);
  ShowIf(object.FindBelow("HighQualityBtn"), low || high);
  ShowIf(object.FindBelow("HighQualityGlowBtn"), high);
  ShowIf(object.FindBelow("LowQualityBtn"), low || high);
}

// The view's `Init` dispatches `requestUiSignal`, so the listeners must be in place first; with
// `Init` called earlier, the popup would open without its current choice lit.
void QualitySetPopMediator::OnRegister() {
  Listen(view->setQualitySignal, &QualitySetPopMediator::SetQualityUi);
  Listen(view->submitQualitySignal, &QualitySetPopMediator::SubmitQuality);
  Listen(view->requestUiSignal,
         [this] { SetQualityUi(static_cast<RenderQuality>(usrDataModel->usrSettingModel.renderQuality)); });
  view->Init();
}

// A tap only changes `_renderQuality` and the lit frame. The models stay as they were until
// `SubmitQuality`, so leaving without submitting drops the pick.
void QualitySetPopMediator::SetQualityUi(RenderQuality quality) {
  _renderQuality = quality;
  view->UpdateQualityUi(quality, runModel->DefaultRenderQuality);
}

// The quality is kept in two places, as the enum in the run model and as an int in the saved
// settings, which `OnRegister` casts back. Both are written before the signals go out, so that
// listeners read the new value.
void QualitySetPopMediator::SubmitQuality() {
  runModel->renderQuality = _renderQuality;
  usrDataModel->usrSettingModel.renderQuality = static_cast<int>(_renderQuality);
  syncUsrData->Dispatch();
  updateRenderQuality->Dispatch();
}

Node QualitySetPopTemplate() {
  using namespace kit;
  // The name prefix yields every name the view looks up: "Low" gives LowQualityBtn,
  // LowQualityGlowBtn and LowDefaultImg.
  auto choice = [](const std::string& name, const char* term) {
    return Node(name + "Choice", {Preset(name + "QualityBtn", name + "QualityGlowBtn", Term(term)),
                                  Floating(kit::Tag(name + "DefaultImg", Term("SettingPop/Recommended"), color::kGreen))
                                      .Anchor({0.5f, 1}, {0, 22})
                                      .Inactive()})
        .Size(240, size::kControlS);
  };
  return Popup("QualitySetPop", Term("SettingPop/Graphics"),
               {Row({choice("Low", "SettingPop/Low"), choice("High", "SettingPop/High")}),
                PrimaryButton("SubmitBtn", Term("Common/OK"))},
               {.closeName = "CloseButton"})
      .With<QualitySetPopView>();
}

// The sensitivity popup.

void SensitityPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  Listen(InitSensitiveSignal, &SensitityPopView::UpdateSensitiveUi);
}

// The comparison is exact, so a value counts as a preset only when it equals one of the three
// constants bit for bit; anything else, however near, is custom.
bool SensitityPopView::IsSensitiveCustom(float value) {
  return value != SensitiveLow && value != SensitiveMedium && value != SensitiveHigh;
}

// Lights exactly one of the four choices when the presets differ. The slider can be dragged only
// in the custom state, yet it still moves to show a preset's value.
void SensitityPopView::UpdateSensitiveUi(float value) {
  ShowIf(object.FindBelow("LowQualityGlowBtn"), value == SensitiveLow);
  ShowIf(object.FindBelow("MediumQualityGlowBtn"), value == SensitiveMedium);
  ShowIf(object.FindBelow("HighQualityGlowBtn"), value == SensitiveHigh);
  ShowIf(_customGlow, IsSensitiveCustom(value));
  if (_slider) {
    _slider->SetInteractable(IsSensitiveCustom(value));
    _slider->SetValueSilently(value);
  }
  if (_sliderText) _sliderText->SetText(PercentText(value));
}

void SensitityPopView::OnCustom() {
  // Never a preset, so the slider comes free.
  constexpr float kNudge = 0.001f;
  // The nudge is too small to survive rounding: from 0.5 the slider goes to 0.501, which still
  // reads 50% and is saved as 0.5 if the player doesn't drag it. The popup then opens with
  // whichever choice 0.5 stands for.
  if (_slider) UpdateSensitiveUi(_slider->Value() + kNudge);
}

void SensitityPopView::Update() {
  // The text follows the slider only while custom is lit; for a preset, `UpdateSensitiveUi` has
  // already written it.
  if (_customGlow && _customGlow->ActiveSelf() && _slider && _sliderText) {
    _sliderText->SetText(PercentText(_slider->Value()));
  }
}

// Closing is what saves, whether or not anything was changed; there is no separate submit.
void SensitityPopView::OnClose() {
  if (_slider) SetSensititiveSignal.Dispatch(RoundSetting(_slider->Value()));
  Close();
}

// Here `Init` comes first, since it is what makes the view listen to `InitSensitiveSignal`;
// dispatched earlier, the stored value would reach nobody.
void SensitivityPopMediator::OnRegister() {
  view->Init();
  view->InitSensitiveSignal.Dispatch(usrDataModel->usrSettingModel.customSensitive);
  Listen(view->SetSensititiveSignal, &SensitivityPopMediator::SaveSensitive);
}

void SensitivityPopMediator::SaveSensitive(float value) {
  usrDataModel->usrSettingModel.customSensitive = value;
  syncUsrData->Dispatch();
  if (setSensitive) setSensitive->Dispatch();
  AnalyticsHelper::ReportSettingSensitivity(Hundredths(value));
}

Node SensitivitySetPopTemplate() {
  using namespace kit;
  Node presets = Row({Grow(Preset("LowQualityBtn", "LowQualityGlowBtn", Term("SettingPop/SensitivityLow"))),
                      Grow(Preset("MediumQualityBtn", "MediumQualityGlowBtn", Term("SettingPop/SensitivityMedium"))),
                      Grow(Preset("HighQualityBtn", "HighQualityGlowBtn", Term("SettingPop/SensitivityHigh"))),
                      Grow(Preset("CustomQualityBtn", "CustomQualityGlowBtn", Term("SettingPop/SensitivityCustom")))},
                     {.gap = space::kXs});
  return Popup("SensitivitySetPop", Term("SettingPop/Sensitivity"),
               {Body("Explanation", Term("SettingPop/SensitivityTip")), presets,
                PercentSlider("Slider", "SliderText", marvolune::Icon::Hand, Term("SettingPop/SensitivityCustom"))},
               {.closeName = "CloseButton"})
      .With<SensitityPopView>();
}

// The volume popup.

void VolumeSetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

void VolumeSetPopView::InitUI(float musicVol, float soundVol) {
  if (_musicSlider) _musicSlider->SetValueSilently(musicVol);
  if (_soundSlider) _soundSlider->SetValueSilently(soundVol);
}

void VolumeSetPopView::Update() {
  if (!_musicText || !_soundText) return;
  _musicText->SetText(PercentText(_musicSlider->Value()));
  _soundText->SetText(PercentText(_soundSlider->Value()));
}

// Moves the sliders only: `Update` refreshes the percentages, and nothing is stored until
// `OnClose`.
void VolumeSetPopView::OnDefaults() {
  _musicSlider->SetValue(kDefaultVolume);
  _soundSlider->SetValue(kDefaultVolume);
}

void VolumeSetPopView::OnClose() {
  Close();
  SaveVolSet.Dispatch(_musicSlider->Value(), _soundSlider->Value());
}

void VolumeSetPopMediator::OnRegister() {
  view->Init();
  view->InitUI(usrDataModel->usrSettingModel.musicVolume, usrDataModel->usrSettingModel.soundVolume);
  Listen(view->SaveVolSet, &VolumeSetPopMediator::SaveVolSettings);
}

void ApplyVolumes(float musicVolume, float soundVolume) {
  AudioSource::SetMasterVolume(AudioKind::Music, musicVolume);
  AudioSource::SetMasterVolume(AudioKind::Sound, soundVolume);
}

// The volumes are applied to the audio at once as well as stored, so the change is heard without a
// restart. The other listener, `setVol`, is optional.
void VolumeSetPopMediator::SaveVolSettings(float musicVol, float soundVol) {
  usrDataModel->usrSettingModel.musicVolume = musicVol;
  usrDataModel->usrSettingModel.soundVolume = soundVol;
  ApplyVolumes(musicVol, soundVol);
  syncUsrData->Dispatch();
  if (setVol) setVol->Dispatch(musicVol, soundVol);
  AnalyticsHelper::ReportSettingVolumeMusic(Hundredths(musicVol));
  AnalyticsHelper::ReportSettingVolumeSound(Hundredths(soundVol));
}

Node VolumeSetPopTemplate() {
  using namespace kit;
  return Popup("VolumeSetPop", Term("SettingPop/Volume"),
               {PercentSlider("MusicSlider", "MusicSliderText", marvolune::Icon::Music, Term("SettingPop/Music")),
                PercentSlider("SoundSlider", "SoundSliderText", marvolune::Icon::Sound, Term("SettingPop/Sound")),
                SecondaryButton("SubmitBtn", Term("SettingPop/Defaults"), {.icon = marvolune::Icon::Restart})},
               {.closeName = "CloseButton"})
      .With<VolumeSetPopView>();
}

// The language popup.

void LanguageSetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  LanguageContent.clear();
  // Entries count from 1, so entry n stands for `kLanguages[n - 1]`. The lambda captures the
  // number by value, because the loop variable is gone by the time of a tap. An entry without a
  // cell is skipped, and `SetCheck` visits only those found.
  for (int entry = 1; entry <= kLangCount; ++entry) {
    const Ref<Object> content = object.FindBelow(fmt::format("LanguageContent{}", entry));
    if (!content) continue;
    LanguageContent[entry] = content;
    if (const auto button = content->GetBelow<Button>("Button")) {
      Listen(button->onClick, [this, entry] { LanguageSetSignal.Dispatch(entry); });
    }
  }
  SetCheck();
}

// Compares with the locale's language, not the saved one, so the locale must be switched before
// this is called. If no entry has that name, none is marked.
void LanguageSetPopView::SetCheck() {
  const std::string_view current = Locale::Get().Current().name;
  for (const auto& [entry, content] : LanguageContent) {
    const bool chosen = kLanguages[entry - 1].name == current;
    ShowIf(content->FindBelow("Check"), chosen);
    ShowIf(content->FindBelow("RawImage"), chosen);
  }
}

// Built afresh at each opening: its cache entry is never handed out again.
void LanguageSetPopView::Close() {
  popCache->DontCache = true;
  PopView::Close();
}

void LanguageSetPopMediator::OnRegister() {
  view->Init();
  Listen(view->resetSignal, &LanguageSetPopMediator::ReSetLanguage);
  Listen(view->LanguageSetSignal, &LanguageSetPopMediator::SetLanguage);
}

void LanguageSetPopMediator::SetLanguage(int entry) {
  // The number becomes an index below, so 0 would read before the start of the table; such entries
  // are ignored.
  if (entry < 1 || entry > kLangCount) return;
  Choose(std::string(kLanguages[entry - 1].name));
}

void LanguageSetPopMediator::ReSetLanguage() { Choose(std::string(LanguageOf(Locale::DeviceLanguage()).name)); }

// Choosing the device's language again finishes as any choice does, so the save and the menu follow.
void LanguageSetPopMediator::Choose(const std::string& name) {
  // The locale goes first because `SetCheck` reads it, and the choice is recorded before
  // `switchLang` passes on the language string taken from the user data.
  Locale::Get().SetLanguage(LanguageNamed(name).lang);
  view->SetCheck();
  usrDataModel->ChooseLanguage(name);
  if (switchLang) switchLang->Dispatch(usrDataModel->SetLangStr());
}

Node LanguageSetPopTemplate() {
  using namespace kit;
  constexpr Vec2 kCell{288, size::kControlM};
  std::vector<Node> entries;
  for (int entry = 1; entry <= kLangCount; ++entry) {
    const Language& language = kLanguages[entry - 1];
    Node face = Row("Face",
                    {Grow(Label("Name", std::string(language.displayName), type::kLabel.Left())),
                     kit::Icon("Check", marvolune::Icon::Check, size::kIconS, color::kCyan).Inactive()},
                    {.padding = Insets::Sides(space::kM, 0)});
    // The card is the tappable "Button", and the check mark and the neon frame start hidden until
    // `SetCheck` marks the language in use.
    entries.push_back(Node(fmt::format("LanguageContent{}", entry),
                           {Pressable(On(surface::kCard, face)).Named("Button").Stretch(),
                            Floating(Shape("RawImage", surface::Neon(color::kCyan))).Stretch().Inactive()})
                          .Size(kCell.x, kCell.y));
  }
  constexpr float kListHeight = 640;
  return Popup("LanguageSetPop", Term("SettingPop/Language"),
               {ScrollColumn("Scroll View", {Grid("Languages", 2, kCell, entries)}).Height(kListHeight),
                SecondaryButton("SubmitBtn", Term("SettingPop/DeviceLanguage"), {.icon = marvolune::Icon::Restart})},
               {.closeName = "CloseButton"})
      .With<LanguageSetPopView>();
}

}  // namespace marvolune
