#pragma once

#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"

namespace engine {

class DrawList;
class Graphic;

// The whole interface as the player sees it: what is drawn, in which order, and what a press hits.
class Canvases : public System {
 public:
  struct Shown {
    Graphic* graphic;
    CanvasScope scope;
    float scaleFactor;  // of its canvas
    int place;          // in the tree
  };

  Canvases();

  // The enabled graphics on enabled canvases, from back to front, clear ones too. Valid until the next call of any
  // kind.
  std::span<const Shown> Collect();
  // The raycast targets under a point of the screen, from front to back.
  std::vector<Ref<Graphic>> Raycast(Vec2 pixel);
  void Paint(DrawList& list);

  void Step(Phase phase) override;

  GlyphAtlas glyphs;

 private:
  friend class Canvas;
  void Add(Canvas& canvas);
  void Collect(const Object& object, CanvasScope scope, float scaleFactor);

  std::vector<Ref<Canvas>> _canvases;  // in the order of waking, which decides between equal sorting orders
  std::vector<Shown> _shown;
  Vec2 _screenSize;
};

}  // namespace engine
