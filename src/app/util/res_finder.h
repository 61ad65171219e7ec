#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/records/music_style.h"
#include "data/config/theme.h"
#include "engine/locale/lang.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "kit/prelude.h"

namespace engine {
class Image;
}

// Registries of built-in art. Each is a resource: whoever owns the art adds it with `Resources::Add` under its `kPath`.
namespace marvolune {

struct SpriteForThemes {
  SpritePtr sprite;
  std::vector<Theme> themes;

  bool Contains(Theme theme) const;
};

struct ThemeSprite {
  std::vector<SpriteForThemes> spriteMap;

  // A theme that no entry lists is logged, and gets the first entry's sprite.
  SpritePtr GetSprite(Theme theme) const;
};

struct StyleSpriteUsing {
  std::vector<SpritePtr> sprites;  // by `MusicStyle`

  // In the store-review mode, the neutral sprite of that kind instead.
  SpritePtr GetStyleSprite(MusicStyle musicStyle, bool isForcheck, int forCheckType) const;
};

// The menu's skin.
struct VipSprites {
  SpritePtr Bg;
  std::vector<SpritePtr> Android_tabs;
};

// The images of the menu that take the skin.
class VipImagesUsing : public Component {
 public:
  Ref<Image> bg, bg2;
  std::vector<Ref<Image>> tabs;
};

struct SpriteUsing {
  static constexpr const char* kPath = "Prefabs/ResUsing/Sprites";

  SpritePtr defautThumb;
  ThemeSprite themeSprites, GiftSprites;
  ThemeSprite levelTopSprites, levelBorderSprites;
  SpritePtr practiceTopSprite, practiceBorderSprite;
  VipSprites vipSprites, unVipSprites;
  StyleSpriteUsing SongBoxStyleUsing, SongBoxStyleLevelItemUsing;
  std::vector<SpritePtr> ForCheckSprites;  // a cover, and a song box
};

// The preview pictures of weapons and decorations, by their names: those that the grids of the shops show are drawn
// from the items' models after the game is built, into the package's "art/items/weapon/<id>.png" and
// "art/items/decoration/<id>.png", at `kPictureSide` pixels square.
class ModelImgeUsing {
 public:
  static constexpr const char* kPath = "Prefabs/ResUsing/ModelImgeUsing";
  static constexpr const char* kPictureFolder = "items";
  static constexpr const char* kWeaponPictures = "weapon";
  static constexpr const char* kDecorationPictures = "decoration";
  static constexpr int kPictureSide = 400;  // as large as the small live previews, which are framed for it

  // `defaut` for an unknown id.
  SpritePtr GetSprite(const std::string& id);
  // Null for an unknown id.
  TexturePtr GetTexture(const std::string& id) const;
  // Of two sprites with one name, the first counts.
  void InitDic();

  SpritePtr defaut;
  std::vector<SpritePtr> sprites;
  std::vector<TexturePtr> textures;

 private:
  std::map<std::string, SpritePtr> _spriteDic;
};

// The materials that a level tints, by ambient slot.
struct AmbientMatUsing {
  static constexpr const char* kPath = "Prefabs/ResUsing/GameAmbientMats";

  std::vector<MaterialPtr> AmbientMatArr;  // slot 2 is the runner's glow
  std::vector<MaterialPtr> _otherMatArr;
};

// Each is made on first use and then kept; null while nobody has added it.
namespace ResFinder {

std::shared_ptr<SpriteUsing> spriteUsing();
std::shared_ptr<ModelImgeUsing> modelImgeUsing();
std::shared_ptr<AmbientMatUsing> ambientMatUsing();

}  // namespace ResFinder

// Adds the interface's registries: all but the level's materials.
void AddInterfaceRegistries();

}  // namespace marvolune
