#pragma once

#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace engine {

// An empty engine with the package and an offscreen display.
class DrawingTest : public EngineTest {
 protected:
  explicit DrawingTest(int width = 540, int height = 960);

  // Takes a picture, and keeps it as <name>.png in the folder that MARVOLUNE_PICTURES names, if any.
  Bitmap Shot(std::string_view name);
  static bool KeepsPictures();
};

}  // namespace engine
