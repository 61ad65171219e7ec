/*
 * Writes a term's words into the `Text` beside it, and again when the language changes or the
 * component is enabled, as long as that text still holds what was written last.
 */
#include "engine/ui/localized_text.h"

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  _term = std::move(term);
  _count.reset();
  Write();
}

void LocalizedText::SetTerm(std::string term, int64_t count) {
  _term = std::move(term);
  _count = count;
  Write();
}

void LocalizedText::CopyFrom(const LocalizedText& source, const CopyMap&) {
  _term = source._term;
  _count = source._count;
  _written = source._written;
  onLocalize = source.onLocalize;
}

void LocalizedText::OnAwake() { Listen(Locale::Get().changed, &LocalizedText::Refresh); }

void LocalizedText::Refresh() {
  if (!Enabled()) return;
  if (_term.empty()) {
    if (onLocalize) onLocalize(*object.Get<Text>());
    return;
  }
  if (object.Get<Text>()->GetText() == _written) Write();
}

void LocalizedText::Write() {
  Text& text = *object.Get<Text>();
  text.SetText(_term.empty() ? "" : _count ? TranslateCount(_term, *_count) : Translate(_term));
  if (onLocalize) onLocalize(text);
  // Read back after the callback, so that what `onLocalize` changed still counts as this
  // component's own words at the next `Refresh`.
  _written = text.GetText();
}

}  // namespace engine
