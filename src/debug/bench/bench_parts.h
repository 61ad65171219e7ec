#pragma once

#include <array>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class InputField;
}

namespace marvolune {

class FogBeam;

// Marks a test set-up whose colours are switched by hand; it does nothing itself.
class DebugColorSwitch : public Component {};

// Spaces its children along the track: child i stands at z = `move` × i, keeping its x and y.
class DebugSetObjOffset : public Component {
 public:
  void Do();

  float move = 2;
};

// Gives every direct child's renderer the same mesh and material, to compare them side by side. Grandchildren, and
// children without a renderer, are left as they are.
class DebugSwitchModel : public Component {
 public:
  void Switch();

  MeshPtr mesh;
  MaterialPtr mat;
};

// One of the run scene's shared materials, as the colour tuner sets it.
struct ColorMat {
  std::string matName;
  Color color = kWhite;
  float hdr = 0;  // stops of brightness for a glowing colour
  int id = 0;     // the material's place among the scene's

  bool IsHdrMat() const;
};

// A colour tuner for the run scene's shared materials and its fog: a `ColorMat` for each material, written to the
// materials on `OnChanged`. Two take their colour plainly; all others glow with it, at its brightness; the fog's
// entry also tints every fog beam found in the scene.
class DebugSceneColor : public Component {
 public:
  static constexpr int kMaxMaterials = 20;
  static const std::array<std::string_view, kMaxMaterials> matNames;  // by index; most are unnamed

  // The materials that a run's scene shares.
  static std::vector<MaterialPtr> AmbientMatArr();
  static bool IsHdrMat(int id);

  // An entry for each material, named.
  void OnActive();
  void ReFresh();
  void OnChanged();
  void SetColorHdr(int i);
  void SetColor(int i);
  void CheckFogColor(Color color, float hdr);
  void GetFogs();

  std::vector<ColorMat> colorMats;

 private:
  std::vector<Ref<FogBeam>> _volumetricFogArr;
};

// Sends a feedback mail straight from a field, past the form's limits of length and count.
class SendEmailTest : public Component {
 public:
  ON_CLICK("btn_Send") void OnSend();

 private:
  BINDER_INJECT void OnAwake() override;

  BIND_VIEW("inputField") Ref<InputField> _field;
};

}  // namespace marvolune
