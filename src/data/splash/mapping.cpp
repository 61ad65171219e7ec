#include "data/splash/mapping.h"

#include "data/config/ab_version_model.h"
#include "data/config/config_cache.h"
#include "data/config/config_model.h"
#include "data/config/notice_config_model.h"
#include "data/config/packaged_config.h"
#include "data/config/theme_model.h"
#include "data/save/save_signals.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"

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

}  // namespace

// The order matters: each model may read all that come before it.
void MapConfiguration() {
  const ConfigUsing& assets = ConfigUsing::Instance();

  Inject<IConfigModel>()->Mapping(FromJson<Config>(CachedText(ConfigFileType::Config)));
  Inject<IABVersionModel>()->Mapping();
  Log("qwv CheckUsrDataSignal Ab");
  Inject<CheckUsrDataSignal>()->Dispatch();
  MergeTerms(assets.languagesDelta);

  Inject<IThemeModel>()->Init(CachedText(RawConfigType::theme));

  Inject<INoticeConfigModel>()->Init(ConfigUsing::TextOf(RawConfigType::noticeCommonConfig),
                                     CachedText(ConfigFileType::Notice));
}

}  // namespace marvolune
