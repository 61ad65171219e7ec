#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace marvolune {

// Makes the preview pictures of weapons and head decorations: each item drawn by the preview cameras into a cell of
// a grid, one of them large, and saved as PNG files in the profile folder for the artists.
class DebugModelImage : public Component {
 public:
  static constexpr Vec2 kWeaponSize{600, 600}, kDecorationSize{500, 540};

  // The items of the kind chosen, as shown and by id: weapons that are on show, in the store's order, and every
  // head decoration. Made on first use, kept while not empty.
  const std::vector<std::pair<std::string, std::string>>& GetVectorValues();
  static std::vector<std::pair<std::string, bool>> GetBoolValues() { return {{"Weapon", true}, {"Decoration", false}}; }

  void LoadAllImage();
  void LoadOneImage() { StartRoutine(Loadimage(id, isWeapon)); }
  // From the pictures that ship with the game, in place of the preview cameras.
  void LoadAllImageFromTexture();
  void SelectChange();
  void SavaAllImage();
  void SavaOneImage();
  void ClearAll();
  // Where the kind's pictures go.
  std::string GetDirPath() const;
  // Writes dir/name.png, replacing one of that name; false if it can't.
  static bool SaveRenderTextureToPNG(const RenderTexture& texture, const std::string& dir, const std::string& name);

  std::string id;
  bool isWeapon = true;
  Ref<Object> parentTF;  // the cells' grid
  Ref<Image> curImage;   // the large picture
  Ref<Camera> textureCam;
  std::map<std::string, Ref<Image>> imageDic;
  std::function<Node()> prefab;  // a cell: a picture that is a button
  // Told of every picture saved, with its path.
  std::function<void(const std::string&)> saved;

 private:
  Routine Loadimage(std::string itemId, bool weapon);
  Ref<Image> AddCell(const std::string& itemId);
  void SavaImage(const std::string& itemId, const TexturePtr& texture);

  std::vector<std::pair<std::string, std::string>> _list, _weaponList;
};

}  // namespace marvolune
