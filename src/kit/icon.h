#pragma once

#include "engine/render/texture.h"
#include "kit/prelude.h"

namespace marvolune {

// The game's one icon set, drawn in content/art/Icons.
enum class Icon {
  // In colours of their own.
  Coin,
  Diamond,
  Energy,
  StingProp,
  Experience,
  GoldStar,
  // White, to be tinted.
  Ad,
  Back,
  Bell,
  Blade,
  Book,
  Box,
  Bug,
  Check,
  Clock,
  Close,
  Cloud,
  Copy,
  Crown,
  Dice,
  Display,
  Down,
  Download,
  Emote,
  Flame,
  Gift,
  Hand,
  Hat,
  Headphones,
  Heart,
  HeartOutline,
  Help,
  Home,
  Infinity,
  Info,
  Language,
  Link,
  Lock,
  Mail,
  Minus,
  Music,
  Mute,
  Next,
  NoAds,
  Pause,
  Play,
  Plus,
  Restart,
  Search,
  Settings,
  Share,
  Sliders,
  Sound,
  Sparkle,
  Star,
  Stats,
  Store,
  Ticket,
  Trophy,
  Up,
  User,
  Vibrate,
  Warning,
  Count,
};

namespace kit {

SpritePtr IconSprite(marvolune::Icon icon);
constexpr bool HasOwnColors(marvolune::Icon icon) { return icon <= marvolune::Icon::GoldStar; }
// Arrows of going back and on, which turn round in a language read from the right.
constexpr bool PointsAlongTheLine(marvolune::Icon icon) {
  return icon == marvolune::Icon::Back || icon == marvolune::Icon::Next;
}

}  // namespace kit
}  // namespace marvolune
