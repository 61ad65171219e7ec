#pragma once

#include "engine/locale/lang.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "kit/theme.h"

namespace marvolune {

// On the pass's head panel: the faces that its season name and title take in each language. The display face is a
// slanted Latin one; Chinese and Thai read better upright, in the faces whose letters they share.
class FontView : public Component {
 public:
  Font GetLangFont(Lang lang) const {
    switch (lang) {
      case Lang::Chinese:
      case Lang::Chinese_TW: return han;
      case Lang::Thai: return thai;
      default: return display;
    }
  }
  void CopyFrom(const FontView& source, const CopyMap&) {
    display = source.display;
    han = source.han;
    thai = source.thai;
  }

  Font display = kit::font::kDisplay;
  Font han = kit::font::kHeavy;
  Font thai = kit::font::kBold;
};

}  // namespace marvolune
