#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Stands for the name of a shader or of one of its uniforms. A literal is turned into a number while compiling.
struct ShaderName {
  consteval ShaderName(const char* literal) : ShaderName(std::string_view(literal)) {}
  constexpr explicit ShaderName(std::string_view name) {
    for (char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;  // FNV-1a
  }
  bool operator==(const ShaderName&) const = default;

  uint64_t hash = 0xCBF29CE484222325;
};

enum class Blend { Opaque, Transparent, Additive };

// How a surface looks. Materials are shared: a change shows on everything that uses one.
// Colours brighter than 1 bloom, fully so at 2.5.
class Material {
 public:
  using Ptr = std::shared_ptr<Material>;

  // Shaded by the camera's lighting and by lights, times the mesh's own colours. Besides "_Color" it has
  // "_EmissionColor", "_RimColor" (light along the silhouette; alpha is its strength) and "_Gloss" (0 to 1).
  static Ptr Lit(Color color = kWhite, Color emission = kBlack);
  static Ptr Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
  // A shaft of light, for a cone or cylinder: it fades towards its silhouette, and with the mesh's alpha.
  static Ptr Beam(Color color);
  // For `Camera::sky`: "_Zenith", "_Horizon" and "_Ground", clouds of "_Nebula", "_Stars" (0 to 1), and an added
  // "_Tint".
  static Ptr Sky(Color zenith, Color horizon, Color ground, Color nebula = kBlack, float stars = 1);
  // Drawn by content/shaders/<shader>.glsl.
  static Ptr Custom(std::string shader, Blend blend = Blend::Opaque);

  Material(std::string shader, Blend blend);

  const std::string& Shader() const { return _shader; }
  ShaderName ShaderId() const { return _shaderId; }

  // A property that was never set is zero; "_Color" starts white.
  void SetColor(ShaderName property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
  void SetFloat(ShaderName property, float value) { SetVector(property, Vec4(value)); }
  void SetVector(ShaderName property, Vec4 value);
  Color GetColor(ShaderName property) const;
  Vec4 GetVector(ShaderName property) const;

  Blend blend;
  bool doubleSided;  // On, to begin with, for all but opaque materials.
  bool fog = true;
  // Lower is drawn earlier, among the opaque materials and among the others. Within one order, transparent things
  // go from far to near, and additive ones last. A solid thing of a later order gives way where its depth equals what
  // is there already, as if it had been drawn first: a ground drawn after what stands on it is not shaded under them.
  int order = 0;
  TexturePtr texture;
  Vec2 textureScale{1};
  Vec2 textureOffset{0};

 private:
  struct Property {
    ShaderName name;
    Vec4 value;
  };

  std::string _shader;
  ShaderName _shaderId;
  std::vector<Property> _properties;
};

using MaterialPtr = Material::Ptr;

}  // namespace engine
