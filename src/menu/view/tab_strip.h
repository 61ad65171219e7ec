#pragma once

#include <map>
#include <optional>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/data_assets.h"
#include "engine/core/owner.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class LocalizedText;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

// Keeps a tab's badge inside the part of the strip that shows, clear of the fade at its ends, and at its own word's
// end: a tab whose word reaches the strip's end still shows that it has news, and its badge comes back to its place
// as the strip scrolls.
class BadgeInView : public Component {
 public:
  void CopyFrom(const BadgeInView&, const CopyMap&) {}

 private:
  void LateUpdate() override;
};

// A tab's button, made from its template for each tab as the tabs are known.
class TabButtonParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  // The button's words stand before its badge, whose count is its own "Text".
  BIND_VIEW("Text[0]") Ref<Text> label;
  BIND_VIEW("Text[0]") Ref<LocalizedText> term;
  BIND_VIEW("RedPoint") Ref<Object> badge;
  BIND_VIEW("RedPoint/Text") Ref<Text> count;
};

// The strip of song tabs above the list: the search tab at its left, then a button for each tab, laid out by the
// width of its words so that any language fits, with a bar under the chosen one.
class TabStrip : public Owner {
 public:
  static constexpr int kSearchTab = -1;
  static constexpr int kFixedChildren = 3;  // the search tab, the bar and the left inset come first
  static constexpr float kTabGap = 60;      // between one tab's words and the next
  static constexpr float kSlideSeconds = 0.2f;

  explicit TabStrip(Owner& parent) : Owner(parent) {}

  // The strip, its search tab, whose taps choose it, and the bar under the chosen tab.
  void InitTab(ScrollView& strip, Button& searchTab, Object& indicator, const std::string& templatePath);
  // Makes a button for each tab with an id not yet seen, then shows `beforeGameTab`, or else tab 0.
  void InvalidateTab(const std::vector<std::shared_ptr<Tab>>& tabs, const std::shared_ptr<Tab>& beforeGameTab,
                     bool forCheck);
  void PostInvalidateTab();
  // The search tab chosen again gives way to tab 0. Raises `chosen` with the tab's record.
  void SwitchTab(int id);
  void SetTabRedPoint(int id, int num);
  std::optional<int> GetTabCurDirId(int direction);
  const Tab* Find(int id) const;
  bool Has(int id) const { return _tabCache.contains(id); }
  // The strip runs from the right in a language written from right to left: the search tab at the right end, the
  // first tab next to it.
  bool RightToLeft() const { return _rightToLeft; }

  int CurTab = 0;
  bool LanguageChangeFlag = true;
  std::string ChooseCol = "#F2AEDF", UncheckCol = "#75E6FC";

  Signal<std::shared_ptr<Tab>> chosen;
  // A tab's badge is wanted; true when it is being chosen.
  Signal<std::shared_ptr<Tab>, bool> badgeWanted;
  // The shown tab was tapped again.
  Signal<> tappedAgain;
  // Raised by taps on the strip, for the report: the tab's name and place.
  Signal<std::string, int> tapped;

 private:
  struct Cached {
    Ref<RectTransform> rect;
    std::shared_ptr<Tab> tab;
    Ref<Text> label;
    Ref<Object> badge;  // with the number of new songs
    Ref<Text> count;
  };

  void OnTabTap(int id);
  void SlideTo(const Cached& cached);
  // Pins the strip's pieces to the end it starts from.
  void PinToStart();
  // A place along the strip, measured from the end it starts from, as an anchored x.
  float FromStart(float x) const { return _rightToLeft ? -x : x; }

  Ref<ScrollView> _strip;
  Ref<RectTransform> _content, _searchTab, _indicator;
  std::string _tabPrefab;
  std::map<int, Cached> _tabCache;
  std::vector<int> _order;  // the cache's ids in strip order
  std::vector<int> IdArr;
  Vec2 _tabSvContentSize{0};
  bool _rightToLeft = false;
};

// `PrefabsPaths::TabButton`: words, and a badge with the number of new songs.
Node TabButtonTemplate();

}  // namespace marvolune
