#include "app/util/res_finder.h"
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

ThemeSprite LevelCellSprites(SpritePtr (*load)(const std::string& kind)) {
  return {{{load("normal"), {Theme::Normal}}, {load("weapon"), {Theme::Weapon}}, {load("gift"), {Theme::Summer}}}};
}

std::vector<Theme> AllThemes() {
  std::vector<Theme> themes;
  for (int theme = static_cast<int>(Theme::BadApple); theme <= static_cast<int>(Theme::Null); ++theme) {
    themes.push_back(static_cast<Theme>(theme));
  }
  return themes;
}

StyleSpriteUsing SongBoxBanners() {
  StyleSpriteUsing banners;
  for (int style = 0; style < kMusicStyleCount; ++style) {
    banners.sprites.push_back(Sprite::Load("SongBox/" + std::string(NameOf(static_cast<MusicStyle>(style)))));
  }
  return banners;
}

std::shared_ptr<SpriteUsing> BuiltInSprites() {
  const SpritePtr cover = Sprite::Load("Covers/default");
  const std::vector<SpritePtr> tabs = {IconSprite(Icon::Music), IconSprite(Icon::Book), IconSprite(Icon::Crown)};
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

std::shared_ptr<ModelImgeUsing> BuiltInPreviews() {
  auto previews = std::make_shared<ModelImgeUsing>();
  previews->defaut = IconSprite(Icon::Blade);
  return previews;
}

}  // namespace

void AddInterfaceRegistries() {
  Resources::Add<SpriteUsing>(SpriteUsing::kPath, BuiltInSprites);
  Resources::Add<ModelImgeUsing>(ModelImgeUsing::kPath, BuiltInPreviews);
}

}  // namespace marvolune
