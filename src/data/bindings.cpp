/*
 * Registers the configuration models, the cover cache and the asset loader with a context, and
 * ties CacheInitSignal to the command that gives the cache its ContextView.
 */
#include "data/bindings.h"

#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/config/notice_config_model.h"
#include "data/config/theme_model.h"
#include "data/loading/thumb_cache_model.h"

namespace marvolune {
namespace {

class CacheInitCommand : public Command {
 public:
  // The object behind contextView must already carry a ContextView, because the result is
  // dereferenced at once.
  void Execute() { thumbCacheModel->SetContext(*contextView->Get<ContextView>()); }

 private:
  Inject<ThumbCacheModel> thumbCacheModel;
};

}  // namespace

void BindConfiguration(Context& context) {
  context.BindShared<IConfigModel, ConfigModel>();
  context.BindShared<IABVersionModel, ABVersionModel>();
  context.BindShared<IThemeModel, ThemeModel>();
  context.BindShared<INoticeConfigModel, NoticeConfigModel>();
  context.BindShared<ThumbCacheModel>();
  context.BindSharedPerInjection<IAssetLoader, AssetLoader>();
  context.BindCommand<CacheInitSignal, CacheInitCommand>();
}

}  // namespace marvolune
