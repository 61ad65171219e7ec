/*
 * Builds materials from a shader name and a blend, and keeps their uniform values in a short list
 * searched by hashed name. `WorldPass::Apply` reads that list at each draw, so a changed value
 * shows from the next draw on.
 */
#include "engine/render/material.h"

namespace engine {

// `_shaderId` hashes the member, not the emptied parameter, so `_shader` must stay declared before
// it.
Material::Material(std::string shader, Blend blend)
    : blend(blend), doubleSided(blend != Blend::Opaque), _shader(std::move(shader)), _shaderId(_shader) {
  SetColor("_Color", kWhite);
}

MaterialPtr Material::Custom(std::string shader, Blend blend) {
  return std::make_shared<Material>(std::move(shader), blend);
}

MaterialPtr Material::Lit(Color color, Color emission) {
  MaterialPtr material = Custom("lit");
  material->SetColor("_Color", color);
  material->SetColor("_EmissionColor", emission);
  material->SetColor("_RimColor", {0.55f, 0.65f, 1, 0.45f});
  material->SetFloat("_Gloss", 0.5f);
  return material;
}

MaterialPtr Material::Unlit(Color color, Blend blend) {
  MaterialPtr material = Custom("unlit", blend);
  material->SetColor("_Color", color);
  return material;
}

MaterialPtr Material::Beam(Color color) {
  MaterialPtr material = Custom("beam", Blend::Additive);
  material->SetColor("_Color", color);
  // The constructor turned this on for an additive blend; left on, the far wall of a cone would
  // add its light too.
  material->doubleSided = false;
  return material;
}

MaterialPtr Material::Sky(Color zenith, Color horizon, Color ground, Color nebula, float stars) {
  MaterialPtr material = Custom("sky");
  material->SetColor("_Zenith", zenith);
  material->SetColor("_Horizon", horizon);
  material->SetColor("_Ground", ground);
  material->SetColor("_Nebula", nebula);
  material->SetFloat("_Stars", stars);
  return material;
}

// Overwrites in place, so a name appears at most once and the first match in `GetVector` is the
// only one.
void Material::SetVector(ShaderName property, Vec4 value) {
  for (Property& known : _properties) {
    if (known.name != property) continue;
    known.value = value;
    return;
  }
  _properties.push_back({property, value});
}

Vec4 Material::GetVector(ShaderName property) const {
  for (const Property& known : _properties) {
    if (known.name == property) return known.value;
  }
  // `Apply` uploads this zero too, so an unset uniform doesn't keep the previous material's value.
  return Vec4(0);
}

Color Material::GetColor(ShaderName property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

}  // namespace engine
