#include "engine/ui/localized_text.h"

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  _term = std::move(term);
  Write();
}

void LocalizedText::CopyFrom(const LocalizedText& source, const CopyMap&) {
  _term = source._term;
  _written = source._written;
}

void LocalizedText::OnAwake() { Listen(Locale::Get().changed, &LocalizedText::Refresh); }

void LocalizedText::Refresh() {
  if (Enabled() && !_term.empty() && object.Get<Text>()->GetText() == _written) Write();
}

void LocalizedText::Write() {
  _written = _term.empty() ? "" : Translate(_term);
  object.Get<Text>()->SetText(_written);
}

}  // namespace engine
