#include "data/splash/mapping.h"

#include "app/lifecycle/process_model.h"
#include "app/state/bp_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "battlepass/bindings.h"
#include "battlepass/slot_gift_model.h"
#include "catalogue/level_mgr_model.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_cache.h"
#include "data/config/config_model.h"
#include "data/config/notice_config_model.h"
#include "data/config/packaged_config.h"
#include "data/config/theme_model.h"
#include "data/save/save_signals.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "menu/tabs/tab_config_model.h"
#include "popups/redeem/redeem_model.h"
#include "store/assembly_model.h"
#include "store/power_model.h"
#include "store/store_model.h"
#include "story/story_model.h"

namespace marvolune {
namespace {

using ConfigTool::CachedText;

void MergeTerms(const LanguagesDelta& delta) {
  if (delta.deltaTerms.empty()) return;
  Locale& locale = Locale::Get();
  for (const auto& [term, translations] : delta.deltaTerms) {
    if (!locale.Find(term)) Log("DontExist  {}", term);
    for (const auto& [language, value] : translations) locale.SetTranslation(term, language, value);
  }
  locale.changed.Dispatch();
}

void ExtractLevelConf() {
  const Inject<IProcessModel> process;
  process->SetState(ProcessState::StartLevelConfExtract);
  Inject<ILevelConfigModel>()->Init(FromJson<LevelConfig>(CachedText(ConfigFileType::LevelConf)),
                                    FromJson<HotConfig>(CachedText(ConfigFileType::HotLevelConfig)));
  process->SetState(ProcessState::CompleteLevelConfExtract);
  Inject<ILevelMgrModel>()->CheckLevelUnlock();
}

void CompleteCatalogue() {
  const Inject<ILevelConfigModel> catalogue;
  catalogue->InitBpSongList();
  catalogue->InitHideSongList();
  catalogue->InitDiffcultFcSongsDic();
  catalogue->firstLoadComplete = true;
}

}  // namespace

// The order matters, since a model may read any that comes before it:
// - the configuration first: the test groups copy their table from it, the save's daily check reads the pass's start
//   from it, and every model after reads it;
// - the save's daily check before the notice board, which skips the notices that the player put away for the day;
// - the song tabs before the catalogue, which gives them the newest songs;
// - the store and the decorations before the gift offers, which drop an offer of an unknown weapon or decoration;
// - the battle pass before the catalogue is completed, which prices the songs of the seasons that have ended;
// - the catalogue before the notice board, which shows the news of songs only when there is some.
void MapConfiguration() {
  const ConfigUsing& assets = ConfigUsing::Instance();

  Inject<IConfigModel>()->Mapping(FromJson<Config>(CachedText(ConfigFileType::Config)));
  Inject<IABVersionModel>()->Mapping();
  Log("qwv CheckUsrDataSignal Ab");
  Inject<CheckUsrDataSignal>()->Dispatch();
  MergeTerms(assets.languagesDelta);

  Inject<IStoreModel>()->Init(CachedText(RawConfigType::store));
  Inject<IThemeModel>()->Init(CachedText(RawConfigType::theme));
  Inject<IRedeemModel>()->Init(CachedText(RawConfigType::redeem));
  Inject<IAssemblyModel>()->Init(assets.decorationConfig);
  Inject<ITabConfigModel>()->Init(assets.TabConfig_Android);
  Inject<ISlotGiftModel>()->InitSlotGift(assets.slotGiftConfig);
  Inject<IBpModel>()->Init(assets.battlePassConfig);
  ExtractLevelConf();
  Inject<IPowerModel>()->Init();
  Inject<IGiftModel>()->Init();
  CompleteCatalogue();
  Inject<IStoryModel>()->InitStorySaveData();
  // With the passes known, their checkout opens: a pass paid in an earlier launch is granted now.
  Inject<BpInjectSignal>()->Dispatch();

  Inject<INoticeConfigModel>()->Init(ConfigUsing::TextOf(RawConfigType::noticeCommonConfig),
                                     CachedText(ConfigFileType::Notice));
}

}  // namespace marvolune
