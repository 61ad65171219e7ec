/*
 * Shows the story's background and speaker pictures, loaded by name from two resource folders.
 * Both kinds take the same path: load the sprite, put it on the image, then fade it in through
 * `FadeIn`. Each image has its own tween, so a new background doesn't cut short the portrait's
 * fade.
 */
#include "story/scene/story_stage.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "kit/kit.h"

namespace marvolune {

namespace {

constexpr const char* kBackgrounds = "Story/Backgrounds/";
constexpr const char* kPortraits = "Story/Portraits/";
// The portrait stands on the dialogue box, as tall as the upper half of a phone's screen.
constexpr float kPortraitHeight = 560;
// It stands on the dialogue box, most of which it would otherwise sit behind.
constexpr float kPortraitLift = 300;

}  // namespace

void StoryStage::OnAwake() { BINDER_PROLOGUE(); }

void StoryStage::FadeIn(Image& image, Tween& fade, float seconds) {
  // Two fades on one image would both write its alpha, so the old one ends first.
  fade.Kill();
  image.object.SetActive(true);
  const Ref<Image> target(&image);
  fade = tween::Value(image, 0.0f, 1.0f, seconds, [target](float alpha) {
    // The tween may outlive the image, hence the check on every step.
    if (target) target->color.a = alpha;
  });
}

void StoryStage::ShowBackground(std::string picture, float seconds) {
  const SpritePtr sprite = Sprite::Load(kBackgrounds + picture);
  // A missing picture leaves the one on show untouched.
  if (!sprite) return LogError("The story has no background \"{}\"", picture);
  _background->sprite = sprite;
  FadeIn(*_background, _backgroundFade, seconds);
}

void StoryStage::ShowSpeakerPicture(std::string speaker, std::string picture, bool visible, float seconds) {
  if (!visible) {
    // Hiding is immediate and ignores `seconds`.
    _portraitFade.Kill();
    _portrait->object.SetActive(false);
    return;
  }
  SpritePtr sprite = picture.empty() ? nullptr : Sprite::Load(kPortraits + speaker + "_" + picture);
  // Reached both without a mood and with one that has no picture.
  if (!sprite) sprite = Sprite::Load(kPortraits + speaker);
  if (!sprite) return LogError("The story has no picture of \"{}\"", speaker);
  _portrait->sprite = sprite;
  FadeIn(*_portrait, _portraitFade, seconds);
}

// Both pictures start inactive, and `FadeIn` switches them on. The portrait measures 420 by 560.
Node StoryStageTemplate() {
  Node background = kit::Picture("Background").Stretch().With<Image>([](Image& image) { image.fit = ImageFit::Cover; });
  Node portrait = kit::Picture("Portrait")
                      .Anchors(anchor::kBottom, anchor::kBottom)
                      .Pivot(anchor::kBottom)
                      .Size(kPortraitHeight * 0.75f, kPortraitHeight)
                      .Offset(0, kPortraitLift)
                      .Inactive();
  return kit::Layer("Stage", {kit::Backdrop(), background.Inactive(), portrait}).With<StoryStage>();
}

}  // namespace marvolune
