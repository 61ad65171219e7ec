/*
 * Registers all the item templates in one call and gives the meshes one lit material, made at the
 * first request and shared afterwards, so a change to it shows on every model using it.
 */
#include "store/item_models.h"

#include "store/item_model_parts.h"

namespace marvolune {

MaterialPtr ItemMaterial() {
  static const MaterialPtr material = [] {
    MaterialPtr lit = Material::Lit();
    lit->SetColor("_RimColor", kit::color::kCyan.WithAlpha(0.35f));
    lit->SetFloat("_Gloss", 0.85f);
    return lit;
  }();
  return material;
}

void AddItemModelTemplates() {
  AddWeaponModelTemplates();
  AddItemEffectTemplates();
  AddDecorationModelTemplates();
}

}  // namespace marvolune
