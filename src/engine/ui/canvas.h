#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// What the objects above a graphic make of it.
struct CanvasScope {
  bool visible = true;
  bool blocksRaycasts = true;
  int order = 0;
  Color tint;
  Rect clip;       // in pixels
  Rect childClip;  // for the objects below
  EdgeFade fade, childFade;

  // Moves only the picture, not what is hit: a point of the screen is drawn at `point * zoom + shift`.
  float zoom = 1;
  Vec2 shift{0};

  Rect Drawn(Rect pixels) const { return {pixels.min * zoom + shift, pixels.size * zoom}; }
  void ZoomAbout(Vec2 pixel, float factor) {
    shift += pixel * zoom * (1 - factor);
    zoom *= factor;
  }
};

// A component that has a say in how its object, and all below it, are drawn and hit.
class CanvasModifier : public Component {
 public:
  virtual void Modify(CanvasScope& scope) const = 0;
};

// Shows the graphics at and below its object, parents first and siblings in order. Disabling it hides them and leaves
// them running. The topmost canvas of a tree covers the screen, and its world space is the screen's pixels.
class Canvas : public CanvasModifier {
 public:
  // Higher orders are drawn later and hit first. A nested canvas without one is drawn in its place in the tree; with
  // one it also escapes the masks above it.
  std::optional<int> sortingOrder;
  // Off, presses pass through everything on it.
  bool blocksRaycasts = true;

  // The size in units that the interface is designed for. Without a match the canvas is at least that large both
  // ways; a match of 0 keeps exactly its width, and 1 its height.
  void SetReferenceSize(Vec2 size);
  void SetMatch(std::optional<float> widthOrHeight);
  std::optional<float> Match() const { return _match; }

  bool IsRoot() const { return _isRoot; }
  // Pixels for each unit: that of the topmost canvas.
  float ScaleFactor() const;

  void Modify(CanvasScope& scope) const override;
  void CopyFrom(const Canvas& source, const CopyMap& copies);

 protected:
  void OnAwake() override;
  void OnParentChanged() override;

 private:
  friend class Canvases;
  void CoverScreen();

  Vec2 _referenceSize{750, 1334};
  std::optional<float> _match;
  bool _isRoot = false;
};

// Fades, tints or switches off everything at and below its object.
class CanvasGroup : public CanvasModifier {
 public:
  float alpha = 1;
  Color tint;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False if an enabled group at or above `target` is not interactable.
  static bool AllowsInteraction(const Object& target);

  void Modify(CanvasScope& scope) const override;
  void CopyFrom(const CanvasGroup& source, const CopyMap& copies);
};

// Hides what its children draw outside its rectangle; nor can they be pressed there.
class Mask : public CanvasModifier {
 public:
  // Negative insets leave room for glows.
  Insets insets;
  // In units from its edges, inside the insets, over which what it shows fades out: a scroll view sets it at an edge
  // that content runs past.
  Insets fade;

  void Modify(CanvasScope& scope) const override;
  void CopyFrom(const Mask& source, const CopyMap&) {
    insets = source.insets;
    fade = source.fade;
  }
};

// The nearest canvas above the object, not counting its own: the one that a popup it opens stands on.
Ref<Canvas> CanvasAbove(const Object& object);

}  // namespace engine
