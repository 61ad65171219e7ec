/*
 * Hangs a picture prefab ahead of the runner, keeps its distance in z, and tints the sky. The
 * mediator passes signals on to the view and calls Init after its listeners are in place. The
 * stored _oriChrismasImgPos links the steps: Init records it, StartRun changes its x and y, and
 * CheckPlayerPos turns it into the picture's place.
 */
#include "level/scenery/chrismas_scene_view.h"

#include "data/config/prefabs_paths.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "level/level_signals.h"
#include "level/scenery/scene_pieces.h"

namespace marvolune {

void ChrismasSceneParts::BindParts() { BINDER_PROLOGUE(); }

void ChrismasSceneView::Init() {
  if (const Ref<Camera> main = Camera::Main()) main->farClip = kFarClip;
  // The dress stands in the scene's root, beside the sky.
  _scene.BindTo(object.Parent());
  // A sky of its own, so that tinting it leaves the shared one alone.
  _scene.skyCamera->sky = scenery::SixSidedSky();
  _scene.skyCamera->sky->SetColor("_Tint", {0, 0, 0, 1});
  _skyBox = _scene.skyCamera->sky;
  _chrismasImg = Resources::Instantiate(PrefabsPaths::ChrismasSprite);
  firstScale = _chrismasImg->LocalScale();
  // The place is read before the picture gets its parent and is then set as a local one, so the
  // prefab's numbers count from the view.
  const Vec3 place = _chrismasImg->Position();
  _chrismasImg->SetParent(&object);
  _chrismasImg->SetLocalPosition(place);
  // A world place, because CheckPlayerPos adds the runner's z to it: a stored z of 900 and a
  // runner at 100 give 1000.
  _oriChrismasImgPos = _chrismasImg->Position();
}

void ChrismasSceneView::CheckPlayerPos(Vec3 position) {
  if (_chrismasImg)
    _chrismasImg->SetPosition({_oriChrismasImgPos.x, _oriChrismasImgPos.y, position.z + _oriChrismasImgPos.z});
}

void ChrismasSceneView::ChangeSkyBoxColor(Color color) {
  // The scene's entry may have named a sky of its own since: the one on show takes the tint.
  if (_scene.skyCamera->sky) _skyBox = _scene.skyCamera->sky;
  if (!_skyBox) return;
  _skyBox->SetColor("_Tint", color);
  const Color tint = _skyBox->GetColor("_Tint");
  Log(" color {0}", Format("({0}, {1}, {2}, {3})", tint.r, tint.g, tint.b, tint.a));
}

void ChrismasSceneView::StartRun() {
  if (!_chrismasImg) return;
  _chrismasImg->SetLocalScale(SettingDatas::ChrismasStartScale);
  // Changes the stored place alone; the picture itself moves there at the next CheckPlayerPos.
  _oriChrismasImgPos.x = SettingDatas::ChrismasStartPos.x;
  _oriChrismasImgPos.y = SettingDatas::ChrismasStartPos.y;
  _chrismasImg->SetLocalRotation(Euler(SettingDatas::ChrismasStartAngle));
}

void ChrismasSceneView::EndRun() {
  if (!_chrismasImg) return;
  _chrismasImg->SetLocalScale(firstScale);
  // Read back so that the end place sets x and y but leaves the depth as it is.
  const float z = _chrismasImg->LocalPosition().z;
  _chrismasImg->SetLocalPosition({SettingDatas::ChrismasEndPos.x, SettingDatas::ChrismasEndPos.y, z});
}

void ChrismasSceneMediator::OnRegister() {
  Listen(*playerMoveSignal, [this](Vec3 position) { view->CheckPlayerPos(position); });
  Listen(*changeChrismasSceneColorSignal, [this](Color color) { view->ChangeSkyBoxColor(color); });
  Listen(*startRunSingle, [this] { view->StartRun(); });
  Listen(*endEntitySignal, [this] { view->EndRun(); });
  view->Init();
}

}  // namespace marvolune
