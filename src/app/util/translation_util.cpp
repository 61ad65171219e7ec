/*
 * Looks up terms in the current locale and keeps texts in step with it: a `TranslateTextComp`
 * fills its text at the start and again at each `SwitchLanguage` event. Events are shared by name
 * through one engine-held map.
 */
#include "app/util/translation_util.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace marvolune {
namespace {

struct NamedEvents {
  std::map<std::string, Signal<>> byName;
};

}  // namespace

std::string EventName::Get(UserEvent value) {
  constexpr std::array kNames{"SwitchLanguage", "RewardedAdStartLoading", "RewardedAdLoaded", "MusicVolumeChanged"};
  // The names follow the order of `UserEvent`, so the first gives "UserSwitchLanguage". A value
  // without a name makes `at` throw.
  return std::string("User") + kNames.at(static_cast<size_t>(value));
}

// The first request creates the event, so listener and sender may come in either order. A map's
// references stay valid as other names are added.
Signal<>& NamedEvent(const std::string& name) { return Engine::Get<NamedEvents>().byName[name]; }

std::string TranslationUtil::GetTranslation(std::string_view key, std::span<const FormatArg> args) {
  const std::string* translation = Locale::Get().Find(key);
  if (!translation) return "ERROR:KeyNotFound: " + std::string(key);
  try {
    return FormatList(*translation, args);
  } catch (const FormatError&) {
    // Arguments that don't fit the term leave its raw text on show instead of an exception.
    return *translation;
  }
}

void TranslationUtil::SwitchLanguage(Lang lang) { Locale::Get().SetLanguage(lang); }

void TranslateTextComp::Start() {
  Refresh();
  Listen(NamedEvent(EventName::Get(UserEvent::SwitchLanguage)), &TranslateTextComp::Refresh);
}

void TranslateTextComp::Refresh() {
  if (!text) text = object.Get<Text>();
  if (translateKey.empty() || !text) return;
  // The span only points at this local, which must live until the call returns. An empty parameter
  // is passed as no argument at all.
  const FormatArg argument(param);
  text->SetText(TranslationUtil::GetTranslation(translateKey, {&argument, param.empty() ? 0u : 1u}) + appendString);
}

void TranslateTextComp::CopyFrom(const TranslateTextComp& source, const CopyMap& copies) {
  text = copies(source.text);
  translateKey = source.translateKey;
  param = source.param;
  appendString = source.appendString;
}

}  // namespace marvolune
