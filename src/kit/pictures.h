#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "kit/icon.h"
#include "kit/theme.h"

// Each of these is an `Image`. Only surfaces, the backdrop and the scrim stop a press.
namespace marvolune::kit {

// The tint is for white icons: those with colours of their own keep them.
Node Icon(marvolune::Icon icon, float side = size::kIconM, Color tint = color::kText);
Node Icon(std::string name, marvolune::Icon icon, float side = size::kIconM, Color tint = color::kText);
// Art from content/art, or a sprite or texture that code sets. It keeps its proportions, and is blank while it has
// none.
Node Picture(std::string name, std::string path = {});
// A rounded square that a cover fills. Until its sprite is set it is an empty well.
Node Thumbnail(std::string name, float side = size::kControlL);
// A surface with no layout of its own.
Node Surface(std::string name, const BoxStyle& style, std::vector<Node> children = {});
// A surface that is only seen: a frame, a glow, a highlight.
Node Shape(std::string name, const BoxStyle& style);
// Gives any node a surface.
Node On(const BoxStyle& style, Node node);

// The night sky behind the menus. It covers its parent.
Node Backdrop(std::string name = "Backdrop");
// Dims and blocks what is behind it. It covers its parent.
Node Scrim(std::string name = "Scrim", std::vector<Node> children = {});
// Slowly turning light, to put behind a reward.
Node Rays(std::string name, float side, Color light = color::kGold);
Node Spinner(std::string name, float side = size::kIconL);

}  // namespace marvolune::kit
