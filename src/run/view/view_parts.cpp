/*
 * Tests for a template by actually loading it; null means none.
 */
#include "run/view/view_parts.h"

#include "engine/scene/resources.h"

namespace marvolune {

bool TemplateExists(std::string_view path) { return Resources::Load<Node>(path) != nullptr; }

}  // namespace marvolune
