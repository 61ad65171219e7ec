#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Text;

// Names a text of content/terms.
struct Term {
  explicit Term(std::string key) : key(std::move(key)) {}
  std::string key;
};

// Keeps the `Text` on its object in the current language while it is enabled.
// Words that code writes into that text end this, until the next `SetTerm`.
class LocalizedText : public Component {
 public:
  void SetTerm(std::string term);
  // The term's words for a count of things, in the form that the language gives the count (`TranslateCount`).
  void SetTerm(std::string term, int64_t count);
  // Empty while the words come from elsewhere.
  const std::string& TermKey() const { return _term; }

  void CopyFrom(const LocalizedText& source, const CopyMap& copies);

  // Runs each time the text is localised, after its term's words are written. A text whose words come from
  // elsewhere (one without a term) writes them here in the language just chosen.
  std::function<void(Text&)> onLocalize;

 private:
  void OnAwake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
  void Write();

  std::string _term;
  std::optional<int64_t> _count;
  std::string _written;
};

}  // namespace engine
