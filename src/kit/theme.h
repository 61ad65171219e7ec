#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/text.h"
#include "kit/prelude.h"

// Every colour and size of the interface. Lengths are canvas units: the screen is at least 750 by 1334 of them.
namespace marvolune::kit {

inline constexpr Vec2 kReferenceSize{750, 1334};

namespace color {
// From the farthest to the nearest.
inline constexpr Color kNight = Color::Hex(0x07051A);
inline constexpr Color kGround = Color::Hex(0x0F0B2E);
inline constexpr Color kPanel = Color::Hex(0x1B1550);
inline constexpr Color kRaised = Color::Hex(0x2C2376);
inline constexpr Color kLine = Color::Hex(0x8F80FF, 0.28f);
// Dark enough that a popup reads as the one thing in front, and the busy list behind it as out of play.
inline constexpr Color kScrim = kNight.WithAlpha(0.86f);

inline constexpr Color kText = Color::Hex(0xF7F5FF);
inline constexpr Color kMuted = Color::Hex(0xB0A8E3);
inline constexpr Color kFaint = Color::Hex(0x7D74BD);
inline constexpr Color kInk = Color::Hex(0x0C0A33);  // for words on cyan and gold

inline constexpr Color kCyan = Color::Hex(0x33E6FF);
inline constexpr Color kMagenta = Color::Hex(0xFF47CF);
inline constexpr Color kViolet = Color::Hex(0x8257FF);
inline constexpr Color kGold = Color::Hex(0xFFCE47);    // rewards
inline constexpr Color kGreen = Color::Hex(0x5CF2A8);   // energy, and things done
inline constexpr Color kDanger = Color::Hex(0xFF4560);  // danger and red dots alone

// What a control is multiplied by while it can't be used.
inline constexpr Color kDisabled{0.7f, 0.6f, 0.72f, 0.72f};
}  // namespace color

namespace space {
inline constexpr float kXs = 8, kS = 16, kM = 24, kL = 32, kXl = 48, kXxl = 64;
inline constexpr float kMargin = kM;  // at the edge of the screen
}  // namespace space

namespace radius {
inline constexpr float kS = 12, kM = 20, kL = 28, kXl = 40, kRound = 1e4f;
}  // namespace radius

namespace size {
inline constexpr float kIconS = 32, kIconM = 48, kIconL = 64, kIconXl = 160;
inline constexpr float kControlS = 64, kControlM = 88, kControlL = 112;  // heights of buttons and fields
inline constexpr float kCell = 136;
inline constexpr float kPopupWidth = 656;
inline constexpr float kPageWidth = kReferenceSize.x - 2 * space::kMargin;
inline constexpr float kHairline = 2;
// Over which a strip that scrolls fades out where its content runs on past it.
inline constexpr float kEdgeFade = space::kXl;
}  // namespace size

namespace font {
inline constexpr Font kRegular{"Inter", 500};
inline constexpr Font kBold{"Inter", 700};
inline constexpr Font kHeavy{"Inter", 800};
inline constexpr Font kDisplay{"Inter", 900, true};
inline constexpr Font kFigures{.family = "Inter", .weight = 800, .evenFigures = true};
}  // namespace font

// One step of the type scale, to be varied where it is used: `type::kNote.Left().Tinted(color::kGold)`.
struct TextStyle {
  Font font;
  float size;
  Color color = color::kText;
  TextAlign align = TextAlign::Centre;
  bool wrap = false;
  TextEffect glow, outline;
  Color footTint;

 private:
  // Ahead of its callers, so that every compiler can use it in their constant expressions.
  template <class T>
  constexpr TextStyle With(T TextStyle::*member, T value) const {
    TextStyle changed = *this;
    changed.*member = value;
    return changed;
  }

