#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

// Draws the cameras and then the overlay, in every frame that somebody watches. Until then it doesn't touch GL.
class Renderer : public System {
 public:
  using OverlayPainter = void (*)(DrawList&);

  Renderer();
  ~Renderer() override;

  // Draws things as they are now, without presenting them. Needs the host's `Display`. Unless `evenIfShown`, a frame
  // of nothing but the interface, the same as the last one drawn, is left alone: false then.
  bool Draw(bool evenIfShown = true);
  // What the last picture drew into the texture.
  Bitmap ReadBack(const RenderTexture& texture);
  // Of the last picture.
  int DrawCalls() const { return _drawCalls; }
  // What the pictures' copies for drawing take on the graphics side, in bytes.
  size_t PictureBytes() const;
  // Once no frame has been drawn for this long, the rasteriser lets go of what it kept from the last one: past the
  // pauses of a screen that moves. A frame drawn alone after such a pause, as a countdown's tick, lets go at the next.
  static constexpr double kRestSeconds = 0.25;

  // The next frame drawn makes what the lit shaders drawn so far need once a light is near, ahead of a light that is
  // coming, so that the frame it first shines in doesn't wait for it.
  void PrepareLights() { _lightsComing = true; }

  // Starts working out, on a thread of its own, what the first frame's passes need from no display: for a host to
  // call before it opens its window, whose driver takes the longest of a start. Otherwise the renderer starts it as
  // it is made, and the first frame may wait for it.
  static void PrepareAhead();

  // Whether this frame left the screen as it was for a scene that was built in it, to draw that scene in the next,
  // once the pictures it asked for are decoded or `kMostHeldSeconds` have gone by: a host lets that frame follow at
  // once.
  bool HoldsFrame() const { return _holdsFrame; }
  static constexpr double kMostHeldSeconds = 0.04;

  void Step(Phase phase) override;
  void Shutdown() override;

  // Paints the interface over what the cameras have drawn, into a fresh list that covers the screen.
  OverlayPainter overlay = nullptr;

 private:
  class Pipeline;

  void ReportShown();

  std::unique_ptr<Pipeline> _pipeline;
  int _drawCalls = 0;
  bool _presented = false;
  bool _warmedUp = false;
  bool _lightsComing = false;
  bool _holdsFrame = false;
  std::string _sceneSeen;  // by the last frame watched
  std::string _presentedScene;
  std::string _drawnScene;  // by the last frame drawn
};

// Draws things as they are now and reads the screen back; no time passes.
Bitmap CaptureScreen();
// Draws things as they are now and reads back what a camera drew into the texture, top row first; no time passes.
// Blank if no camera draws into it.
Bitmap CaptureTexture(const RenderTexture& texture);

}  // namespace engine
