/*
 * Classes the machine as high or low end, settles the render quality from that and from the save,
 * and applies the saved volumes. The mediator does it all as it registers, once `SplashMediator`
 * has instantiated its view, and its closing signal lets the start-up go on to the version file.
 */
#include "data/splash/performance_run_score.h"

#include "app/signals/app_signals.h"
#include "app/state/debug_mode.h"
#include "app/state/run_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/window/device.h"
#include "popups/settings/volume_set_pop.h"

namespace marvolune {
namespace {

constexpr int kIntegratedGraphicsVendor = 0x8086;
constexpr int kHighEndProcessors = 5;
constexpr int kHighEndGraphicsMb = 2000;
constexpr int kHighEndSystemMb = 4000;
constexpr float kHighEndScore = 290;
constexpr float kLowEndScore = 280;
constexpr int kNotChosen = -1;

}  // namespace

// All four conditions must hold, and the limits themselves pass. Eight processors with 4000 MB of
// system memory but 1999 MB of graphics memory still make a low-end machine.
bool IsHighEnd(const platform::Device& device) {
  return device.graphicsVendorId != kIntegratedGraphicsVendor && device.processorCount >= kHighEndProcessors &&
         device.graphicsMemoryMb >= kHighEndGraphicsMb && device.systemMemoryMb >= kHighEndSystemMb;
}

void PerformanceRunScoreMediator::OnRegister() {
  const auto& device = GetService<platform::Device>();
  if (DebugMode::IsOn()) {
    Log("-PerformanceRunScore \ngraphicsMemorySize={} ; systemMemorySize={} ;\nprocessorCount={} ; "
        "graphicsDeviceVendorID={}",
        device.graphicsMemoryMb, device.systemMemoryMb, device.processorCount, device.graphicsVendorId);
  }

  // The device is classed at every start, so that the settings mark its own quality and not the low one; only the
  // first start makes that its quality.
  const bool highEnd = IsHighEnd(device);
  runModel->PerformanceRunScore = highEnd ? kHighEndScore : kLowEndScore;
  runModel->DefaultRenderQuality = highEnd ? RenderQuality::High : RenderQuality::Low;
  if (usrDataModel->usrSettingModel.renderQuality == kNotChosen) {
    Log("RenderQuality  {}", highEnd ? "High" : "Low");
    usrDataModel->usrSettingModel.renderQuality = static_cast<int>(runModel->DefaultRenderQuality);
    syncUsrData->Dispatch();
  }
  // Must follow the block above, which replaces `kNotChosen` with a real quality. A saved choice
  // wins over the class: a high-end machine with Low saved runs at Low, while its default stays
  // High.
  runModel->renderQuality = static_cast<RenderQuality>(usrDataModel->usrSettingModel.renderQuality);
  ApplyVolumes(usrDataModel->usrSettingModel.musicVolume, usrDataModel->usrSettingModel.soundVolume);
  scored->Dispatch();
}

}  // namespace marvolune
