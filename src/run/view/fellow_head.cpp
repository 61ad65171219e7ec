#include "run/view/fellow_head.h"

#include <array>
#include <vector>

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
// The bubble stands up and to the right of the crown, clear of the moon that the sky holds behind the head and of the
// blade raised at the left; two beads lead to it from the crown, so that it reads as the runner's own.
constexpr Vec2 kBubbleCentre{130, 16};  // from the crown, y up
struct Bead {
  Vec2 centre;  // from the bubble's centre
  float side;
};
constexpr std::array<Bead, 2> kBeads{{{{-110, -38}, 16}, {{-86, -24}, 24}}};

}  // namespace

void FellowHead::UpdateMeme(const Object& head) {
  if (!_acive) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 point = camera->WorldToScreen(head.Position() + offsetVec);
  object.SetPosition({point.x, point.y, 0});
}

void FellowHead::Bind() { BINDER_PROLOGUE(); }

void FellowHead::SetMemeImage(const std::string& id) {
  if (!_memeImage) Bind();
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
  std::vector<Node> parts;
  for (const Bead& bead : kBeads) {
    parts.push_back(Surface("Bead", surface::kGlass).Size(bead.side, bead.side).Anchor(anchor::kCentre, bead.centre));
  }
  parts.push_back(Picture("MemeImage").Stretch(Insets::All(space::kXs)));
  Node bubble = Surface("Parent", surface::kGlass, std::move(parts))
                    .Size(kBubbleSide, kBubbleSide)
                    .Anchor(anchor::kCentre, kBubbleCentre);
  // The bubble's side follows the stage, which no language mirrors.
  return Row("MemePanel", {Floating(std::move(bubble))}, Flow{.direction = RowDirection::Fixed})
      .Size(0, 0)
      .With<FellowHead>()
      .Inactive();
}

}  // namespace marvolune
