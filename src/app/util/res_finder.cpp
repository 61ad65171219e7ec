/*
 * Looks up art in the registries by theme, style or id, and fetches the registries themselves from
 * `Resources`. A failed lookup by theme or style is logged, while an unknown id is answered
 * silently.
 */
#include "app/util/res_finder.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace marvolune {

bool SpriteForThemes::Contains(Theme theme) const { return std::ranges::count(themes, theme) > 0; }

SpritePtr ThemeSprite::GetSprite(Theme theme) const {
  for (const SpriteForThemes& entry : spriteMap) {
    if (entry.Contains(theme)) return entry.sprite;
  }
  LogError("No pictures are listed for the scene {0}", NameOf(theme));
  return spriteMap.empty() ? nullptr : spriteMap.front().sprite;
}

SpritePtr StyleSpriteUsing::GetStyleSprite(MusicStyle musicStyle, bool isForcheck, int forCheckType) const {
  // `at` throws `std::out_of_range` for a type beyond the list, unlike an unknown style below,
  // which gives null.
  if (isForcheck) return ResFinder::spriteUsing()->ForCheckSprites.at(forCheckType);
  // The cast turns a negative style into a huge index, so this one test covers both ends.
  if (const auto index = static_cast<size_t>(musicStyle); index < sprites.size()) return sprites[index];
  LogError("qwv no sprite {}", NameOf(musicStyle));
  return nullptr;
}

SpritePtr ModelImgeUsing::GetSprite(const std::string& id) {
  // The dictionary is filled at the first lookup. Sprites added to the list after that stay
  // unknown until `InitDic` runs again.
  if (_spriteDic.empty()) InitDic();
  const auto found = _spriteDic.find(id);
  return found == _spriteDic.end() ? defaut : found->second;
}

TexturePtr ModelImgeUsing::GetTexture(const std::string& id) const {
  const auto found = std::ranges::find(textures, id, &Texture::name);
  return found == textures.end() ? nullptr : *found;
}

void ModelImgeUsing::InitDic() {
  _spriteDic.clear();
  for (const SpritePtr& sprite : sprites) _spriteDic.emplace(sprite->name, sprite);
}

std::shared_ptr<SpriteUsing> ResFinder::spriteUsing() { return Resources::Load<SpriteUsing>(SpriteUsing::kPath); }
std::shared_ptr<ModelImgeUsing> ResFinder::modelImgeUsing() {
  return Resources::Load<ModelImgeUsing>(ModelImgeUsing::kPath);
}
std::shared_ptr<AmbientMatUsing> ResFinder::ambientMatUsing() {
  return Resources::Load<AmbientMatUsing>(AmbientMatUsing::kPath);
}

}  // namespace marvolune
