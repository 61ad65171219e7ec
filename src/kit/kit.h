#pragma once

// All that a screen's template is made of. See docs/kit.md.
#include "kit/buttons.h"
#include "kit/controls.h"
#include "kit/frames.h"
#include "kit/indicators.h"
#include "kit/labels.h"
#include "kit/layout.h"
#include "kit/pictures.h"
