/*
 * Loads the template at a path and reports whether anything came back.
 */
#include "popups/framework/pop_exists.h"

#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "kit/prelude.h"

namespace marvolune {

bool PopupExists(std::string_view path) { return Resources::Load<Node>(path) != nullptr; }

}  // namespace marvolune