 public:
  constexpr TextStyle Tinted(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Left() const { return Aligned(TextAlign::Left); }
  constexpr TextStyle Right() const { return Aligned(TextAlign::Right); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  constexpr TextStyle Glowing(Color light) const { return With(&TextStyle::glow, {light, size / 32, size / 3}); }
  // Keeps it legible over a picture or the track.
  constexpr TextStyle Shadowed() const {
    return With(&TextStyle::outline, {color::kNight.WithAlpha(0.7f), 1, 4, {0, -size / 16}});
  }
};

namespace type {
// A score, or the one word that a screen is about.
inline constexpr TextStyle kHero = TextStyle{.font = font::kDisplay, .size = 96, .footTint = Color::Hex(0x9DEBFF)}  //
                                       .Glowing(color::kViolet);
inline constexpr TextStyle kTitle = TextStyle{.font = font::kDisplay, .size = 48, .footTint = Color::Hex(0xD5CCFF)}  //
                                        .Glowing(color::kViolet.WithAlpha(0.7f));
inline constexpr TextStyle kHeading{font::kHeavy, 34};
inline constexpr TextStyle kNumber{font::kFigures, 30};
inline constexpr TextStyle kLabel{font::kBold, 28};
inline constexpr TextStyle kBody = TextStyle{font::kRegular, 28, Color::Hex(0xD9D4F7)}.Wrapped();
inline constexpr TextStyle kNote{font::kRegular, 24, color::kMuted};
inline constexpr TextStyle kTag{font::kHeavy, 20};

// The steps of the scale, from the smallest.
inline constexpr float kSteps[] = {kTag.size,     kNote.size,  kLabel.size, kNumber.size,
                                   kHeading.size, kTitle.size, kHero.size};
}  // namespace type

// What panels, cells and buttons are made of.
namespace surface {

constexpr BoxStyle Flat(Paint fill, Corners corners = radius::kM) { return {corners, fill}; }

// A bright face with a lit upper rim, that throws its colour on what is under it.
constexpr BoxStyle Lit(Color top, Color bottom, Corners corners = radius::kL) {
  return {corners,
          Paint::Vertical(top, bottom),
          Paint::Vertical(kWhite.WithAlpha(0.75f), kWhite.WithAlpha(0.08f)),
          size::kHairline,
          {.paint = bottom.WithAlpha(0.5f), .blur = 20, .spread = -2, .offset = {0, -6}}};
}

// A glowing tube, and nothing inside it: the frame of what is chosen.
constexpr BoxStyle Neon(Color light, Corners corners = radius::kL) {
  return {corners, {}, light, 3, {.paint = light.WithAlpha(0.4f), .blur = 14, .hollow = true}};
}

// A soft round light.
constexpr BoxStyle Glow(Color light, float blur) { return {.corners = radius::kRound, .halo = {light, blur}}; }

constexpr BoxStyle Rounded(BoxStyle style, Corners corners) {
  style.corners = corners;
  return style;
}

inline constexpr Paint kRim = Paint::Vertical(Color::Hex(0xA99CFF, 0.45f), Color::Hex(0x8F80FF, 0.1f));
inline constexpr Halo kShadow{.paint = color::kNight.WithAlpha(0.5f), .blur = 16, .offset = {0, -8}};

inline constexpr BoxStyle kPanel{radius::kL, Paint::Vertical(Color::Hex(0x211A5E, 0.94f), Color::Hex(0x161144, 0.94f)),
                                 kRim, size::kHairline, kShadow};
// A cell or a tile, on a panel or on the backdrop.
inline constexpr BoxStyle kCard{radius::kL, Paint::Diagonal(Color::Hex(0x30267F), Color::Hex(0x211A5E)), kRim,
                                size::kHairline};
// A card that is on offer.
inline constexpr BoxStyle kFeatured{radius::kL,
                                    Paint::Diagonal(Color::Hex(0x6A25B8), Color::Hex(0x2A1F80)),
                                    Paint::Diagonal(color::kMagenta, color::kViolet),
                                    size::kHairline,
                                    {.paint = color::kMagenta.WithAlpha(0.25f), .blur = 18}};
// A hollow: a field, a track, the place of a value.
inline constexpr BoxStyle kWell{radius::kM, color::kNight.WithAlpha(0.55f),
                                Paint::Vertical(Color::Hex(0x8F80FF, 0.1f), color::kLine), size::kHairline};
// For what floats over the track or the backdrop.
inline constexpr BoxStyle kGlass{radius::kRound, color::kGround.WithAlpha(0.72f), kRim, size::kHairline};
inline constexpr BoxStyle kPopup{
    radius::kXl,
    Paint::Vertical(Color::Hex(0x261C6E), Color::Hex(0x130E3C)),
    Paint::Diagonal(color::kCyan, color::kMagenta),
    3,
    {.paint = Paint::Diagonal(color::kCyan.WithAlpha(0.3f), color::kMagenta.WithAlpha(0.36f)), .blur = 36}};

inline constexpr BoxStyle kToast{radius::kXl,
                                 Paint::Vertical(Color::Hex(0x30267F), color::kPanel),
                                 kPopup.outline,
                                 size::kHairline,
                                 {.paint = color::kNight.WithAlpha(0.8f), .blur = 32, .spread = 4, .offset = {0, -8}}};

inline constexpr BoxStyle kPrimary = Lit(Color::Hex(0x6DF6FF), Color::Hex(0x1BB2F7));
inline constexpr BoxStyle kAccent = Lit(Color::Hex(0xFF5FD2), Color::Hex(0xB72BE8));
inline constexpr BoxStyle kReward = Lit(Color::Hex(0xFFE56E), Color::Hex(0xFFA526));
inline constexpr BoxStyle kDanger = Lit(Color::Hex(0xFF6678), Color::Hex(0xDE2450));
inline constexpr BoxStyle kSecondary{radius::kL, Paint::Vertical(Color::Hex(0x4436A8), Color::Hex(0x2F2582)),
                                     Paint::Vertical(Color::Hex(0xB9AEFF, 0.7f), color::kLine), size::kHairline,
                                     kShadow};
inline constexpr BoxStyle kPrice{radius::kL,
                                 Paint::Vertical(Color::Hex(0x3A2A78), Color::Hex(0x1E1450)),
                                 Paint::Vertical(Color::Hex(0xFFE56E), Color::Hex(0xFFA526)),
                                 3,
                                 {.paint = color::kGold.WithAlpha(0.2f), .blur = 12}};
// The filled part of a bar.
inline constexpr BoxStyle kProgress{
    .corners = radius::kRound,
    .fill = Paint::Horizontal(color::kViolet, color::kCyan),
    .halo = {.paint = Paint::Horizontal(color::kViolet.WithAlpha(0.3f), color::kCyan.WithAlpha(0.45f)), .blur = 10}};
inline constexpr BoxStyle kKnob{.corners = radius::kRound,
                                .fill = Paint::Vertical(kWhite, Color::Hex(0xD9D4F7)),
                                .halo = {.paint = color::kNight.WithAlpha(0.55f), .blur = 8, .offset = {0, -3}}};
}  // namespace surface

}  // namespace marvolune::kit
