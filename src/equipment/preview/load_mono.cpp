#include "equipment/preview/load_mono.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/util/effect_hide_layer.h"
#include "app/util/geometry.h"
#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "equipment/preview/stage_fit.h"
#include "store/item_data.h"

namespace marvolune {
namespace {

constexpr float kCameraDepth = -3;
// The last host to have woken: the game has one.
Ref<LoadMono> gInstance;

std::shared_ptr<RenderTexture> MakeTexture(Vec2 size, float factor) {
  return std::make_shared<RenderTexture>(static_cast<int>(std::ceil(size.x / factor)),
                                         static_cast<int>(std::ceil(size.y / factor)));
}

// Switched on, and within the viewport of every scroll view above it: a card scrolled out of sight shows nothing.
bool OnShow(Object& picture) {
  if (!picture.ActiveInHierarchy()) return false;
  for (Ref<Object> above = picture.Parent(); above; above = above->Parent()) {
    const Ref<ScrollView> scroll = above->Get<ScrollView>();
    if (!scroll) continue;
    Object& viewport = scroll->content && scroll->content->object.Parent() ? *scroll->content->object.Parent() : *above;
    const Rect seen = Intersection(picture.Rectangle().WorldRect(), viewport.Rectangle().WorldRect());
    if (seen.size.x <= 0 || seen.size.y <= 0) return false;
  }
  return true;
}

void AddOnce(std::vector<Ref<Object>>& pictures, Ref<Object> picture) {
  if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(std::move(picture));
}

void Place(Object& model, Vec3 position, Vec3 rotation, Vec3 scale) {
  model.SetLocalPosition(position);
  model.SetLocalRotation(Quat(glm::radians(rotation)));
  model.SetLocalScale(scale);
}

}  // namespace

Ref<LoadMono> LoadMono::Instance() {
  if (!gInstance) gInstance = Object::GetInScene<LoadMono>();
  return gInstance;
}

void LoadMono::SetUpPreviewCamera(Camera& camera, std::shared_ptr<RenderTexture> target) {
  camera.depth = kCameraDepth;
  camera.cullingMask = kAllLayers & ~LayerBit(track::kEffectHideLayer);
  camera.background = kClear;
  camera.target = std::move(target);
  camera.orthographic = true;
  camera.orthographicSize = kViewSize;
}

void LoadMono::OnAwake() {
  gInstance = this;
  object.name = "LoadMono";
  object.KeepAcrossScenes();
  cameraParent = Object::Create("cameraParent", object);
  commonShowCamera = Object::Create("commonCamera", cameraParent);
  commonShowCamera->SetPosition(TransTool::NoRepetPos());
  commonShowTexture = MakeTexture(kShowSize, 1);
  SetUpPreviewCamera(*commonShowCamera->Add<Camera>(), commonShowTexture);
  // Nothing shows its texture until the first item is asked for.
  HideCommonCamrea();
}

void LoadMono::OnDestroy() {
  if (gInstance.Get() == this) gInstance = nullptr;
}

std::shared_ptr<RenderTexture> LoadMono::ShowItemTexture(const CameraData& data, Vec2 size) {
  // The same item, shown by a picture of another size, is drawn again at that size.
  ChangeTextureScale(size);
  if (curShowName == data.id) return commonShowTexture;
  curShowName = data.id;
  ShowCommonCamrea();
  StartRoutine(LoadShown(data));
  return commonShowTexture;
}

std::shared_ptr<RenderTexture> LoadMono::ShowItemTexture(const CameraData& data, const Object& picture, float leap) {
  return ShowItemTexture(data, TextureSizeFor(picture, leap));
}

Vec2 LoadMono::TextureSizeFor(const Object& picture, float leap) {
  const Ref<Canvas> canvas = CanvasAbove(picture);
  const RectTransform* rect = picture.FindRectangle();
  const Vec2 units = rect ? rect->Size() : Vec2(0);
  if (!canvas || units.x <= 0 || units.y <= 0) return kShowSize;
  return glm::min(glm::ceil(units * canvas->ScaleFactor() * leap * kDetail), kShowSize);
}

// A later request overtakes this one: its model is dropped, and the one shown before stays until the later arrives.
Routine LoadMono::LoadShown(CameraData data) {
  const auto request = Resources::LoadAsync<Node>(data.path);
  while (!request->done) co_await NextFrame();
  if (!request->asset) {
    LogError("no model {}", data.path);
    co_return;
  }
  if (curShowName != data.id) co_return;
  if (_curObject) _curObject->Destroy();
  _curObject = request->asset->Instantiate(commonShowCamera);
  _curObject->name = data.id;
  Place(*_curObject, data.showViewPosition, data.showViewRotation, data.showViewScale);
  if (data.previewFill > 0) FitModelToStage(*_curObject, *commonShowCamera->Get<Camera>(), data.previewFill);
}

void LoadMono::ChangeTextureScale(Vec2 size) {
  if (commonShowTexture && Vec2(commonShowTexture->Size()) == size) return;
  commonShowTexture = MakeTexture(size, 1);
  commonShowCamera->Get<Camera>()->target = commonShowTexture;
}

std::shared_ptr<ModelCamera> LoadMono::GetGoAndTexture(const CameraData& data, Vec2 size) {
  std::shared_ptr<ModelCamera> record = Record(data, size, true);
  record->forAnyScreen = true;
  return record;
}

std::shared_ptr<ModelCamera> LoadMono::GetForPicture(const CameraData& data, Vec2 size) {
  // Following the pictures first may let go of this very preview, when all its pictures have gone: then it is made
  // again for the one asking.
  FollowPictures();
  if (const auto found = GridTupleDic.find(data.id); found != GridTupleDic.end()) return found->second;
  return Record(data, size, false);
}

void LoadMono::DrawFor(const std::string& id, Ref<Object> picture) {
  const auto found = GridTupleDic.find(id);
  if (found == GridTupleDic.end() || !picture) return;
  std::vector<Ref<Object>>& pictures = found->second->pictures;
  picture->GetOrAdd<PreviewPicture>()->previews = this;
  AddOnce(pictures, std::move(picture));
  // Following the pictures may let go of the record: it is fitted before.
  Refit(*found->second);
  FollowPictures();
  // A card just made has no place in its scroll view until the layout has run.
  PicturesMoved();
}

void LoadMono::FitTo(const std::string& id, Ref<Object> picture) {
  const auto found = GridTupleDic.find(id);
  if (found == GridTupleDic.end() || !picture) return;
  AddOnce(found->second->fittedTo, std::move(picture));
  Refit(*found->second);
}

Vec2 LoadMono::GridSizeFor(const Object& picture, Vec2 largest) {
  const Vec2 needed = TextureSizeFor(picture);
  const float share = std::min(1.0f, std::max(needed.x / largest.x, needed.y / largest.y));
  // The axis that sets the share comes out whole already; the other keeps the shape to half a pixel.
  return glm::round(largest * share);
}

void LoadMono::Refit(ModelCamera& record) {
  const std::shared_ptr<RenderTexture> drawn = record.Item3();
  if (!drawn) return;
  std::erase_if(record.fittedTo, [](const Ref<Object>& picture) { return !picture; });
  Vec2 size{0};
  for (const std::vector<Ref<Object>>* pictures : {&record.pictures, &record.fittedTo}) {
    for (const Ref<Object>& picture : *pictures) {
      if (picture) size = glm::max(size, GridSizeFor(*picture, record.largest));
    }
  }
  if (size.x <= 0) return;
  const std::shared_ptr<RenderTexture> texture = MakeTexture(size, gridFactor);
  if (texture->Size() == drawn->Size()) return;
  record.camera->target = texture;
  for (const std::vector<Ref<Object>>* pictures : {&record.pictures, &record.fittedTo}) {
    for (const Ref<Object>& picture : *pictures) {
      const Ref<Image> image = picture ? picture->Get<Image>() : nullptr;
      if (image && image->GetTexture() == drawn) image->SetTexture(texture);
    }
  }
}

void LoadMono::PicturesMoved() {
  if (!std::exchange(_followQueued, true)) StartRoutine(FollowWhenLaidOut());
}

std::shared_ptr<ModelCamera> LoadMono::Record(const CameraData& data, Vec2 size, bool drawNow) {
  if (const auto found = GridTupleDic.find(data.id); found != GridTupleDic.end()) {
    if (const Ref<Object> cameraObject = found->second->Item1()) cameraObject->SetActive(drawNow);
    return found->second;
  }
  const Ref<Object> cameraObject = Object::Create("Camera_" + data.id, cameraParent);
  cameraObject->SetActive(drawNow);
  const Ref<Camera> camera = cameraObject->Add<Camera>();
  // The texture comes with the record, so that a request during the load already has it.
  SetUpPreviewCamera(*camera, MakeTexture(size, gridFactor));
  auto record = std::make_shared<ModelCamera>(camera, nullptr);
  record->largest = size;
  GridTupleDic.emplace(data.id, record);
  StartRoutine(LoadCached(data, record));
  return record;
}

// In the next frame's routines, where the layout of the frame that moved the pictures has placed them.
Routine LoadMono::FollowWhenLaidOut() {
  co_await NextFrame();
  _followQueued = false;
  FollowPictures();
}

// A camera with tied pictures draws while one of them is on show; with all of them gone, it goes.
void LoadMono::FollowPictures() {
  for (auto it = GridTupleDic.begin(); it != GridTupleDic.end();) {
    ModelCamera& record = *it->second;
    if (record.forAnyScreen || record.pictures.empty()) {
      ++it;
      continue;
    }
    std::erase_if(record.pictures, [](const Ref<Object>& picture) { return !picture; });
    const Ref<Object> cameraObject = record.Item1();
    if (record.pictures.empty()) {
      if (cameraObject) cameraObject->Destroy();
      it = GridTupleDic.erase(it);
      continue;
    }
    const bool shown = !_onlyShownDraws && std::any_of(record.pictures.begin(), record.pictures.end(),
                                                       [](const Ref<Object>& picture) { return OnShow(*picture); });
    if (cameraObject && cameraObject->ActiveSelf() != shown) cameraObject->SetActive(shown);
    ++it;
  }
}

Routine LoadMono::LoadCached(CameraData data, std::shared_ptr<ModelCamera> record) {
  const auto request = Resources::LoadAsync<Node>(data.path);
  while (!request->done) co_await NextFrame();
  // Removed meanwhile: the camera has gone, and so does the result.
  const Ref<Object> cameraObject = record->Item1();
  if (!cameraObject) co_return;
  cameraObject->SetPosition(TransTool::NoRepetPos());
  cameraObject->SetRotation(kNoRotation);
  if (!request->asset) {
    Log("qwv {}", data.path);
    co_return;
  }
  record->model = request->asset->Instantiate(cameraObject);
  record->model->name = data.id;
  Place(*record->model, data.gridViewPosition, data.gridViewRotation, data.gridViewScale);
  if (data.previewFill > 0) FitModelToStage(*record->model, *record->camera, data.previewFill);
  record->IsLoadFinished = true;
}

void LoadMono::AllCameraActiveFalse() {
  for (const auto& [id, record] : GridTupleDic)
    if (const Ref<Object> cameraObject = record->Item1()) cameraObject->SetActive(false);
  HideCommonCamrea();
}

void LoadMono::RemoveOne(const std::string& id, CameraLoadType) {
  auto& cache = gInstance->GridTupleDic;
  const auto found = cache.find(id);
  if (found == cache.end()) return;
  if (const Ref<Object> cameraObject = found->second->Item1()) cameraObject->DestroyNow();
  cache.erase(found);
  Log("qwv Remove {}", id);
}

void LoadMono::LetGo(const std::string& id) {
  const auto found = gInstance->GridTupleDic.find(id);
  if (found == gInstance->GridTupleDic.end()) return;
  if (found->second->pictures.empty()) return RemoveOne(id, CameraLoadType::GridView);
  found->second->forAnyScreen = false;
  gInstance->FollowPictures();
}

void LoadMono::DestotyAll() {
  for (const auto& [id, record] : gInstance->GridTupleDic) {
    if (record->camera) record->camera->SetEnabled(false);
    if (const Ref<Object> cameraObject = record->Item1()) cameraObject->DestroyNow();
  }
  gInstance->GridTupleDic.clear();
}

// A scroll, and a layout that moves the picture without one, both show as a new place on the screen. Only pictures that
// are switched on look, and a look is a few multiplications: the previews follow once for all pictures in a frame.
void PreviewPicture::LateUpdate() {
  const Rect placed = object.Rectangle().WorldRect();
  if (std::exchange(_placed, placed) != placed) Moved();
}

void PreviewPicture::Moved() {
  // Adding this to a picture switches it on before `DrawFor` has said whose it is.
  if (previews) previews->PicturesMoved();
}

Node LoadMonoTemplate() { return Node("LoadMono").With<LoadMono>(); }

}  // namespace marvolune
