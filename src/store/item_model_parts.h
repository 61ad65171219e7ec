#pragma once

#include <string>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "kit/theme.h"

// What the models of the weapons, the decorations and their effects share: the colours of their metals and
// materials, one lit material, and the way a mesh becomes a template.
namespace marvolune {

inline constexpr Color kSteel = Color::Hex(0xC9D3EA), kDarkSteel = Color::Hex(0x3A3F5C), kGrip = Color::Hex(0x221C44);
inline constexpr Color kGoldMetal = Color::Hex(0xE8B43A), kEmber = Color::Hex(0xFF5A2A), kIce = Color::Hex(0xBDF3FF);
inline constexpr Color kVolt = Color::Hex(0xFFE83C), kRose = Color::Hex(0xFF3C6E), kLeaf = Color::Hex(0x3CCB6A);
inline constexpr Color kWood = Color::Hex(0xC98B4B), kSnow = Color::Hex(0xF4F8FF), kRed = Color::Hex(0xE23A3A);
inline constexpr Color kBlackMetal = Color::Hex(0x18142E);
inline constexpr float kPi = 3.14159265f;

MaterialPtr ItemMaterial();

inline Node Model(std::string name, const MeshBuilder& shape) {
  return MeshNode(std::move(name), shape.Build(), ItemMaterial());
}

// An item's template: its mesh lies on "Mesh" below a root of its own, named `name`. A preview fits the mesh to its
// stage, and the root keeps the place and turns that it is given.
template <class Make>
void AddItemModel(const std::string& path, std::string name, Make make) {
  Resources::AddTemplate(path, [name = std::move(name), make] { return Node(name, {Model("Mesh", make())}); });
}

// "Model/Weapon/<id>".
void AddWeaponModelTemplates();
// "Model/Weapon/Effect/<name>" and "Model/Decoration/Effect/<name>".
void AddItemEffectTemplates();
// "Model/Decoration/<id>".
void AddDecorationModelTemplates();

}  // namespace marvolune
