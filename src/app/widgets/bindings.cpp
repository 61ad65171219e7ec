/*
 * Registers the widgets: pairs views with their mediators in the given context, and files
 * templates under the paths they are loaded by.
 */
#include "app/widgets/bindings.h"

#include "app/util/res_finder.h"
#include "app/widgets/audio_clip_button.h"
#include "app/widgets/click_bling_image.h"
#include "app/widgets/toast_pop.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/context.h"
#include "engine/scene/resources.h"

namespace marvolune {

void BindWidgets(Context& context) {
  context.BindMediator<AudioClipButton, AudioClipButtonMediator>();
  context.BindMediator<ClickBlingImage, ClickBlingImageMediator>();
}

// The template functions are handed over uncalled, each under its own path.
void AddWidgetResources() {
  Resources::AddTemplate(ToastPop::kTemplatePath, ToastPopTemplate);
  Resources::AddTemplate(PrefabsPaths::PlaySound, ClickSoundTemplate);
  AddInterfaceRegistries();
}

}  // namespace marvolune
