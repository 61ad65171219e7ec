/*
 * Declares the popups for render quality, sensitivity, volume and language, each as a view, a
 * mediator and a function that returns its node. The views hold no model: they own the signals,
 * while the mediators inject the user data and the game-wide signals. A view is tied to its node
 * tree by name alone, so a string in ON_CLICK or BIND_VIEW has to change together with the node it
 * names.
 */
#pragma once

#include <map>
#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace marvolune {

class IRunModel;
class IUsrDataModel;
// A scoped enum declared without a base is an int, so it can be passed and stored by value before
// its enumerators are known; the full definition has to keep that base.
enum class RenderQuality;
struct SetSensitiveSignal;
struct SetVolSignal;
struct SwitchLangSignal;
struct SyncUsrDataSignal;
struct UpdateRenderQualitySignal;

// A share as a percent: 0.625 reads "62%", with ties to the even neighbour.
std::string PercentText(float value);
// Two decimals, with ties to the even neighbour: 0.735 gives 0.74, 0.125 gives 0.12.
float RoundSetting(float value);

class QualitySetPopView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/QualitySetPop";

  Signal<RenderQuality> setQualitySignal;
  Signal<> submitQualitySignal, requestUiSignal;

  BINDER_INJECT void Init() override;
  // Close is virtual, so closing through a PopView pointer runs this override as well as the
  // button does.
  void Close() override;
  void UpdateQualityUi(RenderQuality quality, RenderQuality defaultQuality);

 private:
  // The view has no model to read the current quality from, so it asks for it each time this hook
  // runs.
  void PostShow() override { requestUiSignal.Dispatch(); }
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnSubmit();
  ON_CLICK("LowQualityBtn") void OnLow();
  ON_CLICK("HighQualityBtn") void OnHigh();
};

class QualitySetPopMediator : public Mediator<QualitySetPopView> {
  void OnRegister() override;
  void SetQualityUi(RenderQuality quality);
  void SubmitQuality();

  Inject<IUsrDataModel> usrDataModel;
  Inject<IRunModel> runModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateRenderQualitySignal> updateRenderQuality;
  // The braces give the value 0 until a quality is stored, not an indeterminate one.
  RenderQuality _renderQuality{};
};

class SensitityPopView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/SensitivitySetPop";
  // Quarters are exact in binary floating point, so these presets carry no rounding error of their
  // own.
  static constexpr float SensitiveLow = 0.25f, SensitiveMedium = 0.5f, SensitiveHigh = 0.75f;

  Signal<float> SetSensititiveSignal;  // to the mediator, on closing
  Signal<float> InitSensitiveSignal;   // from the mediator

  BINDER_INJECT void Init() override;
  void UpdateSensitiveUi(float value);
  // Static, so a value can be judged without an open popup.
  static bool IsSensitiveCustom(float value);

 private:
  void Update() override;
  // The presets go through the same UpdateSensitiveUi that callers outside the view use, so a
  // change there reaches both.
  ON_CLICK("LowQualityBtn") void OnLow() { UpdateSensitiveUi(SensitiveLow); }
  ON_CLICK("MediumQualityBtn") void OnMedium() { UpdateSensitiveUi(SensitiveMedium); }
  ON_CLICK("HighQualityBtn") void OnHigh() { UpdateSensitiveUi(SensitiveHigh); }
  ON_CLICK("CustomQualityBtn") void OnCustom();
  ON_CLICK("CloseButton") void OnClose();

  BIND_VIEW("Slider") Ref<Slider> _slider;
  BIND_VIEW("SliderText") Ref<Text> _sliderText;
  BIND_VIEW("CustomQualityGlowBtn") Ref<Object> _customGlow;
};

class SensitivityPopMediator : public Mediator<SensitityPopView> {
  void OnRegister() override;
  void SaveSensitive(float value);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<SetSensitiveSignal> setSensitive;
};

class VolumeSetPopView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/VolumeSetPop";
  static constexpr float kDefaultVolume = 0.5f;

  // Both arguments are floats, so swapping them still compiles; dispatcher and listener have to
  // keep this order.
  Signal<float, float> SaveVolSet;  // music, sound

  BINDER_INJECT void Init() override;
  void InitUI(float musicVol, float soundVol);

 private:
  void Update() override;
  // Despite the node's name this submits nothing: it moves both sliders to kDefaultVolume, and
  // OnClose sends the values.
  ON_CLICK("SubmitBtn") void OnDefaults();
  ON_CLICK("CloseButton") void OnClose();

  BIND_VIEW("MusicSlider") Ref<Slider> _musicSlider;
  BIND_VIEW("SoundSlider") Ref<Slider> _soundSlider;
  BIND_VIEW("MusicSliderText") Ref<Text> _musicText;
  BIND_VIEW("SoundSliderText") Ref<Text> _soundText;
};

class VolumeSetPopMediator : public Mediator<VolumeSetPopView> {
  void OnRegister() override;
  void SaveVolSettings(float musicVol, float soundVol);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<SetVolSignal> setVol;
};

class LanguageSetPopView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/LanguageSetPop";

  Signal<> resetSignal;
  Signal<int> LanguageSetSignal;  // the entry's number, from 1

  BINDER_INJECT void Init() override;
  void Close() override;
  // Marks the language in use.
  void SetCheck();

  // Indexing a std::map with an absent key inserts an empty entry, so look up uncertain numbers
  // with find.
  std::map<int, Ref<Object>> LanguageContent;

 private:
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  // The button itself neither closes the popup nor moves the mark; that is left to whoever hears
  // resetSignal.
  ON_CLICK("SubmitBtn") void OnReset() { resetSignal.Dispatch(); }
};

// Injects SwitchLangSignal where the other three mediators here hold SyncUsrDataSignal and a
// signal for their own setting.
class LanguageSetPopMediator : public Mediator<LanguageSetPopView> {
  void OnRegister() override;
  void SetLanguage(int entry);
  void ReSetLanguage();
  void Choose(const std::string& name);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SwitchLangSignal> switchLang;
};

// Makes the player's volumes those of every music and sound source in the game.
void ApplyVolumes(float musicVolume, float soundVolume);

Node QualitySetPopTemplate();
Node SensitivitySetPopTemplate();
Node VolumeSetPopTemplate();
Node LanguageSetPopTemplate();

}  // namespace marvolune
