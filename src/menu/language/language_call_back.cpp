/*
 * Lets a localised text fetch its words from the callback component above it, which reads them
 * from the view on its own object.
 */
#include "menu/language/language_call_back.h"

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace marvolune {

void LanguageCallBack::ChangeLevelDifficultyText(Text& text) const {
  const Ref<ILevelCellTerms> cell = object.Get<ILevelCellTerms>();
  if (!cell || cell->DifficultyTerm().empty()) return;
  text.SetText(Translate(cell->DifficultyTerm()));
}

void LanguageCallBack::Hook(LocalizedText& localized, void (LanguageCallBack::*operation)(Text&) const) {
  localized.onLocalize = [operation](Text& text) {
    // The callback is looked up at each localisation, so a text can be hooked before it has its
    // place in the hierarchy.
    if (const Ref<LanguageCallBack> callBack = text.object.GetAbove<LanguageCallBack>()) ((*callBack).*operation)(text);
  };
}

}  // namespace marvolune
