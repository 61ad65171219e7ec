/*
 * Fills a grid with a cell for each item, gives the cells pictures and writes those out as PNG
 * files. GetVectorValues lists the items of the kind set in isWeapon; one way of loading draws
 * them with preview cameras over several frames, the other takes ready pictures at once. imageDic,
 * from id to cell picture, joins the steps: loading skips the ids it holds, and selecting and
 * saving read from it. ClearAll must come before an item can be loaded again.
 */
#include "debug/bench/debug_model_image.h"

#include <filesystem>
#include <fstream>

#include "app/util/file_tool.h"
#include "app/util/res_finder.h"
#include "data/config/config_cache.h"
#include "data/config/packaged_config.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "engine/input/application.h"
#include "engine/locale/locale.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "store/assembly_model.h"
#include "store/store_config.h"
#include "store/store_model.h"

namespace marvolune {

// Returns one of two kept lists by reference; ClearAll empties both, so don't hold on to their
// elements past that. An empty list is built again at the next call, so a catalogue that had no
// text the first time is read again.
const std::vector<std::pair<std::string, std::string>>& DebugModelImage::GetVectorValues() {
  if (isWeapon) {
    if (_weaponList.empty()) {
      // The catalogue the game ships with, in its own order: the weapons it shows, and none it keeps hidden.
      const std::string catalogue = ConfigUsing::TextOf(RawConfigType::store);
      if (!catalogue.empty()) {
        for (const WeaponProductcc& weapon : FromJson<StoreConfigModel>(catalogue).weapons) {
          if (weapon.visible) _weaponList.emplace_back(Translate(weapon.name), weapon.id);
        }
      }
    }
    return _weaponList;
  }
  if (_list.empty()) {
    // A decoration's id is its catalogue name.
    for (const DecorationPtr& decoration : Inject<IAssemblyModel>()->DecorationList) {
      _list.emplace_back(Translate("DecorationName/" + decoration->id), decoration->id);
    }
  }
  return _list;
}

void DebugModelImage::LoadAllImage() {
  for (const auto& [shown, itemId] : GetVectorValues()) StartRoutine(Loadimage(itemId, isWeapon));
}

Ref<Image> DebugModelImage::AddCell(const std::string& itemId) {
  const Ref<Object> cell = prefab().Instantiate(parentTF);
  cell->name = itemId;
  // A cell is made for each item as its picture is loaded.
  const Ref<Image> image = cell->GetBelow<Image>("Picture");
  // Entered before the picture arrives, so a second load of the same id stops at its check instead
  // of adding another cell.
  imageDic[itemId] = image;
  if (const Ref<Button> button = cell->Get<Button>()) {
    // The listener keeps its own copy of the id, as the argument is only a reference.
    Listen(button->onClick, [this, itemId] {
      id = itemId;
      Log("qwv click id {}", itemId);
      SelectChange();
    });
  }
  return image;
}

// Both arguments are copies, because the routine goes on over later frames, when the caller's loop
// has ended and isWeapon may have changed.
Routine DebugModelImage::Loadimage(std::string itemId, bool weapon) {
  if (imageDic.contains(itemId)) {
    Log("qwv ContainsKey {}", itemId);
    co_return;
  }
  const Ref<Image> image = AddCell(itemId);
  const CameraData* data = nullptr;
  // These hold on to the item that `data` points to while the routine waits.
  WeaponPtr weaponData;
  DecorationPtr decorationData;
  if (weapon) {
    if (const WeaponPtr* found = Inject<IStoreModel>()->WeaponDic.Find(itemId)) data = (weaponData = *found).get();
  } else {
    for (const DecorationPtr& decoration : Inject<IAssemblyModel>()->DecorationList) {
      if (decoration->id == itemId) data = (decorationData = decoration).get();
    }
  }
  const Ref<LoadMono> previews = LoadMono::Instance();
  if (!data) co_return LogWarning("qwv  No id {}", itemId);
  const std::shared_ptr<ModelCamera> preview = previews->GetGoAndTexture(*data, weapon ? kWeaponSize : kDecorationSize);
  while (!preview->IsLoadFinished) co_await NextFrame();
  textureCam = preview->camera;
  // ClearAll may have destroyed the cell during the wait.
  if (image) image->SetTexture(preview->Item3());
  // The item may have been chosen before its picture was ready, so the large picture is refreshed
  // now.
  if (itemId == id) SelectChange();
}

void DebugModelImage::LoadAllImageFromTexture() {
  const std::shared_ptr<ModelImgeUsing> pictures = ResFinder::modelImgeUsing();
  for (const auto& [shown, itemId] : GetVectorValues()) {
    if (imageDic.contains(itemId)) {
      Log("qwv ContainsKey {}", itemId);
      continue;
    }
    const Ref<Image> image = AddCell(itemId);
    if (image && pictures) image->SetTexture(pictures->GetTexture(itemId));
  }
}

void DebugModelImage::SelectChange() {
  const auto cell = imageDic.find(id);
  if (cell == imageDic.end() || !cell->second || !curImage) return;
  curImage->SetTexture(cell->second->GetTexture());
}

std::string DebugModelImage::GetDirPath() const {
  return (std::filesystem::path(Application::Get().ProfileFolder()) /
          (isWeapon ? "RawResources/Sprite/modelsImg/Weapon" : "RawResources/Sprite/modelsImg/Decoration"))
      .string();
}

void DebugModelImage::SavaImage(const std::string& itemId, const TexturePtr& texture) {
  // Only a render texture can be written; a null pointer or a texture of another kind ends here
  // with a warning.
  const auto* drawn = dynamic_cast<const RenderTexture*>(texture.get());
  if (!drawn) return LogWarning("qwv  No id {}", itemId);
  // The id comes from the catalogue and becomes a path: only a plain file name will do.
  if (!FileTool::IsPlainFileName(itemId)) return LogWarning("qwv  the preview name {} is not a file name", itemId);
  const std::string dir = GetDirPath();
  if (!SaveRenderTextureToPNG(*drawn, dir, itemId)) return LogError("qwv can't save {}/{}", dir, itemId);
  Log("save {}/{}", dir, itemId);
  if (saved) saved(dir + "/" + itemId + ".png");
}

void DebugModelImage::SavaAllImage() {
  for (const auto& [itemId, image] : imageDic) {
    if (image) SavaImage(itemId, image->GetTexture());
  }
}

void DebugModelImage::SavaOneImage() {
  const auto cell = imageDic.find(id);
  if (cell == imageDic.end() || !cell->second) return Log("qwv  No id {}", id);
  SavaImage(id, cell->second->GetTexture());
}

bool DebugModelImage::SaveRenderTextureToPNG(const RenderTexture& texture, const std::string& dir,
                                             const std::string& name) {
  const Bitmap picture = CaptureTexture(texture);
  std::error_code error;
  // A failure here isn't checked on its own: without the folder the file doesn't open, and good()
  // returns false.
  std::filesystem::create_directories(dir, error);
  std::ofstream file(std::filesystem::path(dir) / (name + ".png"), std::ios::binary | std::ios::trunc);
  file << picture.EncodePng();
  return file.good();
}

void DebugModelImage::ClearAll() {
  imageDic.clear();
  if (parentTF) parentTF->DestroyChildren();
  // The lists go too, so the next GetVectorValues translates the names anew. The chosen id stays.
  _list.clear();
  _weaponList.clear();
}

}  // namespace marvolune
