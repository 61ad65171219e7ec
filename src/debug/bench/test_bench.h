#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class DebugModelImage;
class DebugSceneColor;
class DebugSetObjOffset;
class DebugSwitchModel;

// The developers' test bench, over the debug panel: the preview pictures of the items, a stage of the run scene's
// materials and fog beams with a colour row for each material, children spaced along the track, a row of meshes
// that switch to one mesh and material, and a mail sent past the form's limits. Its back button closes it.
class TestBench : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/debug/TestBench";

 private:
  void OnAwake() override;
  void OnDestroy() override;
  void Close();
  void ShowKind(bool weapon);
  void ApplyColours();
  void ShowOffsets();
  void Click(std::string_view name, void (TestBench::*handler)());

  void LoadAll();
  void LoadOne();
  void LoadFromPictures();
  void SaveAll();
  void SaveOne();
  void ClearAll();
  void Space();
  void SwitchMeshes();

  Ref<DebugModelImage> _images;
  Ref<DebugSceneColor> _colours;
  Ref<DebugSetObjOffset> _spacing;
  Ref<DebugSwitchModel> _meshes;
  Ref<Object> _stage;
  Ref<Text> _previewText, _offsetText;
  int _saved = 0;
};

Node TestBenchTemplate();

}  // namespace marvolune
