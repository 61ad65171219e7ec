#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/prefabs_paths.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

struct CameraData;

// One item's own preview: a camera far away, the item's model before it, and the texture it draws into.
struct ModelCamera {
  ModelCamera() = default;
  ModelCamera(Ref<Camera> previewCamera, Ref<Object> itemModel) : camera(previewCamera), model(itemModel) {}

  Ref<Camera> camera;
  Ref<Object> model;  // none until the model has loaded
  bool IsLoadFinished = false;
  // The pictures of a page that show the texture: while any is tied, the camera draws only while one is on show.
  std::vector<Ref<Object>> pictures;
  bool forAnyScreen = false;  // asked for by a screen that ties no picture: it draws whenever it is switched on
  // The pictures that the texture has been fitted to (`FitTo`), and the size asked for first, the most it is drawn at.
  std::vector<Ref<Object>> fittedTo;
  Vec2 largest{0};

  Ref<Object> Item1() const { return camera ? Ref<Object>(camera->object) : nullptr; }
  std::shared_ptr<RenderTexture> Item3() const { return camera ? camera->target : nullptr; }
};

// Draws weapons and head decorations into textures for flat screens: one shared camera for the large view of the item
// being looked at, where the latest request wins, and one camera for each item shown small beside others. It lives
// for the whole game.
class LoadMono : public Component {
 public:
  static constexpr const char* kPath = PrefabsPaths::LoadMono;
  static constexpr Vec2 kShowSize{800, 800}, kGridSize{400, 400};
  static constexpr float kViewSize = 1.2f;  // half the height that a preview camera sees, in the item's units

  enum class CameraLoadType { Local, GridView, ShowView, Null };

  // The one that has been found, found now if need be. The start-up makes it and it stays until the game ends, so
  // screens use it without asking whether it is there.
  static Ref<LoadMono> Instance();

  // The model shows on the shared texture once it has loaded; until then the one before stays.
  std::shared_ptr<RenderTexture> ShowItemTexture(const CameraData& data, Vec2 size = kShowSize);
  // The same, sized by the picture that shows it, which may swell to `leap` times its size for a moment: twice the
  // pixels that the picture covers each way, and no more than `kShowSize`. The screen's filter then averages four of
  // the texture's pixels into each of its own, which keeps thin lines crisp; a larger texture would only be thinned
  // out on its way there, and would hold far more samples for its smooth edges. A picture that has no size yet gets
  // `kShowSize`.
  std::shared_ptr<RenderTexture> ShowItemTexture(const CameraData& data, const Object& picture, float leap = 1);
  static Vec2 TextureSizeFor(const Object& picture, float leap = 1);
  static constexpr float kDetail = 2;  // texture pixels to a screen pixel, each way
  // The record has its texture at once; its model comes when the load ends. The size asked for first is the most that
  // it is drawn at; a later one is ignored. Asked for by a screen in front, as a popup over the Gear page, it draws
  // from now on. The screen then fits it to the picture that shows it (`FitTo`).
  std::shared_ptr<ModelCamera> GetGoAndTexture(const CameraData& data, Vec2 size = kGridSize);
  // The same for a page that names the picture showing it (`DrawFor`): its camera stays dark until then.
  std::shared_ptr<ModelCamera> GetForPicture(const CameraData& data, Vec2 size = kGridSize);
  // The item's camera draws only while one of its pictures is on show (active, on a page that shows, and within the
  // viewport of any scroll view it lies in), and the preview is released once every picture that showed it has gone,
  // as a bought card's. The cameras follow when a picture says it has moved, not in every frame. The texture is
  // fitted to the picture, as by `FitTo`.
  void DrawFor(const std::string& id, Ref<Object> picture);
  // The item's own preview shows in this picture (an image), which holds its texture: the texture is drawn for the
  // largest of the pictures that it has been fitted to and that are still there, at `GridSizeFor` of each. Made again
  // at another size, the new texture is handed to each of those pictures that showed the old one.
  void FitTo(const std::string& id, Ref<Object> picture);
  // The size asked for, `largest`, shrunk evenly until it covers the picture at `kDetail` of its pixels each way, as
  // the large view is: the camera sees the same, only in fewer pixels. A picture that has no size yet gets `largest`.
  static Vec2 GridSizeFor(const Object& picture, Vec2 largest);
  // A picture came on show or went, or its scroll view moved: the cameras follow in the next frame, once laid out.
  void PicturesMoved();
  void ChangeTextureScale(Vec2 size);
  void ShowCommonCamrea() { commonShowCamera->SetActive(true); }
  void HideCommonCamrea() { commonShowCamera->SetActive(false); }
  void AllCameraActiveFalse();
  // While a shop's page shows, only its large preview and the popups in front of it draw: the small previews that
  // the pages behind it tie to their pictures meanwhile are made, but stay dark until the page has gone.
  void OnlyShownPreviewDraws(bool only) {
    _onlyShownDraws = only;
    PicturesMoved();
  }
  Ref<Object> CurrentShowObject() const { return _curObject; }

  // How every preview camera draws: transparent round the item, from the front, without the hidden effects' layer.
  static void SetUpPreviewCamera(Camera& camera, std::shared_ptr<RenderTexture> target);

  static void RemoveOne(const std::string& id, CameraLoadType kind);
  // The screen in front that asked for the item with `GetGoAndTexture` has gone: its preview goes too, unless a page's
  // pictures still show it, which then decide when it draws.
  static void LetGo(const std::string& id);
  static void DestotyAll();

  float gridFactor = 1;
  std::map<std::string, std::shared_ptr<ModelCamera>> GridTupleDic;
  Ref<Object> cameraParent, commonShowCamera;
  std::shared_ptr<RenderTexture> commonShowTexture;
  std::string curShowName;

 private:
  void OnAwake() override;
  void OnDestroy() override;
  Routine LoadShown(CameraData data);
  Routine LoadCached(CameraData data, std::shared_ptr<ModelCamera> record);
  std::shared_ptr<ModelCamera> Record(const CameraData& data, Vec2 size, bool drawNow);
  void Refit(ModelCamera& record);
  Routine FollowWhenLaidOut();
  void FollowPictures();

  Ref<Object> _curObject;
  bool _onlyShownDraws = false;
  bool _followQueued = false;
};

// Stands on a picture tied to a preview, and tells the previews when it may have come on show or gone: switched on or
// off with its page, moved on the screen (scrolled along, or placed elsewhere by a layout as a row above it grows or
// goes), or destroyed.
class PreviewPicture : public Component {
 public:
  Ref<LoadMono> previews;

 private:
  void OnEnable() override { Moved(); }
  void OnDisable() override { Moved(); }
  void LateUpdate() override;
  void Moved();

  Rect _placed{};  // where the picture stood on the screen at the last frame
};

Node LoadMonoTemplate();

}  // namespace marvolune
