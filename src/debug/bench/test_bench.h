#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Dropdown;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace marvolune {

class DebugModelImage;
class DebugSceneColor;
class DebugSetObjOffset;
class DebugSwitchModel;

// One of the bench's colour rows, one for each of the scene's named materials, bound as the bench reads it.
class BenchColourRow : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("ColorField") Ref<InputField> colour;
  BIND_VIEW("HdrField") Ref<InputField> hdr;
};

// The bench's stage, made as the bench opens, with the texture it draws into.
class BenchStage : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Spaced") Ref<DebugSetObjOffset> spacing;
  BIND_VIEW("Meshes") Ref<DebugSwitchModel> meshes;
};

// The developers' test bench, over the debug panel: the preview pictures of the items, a stage of the run scene's
// materials and fog beams with a colour row for each material, children spaced along the track, a row of meshes
// that switch to one mesh and material, and a mail sent past the form's limits. Its back button closes it.
class TestBench : public Component {
 public:
  static constexpr const char* kPath = PrefabsPaths::TestBench;

 private:
  BINDER_INJECT void OnAwake() override;
  void OnDestroy() override;
  ON_CLICK("BenchBackBtn") void Close();
  void ShowKind(bool weapon);
  ON_CLICK("ApplyColorsBtn") void ApplyColours();
  void ShowOffsets();

  ON_CLICK("LoadAllImageBtn") void LoadAll();
  ON_CLICK("LoadOneImageBtn") void LoadOne();
  ON_CLICK("LoadFromTextureBtn") void LoadFromPictures();
  ON_CLICK("SaveAllImageBtn") void SaveAll();
  ON_CLICK("SaveOneImageBtn") void SaveOne();
  ON_CLICK("ClearAllImageBtn") void ClearAll();
  ON_CLICK("SpaceChildrenBtn") void Space();
  ON_CLICK("SwitchMeshBtn") void SwitchMeshes();

  BIND_VIEW("StageView") Ref<Image> _stageView;
  BIND_VIEW("ImageGrid") Ref<Object> _imageGrid;
  BIND_VIEW("CurImage") Ref<Image> _curImage;
  BIND_VIEW("PreviewText") Ref<Text> _previewText;
  BIND_VIEW("OffsetText") Ref<Text> _offsetText;
  BIND_VIEW("KindDropdown") Ref<Dropdown> _kindDropdown;
  BIND_VIEW("ItemDropdown") Ref<Dropdown> _itemDropdown;
  BIND_VIEW("ColorRows") Ref<Object> _colourRows;

  Ref<DebugModelImage> _images;
  Ref<DebugSceneColor> _colours;
  BenchStage _stage;
  int _saved = 0;
};

Node TestBenchTemplate();

}  // namespace marvolune
