/*
 * Builds the menu's art and the item previews into two registry objects and gives `Resources` a
 * builder for each, under the paths that `ResFinder` loads by. `AddInterfaceRegistries` passes the
 * builders without calling them, so no picture is loaded by the act of registering. The theme and
 * style lists are laid out for the lookups in `ThemeSprite` and `StyleSpriteUsing`, which depend
 * on the order of entries.
 */
#include <fmt/format.h>

#include <set>
#include <string_view>

#include "app/util/res_finder.h"
#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/render/mip_chain.h"
#include "engine/scene/resources.h"
#include "kit/icon.h"
#include "kit/theme.h"

namespace marvolune {
namespace {

using kit::IconSprite;

// The corners of a level cell's border, in pixels of its picture.
constexpr float kBorderCorner = 36;

SpritePtr Top(const std::string& kind) { return Sprite::Load("LevelCell/top_" + kind); }
SpritePtr Border(const std::string& kind) { return Sprite::Load("LevelCell/border_" + kind, Vec4(kBorderCorner)); }

// Takes the loader as a parameter so that the tops and the borders share one mapping from themes.
// "normal" stands first because `ThemeSprite::GetSprite` falls back to the first entry for a theme
// that none of the three lists.
ThemeSprite LevelCellSprites(SpritePtr (*load)(const std::string& kind)) {
  return {{{load("normal"), {Theme::Normal}}, {load("weapon"), {Theme::Weapon}}, {load("gift"), {Theme::Summer}}}};
}

std::vector<Theme> AllThemes() {
  std::vector<Theme> themes;
  // Both ends are included, so `Null` is in the list too. This relies on `BadApple` and `Null`
  // being the lowest and highest values, with no gaps between; a theme numbered outside them would
  // be missed.
  for (int theme = static_cast<int>(Theme::BadApple); theme <= static_cast<int>(Theme::Null); ++theme) {
    themes.push_back(static_cast<Theme>(theme));
  }
  return themes;
}

StyleSpriteUsing SongBoxBanners() {
  StyleSpriteUsing banners;
  // Pushed in the order of the enum, because `GetStyleSprite` uses the style's number as the
  // index.
  for (int style = 0; style < kMusicStyleCount; ++style) {
    banners.sprites.push_back(Sprite::Load("SongBox/" + std::string(NameOf(static_cast<MusicStyle>(style)))));
  }
  return banners;
}

std::shared_ptr<SpriteUsing> BuiltInSprites() {
  const SpritePtr cover = Sprite::Load("Covers/default");
  const std::vector<SpritePtr> tabs = {IconSprite(Icon::Music), IconSprite(Icon::Book), IconSprite(Icon::Crown)};
  // The first entry that lists a theme wins, so the entries with `AllThemes()` must stay last:
  // `Theme::Weapon` gets the blade, and a theme without an entry of its own gets the sparkle.
  return std::make_shared<SpriteUsing>(SpriteUsing{
      .defautThumb = cover,
      .themeSprites = {{{IconSprite(Icon::Blade), {Theme::Weapon}},
                        {IconSprite(Icon::Crown), {Theme::BattlePass, Theme::BattlePassFree}},
                        {IconSprite(Icon::Sparkle), AllThemes()}}},
      .GiftSprites = {{{IconSprite(Icon::Gift), AllThemes()}}},
      .levelTopSprites = LevelCellSprites(Top),
      .levelBorderSprites = LevelCellSprites(Border),
      .practiceTopSprite = Top("practice"),
      .practiceBorderSprite = Border("practice"),
      .vipSprites = {Sprite::Load("MenuSkin/vip"), tabs},
      .unVipSprites = {Sprite::Load("MenuSkin/plain"), tabs},
      .SongBoxStyleUsing = SongBoxBanners(),
      .SongBoxStyleLevelItemUsing = SongBoxBanners(),
      .ForCheckSprites = {cover, Sprite::Load("SongBox/neutral")},
  });
}

// Each item's grid picture, named by its id, as the package holds them.
std::shared_ptr<ModelImgeUsing> BuiltInPreviews() {
  auto previews = std::make_shared<ModelImgeUsing>();
  previews->defaut = IconSprite(Icon::Blade);
  const Package* package = Engine::Current().host.Find<Package>();
  // Without a package the registry still exists, and `GetSprite` answers any id with `defaut`.
  if (!package) return previews;
  for (const char* kind : {ModelImgeUsing::kWeaponPictures, ModelImgeUsing::kDecorationPictures}) {
    const std::string folder = fmt::format("art/{}/{}/", ModelImgeUsing::kPictureFolder, kind);
    // Drawn pictures are baked with the rest of the art; those drawn from the models after the build are PNGs.
    std::set<std::string> paths;
    // A set, so that an item present in both forms is loaded once.
    for (const std::string& file : package->List(folder)) {
      const std::string_view extension = file.ends_with(".png")                 ? ".png"
                                         : file.ends_with(MipChain::kExtension) ? MipChain::kExtension
                                                                                : "";
      // Cuts the leading "art/" and the extension: "art/items/weapon/7.png" has 22 characters, so
      // 22 - 4 - 4 = 14 are kept from position 4, giving "items/weapon/7". Files of other kinds
      // have an empty extension here and are skipped.
      if (!extension.empty()) paths.insert(file.substr(4, file.size() - 4 - extension.size()));  // below "art/"
    }
    for (const std::string& path : paths) {
      const SpritePtr picture = Sprite::Load(path);
      if (!picture) continue;
      previews->sprites.push_back(picture);
      previews->textures.push_back(picture->texture);
    }
  }
  return previews;
}

}  // namespace

void AddInterfaceRegistries() {
  Resources::Add<SpriteUsing>(SpriteUsing::kPath, BuiltInSprites);
  Resources::Add<ModelImgeUsing>(ModelImgeUsing::kPath, BuiltInPreviews);
}

}  // namespace marvolune
