/*
 * Builds image nodes in layers, each builder refining the one below. `On` gives a node its box
 * style, `Surface` makes a node for it, `Shape` lets presses through, and `Picture`, `Thumbnail`
 * and `Spinner` start from a shape. `Backdrop` and `Scrim` start from a `Layer` instead, so they
 * cover their parent and keep catching presses. A later `With<Image>` adjusts what an earlier one
 * set, so the order of the calls counts.
 */
#include "kit/pictures.h"

#include <stdexcept>

#include "kit/layout.h"
#include "kit/motion.h"

namespace marvolune::kit {
namespace {

SpritePtr Art(const std::string& path) {
  SpritePtr sprite = Sprite::Load(path);
  // Names the path in the error, so that a misspelt one is found at once and not shown as a blank
  // picture.
  if (!sprite) throw std::runtime_error("There is no picture " + path);
  return sprite;
}

Node Turning(Node node, float degreesPerSecond) {
  return node.With<Spin>([degreesPerSecond](Spin& spin) { spin.degreesPerSecond = degreesPerSecond; });
}

}  // namespace

Node Icon(marvolune::Icon icon, float side, Color tint) { return Icon("Icon", icon, side, tint); }

Node Icon(std::string name, marvolune::Icon icon, float side, Color tint) {
  return Picture(std::move(name)).Size(side, side).With<Image>([icon, tint](Image& image) {
    image.sprite = IconSprite(icon);
    // White leaves the sprite's colours as they are; any other tint would stain them.
    image.color = HasOwnColors(icon) ? kWhite : tint;
    image.mirrorsInReading = PointsAlongTheLine(icon);
  });
}

Node Picture(std::string name, std::string path) {
  return Shape(std::move(name), {}).With<Image>([path = std::move(path)](Image& image) {
    // Without a path nothing is loaded, so a picture can be built before its sprite is known.
    if (!path.empty()) image.sprite = Art(path);
    image.fit = ImageFit::Contain;
  });
}

Node Thumbnail(std::string name, float side) {
  return Shape(std::move(name), surface::kWell).Size(side, side).With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
}

Node Surface(std::string name, const BoxStyle& style, std::vector<Node> children) {
  return On(style, Node(std::move(name), std::move(children)));
}

Node Shape(std::string name, const BoxStyle& style) {
  return Surface(std::move(name), style).With<Image>([](Image& image) { image.raycastTarget = false; });
}

Node On(const BoxStyle& style, Node node) {
  return node.With<Image>([style](Image& image) { image.shape = style; });
}

Node Backdrop(std::string name) {
  return Layer(std::move(name)).With<Image>([](Image& image) {
    image.sprite = Art("Kit/backdrop");
    image.fit = ImageFit::Cover;
    image.decodesAhead = true;
  });
}

Node Scrim(std::string name, std::vector<Node> children) {
  return Layer(std::move(name), std::move(children)).With<Image>([](Image& image) { image.color = color::kScrim; });
}

Node Rays(std::string name, float side, Color light) {
  constexpr float kDegreesPerSecond = 12;
  // Floating keeps the rays out of the layout of what they stand behind. At 12 degrees a second a
  // full turn takes 30 seconds.
  return Turning(Floating(Picture(std::move(name), "Kit/rays")), kDegreesPerSecond)
      .Size(side, side)
      .With<Image>([light](Image& image) {
        image.color = light;
        image.additive = true;
      });
}

Node Spinner(std::string name, float side) {
  constexpr float kDegreesPerSecond = 400;
  const float width = side / 9;
  // The track is a child and turns along with the arc, which can't be seen because it is an even,
  // closed ring. With the default side of 64 both are about 7 units thick.
  Node track = Shape("Track", {radius::kRound, {}, color::kCyan.WithAlpha(0.18f), width}).Stretch();
  return Turning(Shape(std::move(name), {radius::kRound, {}, color::kCyan, width}), kDegreesPerSecond)
      .Add(track)
      .Size(side, side)
      .With<Image>([](Image& image) {
        image.fillMethod = FillMethod::Radial;
        // An arc of 0.3 × 360 = 108 degrees, which goes round in 0.9 seconds.
        image.fillAmount = 0.3f;
      });
}

}  // namespace marvolune::kit
