#pragma once

#include "engine/scene/node.h"

namespace engine {

// A lit track under a night sky, with its own camera. It uses most of what the renderer can do.
Node NeonBackdrop();

}  // namespace engine
