#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/signal.h"
#include "engine/locale/lang.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

enum class UserEvent { SwitchLanguage, RewardedAdStartLoading, RewardedAdLoaded, MusicVolumeChanged };

namespace EventName {

std::string Get(UserEvent value);

}  // namespace EventName

// The one event of that name.
Signal<>& NamedEvent(const std::string& name);

namespace TranslationUtil {

// Unlike `Translate`, this fills no named parameters, and says so in the result if the term is unknown.
std::string GetTranslation(std::string_view key, std::span<const FormatArg> args = {});
void SwitchLanguage(Lang lang);

}  // namespace TranslationUtil

// Fills a text from a term that takes at most one parameter.
class TranslateTextComp : public Component {
 public:
  void Refresh();
  // Counts from the next `Refresh`.
  void SetParameter(std::string parameter) { param = std::move(parameter); }
  void CopyFrom(const TranslateTextComp& source, const CopyMap& copies);

  Ref<Text> text;  // without one, the text on the same object
  std::string translateKey, param, appendString;

 private:
  void Start() override;
};

}  // namespace marvolune
