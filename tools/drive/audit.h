#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
class ScrollView;
}  // namespace engine

namespace drive {

// What a player would call a fault on the screen as it stands: clipped, squeezed or overlapping words, controls too
// small or covered to press, keys and placeholders in place of words, words of another language, and in a language
// read from the right, rows that still run from the left.
struct Finding {
  std::string_view rule;
  const engine::Object* element;  // valid until the next frame
  std::string path;               // as `tree` shows it
  engine::Rect pixels;            // from the top left, as in a picture
  std::string detail;

  // "audit: small: Menu/Panel/SetBtn [477 132 30 30]: takes presses on 30x30 px, less than 40x40"
  std::string Line() const;
};

struct AuditRule {
  std::string_view name;
  std::string_view help;
};

// In the order in which findings are listed.
std::span<const AuditRule> AuditRules();

// Looks at what stands in front: whatever lies behind a cover over the whole screen, such as the scrim of a popup, is
// left to the audit of the screen under it.
std::vector<Finding> Audit();

// The lists in front that can scroll, so that they may be audited at each end too.
std::vector<engine::ScrollView*> ListsInFront();

}  // namespace drive
