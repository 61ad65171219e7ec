#include "run/view/fellow_head.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr const char* kGamePictures = "Sprite/MemeSprite/MemeOnGame/";
constexpr float kPopSeconds = 0.25f;
constexpr float kBubbleSide = 112;  // canvas units

}  // namespace

void FellowHead::UpdateMeme(const Object& head) {
  if (!_acive) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 point = camera->WorldToScreen(head.Position() + offsetVec);
  object.SetPosition({point.x, point.y, 0});
}

void FellowHead::SetMemeImage(const std::string& id) {
  if (!_memeImage) _memeImage = object.GetBelow<Image>("MemeImage");
  if (!_memeImage) return;
  const Ref<Object> parent = _memeImage->object.Parent();
  const SpritePtr picture = id.empty() ? nullptr : Sprite::Load(kGamePictures + id);
  if (parent) parent->SetActive(picture != nullptr);
  if (picture) _memeImage->sprite = picture;
}

void FellowHead::PlayAnim() {
  tween::KillAll(object);
  object.SetLocalScale(Vec3(0.2f, 0.2f, 1));
  tween::Scale(object, 1, kPopSeconds);
}

void FellowHead::PlayHideAim() {
  if (!object.ActiveInHierarchy()) return;
  tween::KillAll(object);
  object.SetLocalScale(Vec3(1));
}

Node MemePanelTemplate() {
  using namespace kit;
  Node bubble = Surface("Parent", surface::kGlass, {Picture("MemeImage").Stretch(Insets::All(space::kXs))})
                    .Size(kBubbleSide, kBubbleSide)
                    .Anchor(anchor::kCentre, {0, kBubbleSide / 2});
  return Node("MemePanel", {bubble}).Size(0, 0).With<FellowHead>().Inactive();
}

}  // namespace marvolune
