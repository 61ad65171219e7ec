#include "menu/view/tab_strip.h"

#include <algorithm>

#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/menu_rules.h"

namespace marvolune {
namespace {

// "#rrggbb"; anything else is white.
Color HtmlColor(std::string_view html) {
  if (html.size() != 7 || html[0] != '#') return kWhite;
  const unsigned value = std::stoul(std::string(html.substr(1)), nullptr, 16);
  return Color::Hex(value);
}

}  // namespace

void BadgeInView::LateUpdate() {
  Ref<Object> viewport = object.Parent();
  while (viewport && !viewport->Get<Mask>()) viewport = viewport->Parent();
  if (!viewport) return;
  RectTransform& rect = object.Rectangle();
  const Rect view = viewport->Rectangle().WorldRect();
  const float scale = view.size.x / std::max(1.0f, viewport->Rectangle().Size().x);  // pixels for a unit
  const Insets fade = viewport->Get<Mask>()->fade;
  const Rect own = rect.WorldRect();
  // The tab's template stands the badge at its anchor, the end of the words, so all of its x is this shift; a
  // mirrored strip flips the anchor and keeps that true.
  const float before = rect.AnchoredPosition().x;
  const float natural = own.min.x - before * scale;
  const float least = view.min.x + fade.left * scale, most = view.Max().x - fade.right * scale - own.size.x;
  // Past the end of the words, where it stands: a reader meets the count after the word it belongs to. Where the
  // strip cuts that off, it comes inward only as far as the strip's edge asks, still at that word's end, never over
  // to the gap before it, where it would read as the tab before's; a word wider than the strip leaves it as it is.
  const float wanted = least > most ? natural : std::clamp(natural, least, most);
  const float shift = (wanted - natural) / scale;
  if (shift != before) rect.SetAnchoredPosition({shift, rect.AnchoredPosition().y});
}

void TabButtonParts::BindParts() { BINDER_PROLOGUE(); }

void TabStrip::InitTab(ScrollView& strip, Button& searchTab, Object& indicator, const std::string& templatePath) {
  _strip = &strip;
  _content = strip.content;
  _searchTab = &searchTab.object.Rectangle();
  _indicator = &indicator.Rectangle();
  Listen(searchTab.onClick, [this] {
    tapped.Dispatch("search", kSearchTab);
    SwitchTab(kSearchTab);
  });
  _tabPrefab = templatePath;
  _tabCache.clear();
  // Words in another language are wider or narrower.
  Listen(Locale::Get().changed, [this] {
    if (!_tabCache.empty())
      CallAfter(0, [this] {
        PostInvalidateTab();
        SwitchTab(CurTab);
      });
  });
}

void TabStrip::InvalidateTab(const std::vector<std::shared_ptr<Tab>>& tabs, const std::shared_ptr<Tab>& beforeGameTab,
                             bool forCheck) {
  Object& content = _content->object;
  for (int i = content.ChildCount() - 1; i >= kFixedChildren; --i) {
    Object& child = content.Child(i);
    child.SetActive(false);
    child.SetParent(content.Parent());
    child.Destroy();
  }
  _tabSvContentSize = {_searchTab->Size().x, _content->Size().y};
  if (forCheck) {
    _tabSvContentSize.x = 10;
    _searchTab->object.SetActive(false);
  }

  _tabCache.clear();
  _order.clear();
  auto search = std::make_shared<Tab>();
  search->id = kSearchTab;
  search->name = "Search";
  _tabCache[kSearchTab] = {_searchTab, search, nullptr};
  _order.push_back(kSearchTab);

  for (const std::shared_ptr<Tab>& tab : tabs) {
    if (!tab || _tabCache.contains(tab->id)) continue;
    TabButtonParts button;
    button.BindTo(Resources::Instantiate(_tabPrefab, &content));
    button.term->SetTerm(tab->langKey);
    const int id = tab->id;
    Listen(button.object->Get<Button>()->onClick, [this, id] { OnTabTap(id); });
    _tabCache[id] = {&button.object->Rectangle(), tab, button.label, button.badge, button.count};
    _order.push_back(id);
    badgeWanted.Dispatch(tab, false);
  }
  LanguageChangeFlag = true;
  PostInvalidateTab();
  // A remembered tab that this language lacks gives way to the first one.
  const int wanted = beforeGameTab ? beforeGameTab->id : 0;
  SwitchTab(_tabCache.contains(wanted) ? wanted : 0);
}

void TabStrip::PinToStart() {
  const bool wasRightToLeft = std::exchange(_rightToLeft, Locale::Get().Current().rightToLeft);
  if (wasRightToLeft != _rightToLeft) _content->SetAnchoredPosition({0, _content->AnchoredPosition().y});
  const float start = _rightToLeft ? 1.0f : 0.0f;
  const float width = _content->SizeDelta().x;
  _content->SetAnchors({start, 0}, {start, 1});
  _content->SetPivot({start, 1});
  _content->SetSizeDelta({width, _content->SizeDelta().y});
  _searchTab->SetAnchors({start, 0.5f}, {start, 0.5f});
  _searchTab->SetPivot({start, 0.5f});
  _searchTab->SetAnchoredPosition({0, 0});
  _indicator->SetAnchors({start, 0}, {start, 0});
  _indicator->SetPivot({0.5f, 0});
}

void TabStrip::PostInvalidateTab() {
  PinToStart();
  const float start = _rightToLeft ? 1.0f : 0.0f;
  float x = _tabSvContentSize.x;
  for (const int id : _order) {
    if (id == kSearchTab) continue;
    const Cached& cached = _tabCache[id];
    const float width = cached.label->PreferredWidth();
    cached.rect->SetAnchors({start, 0.5f}, {start, 0.5f});
    cached.rect->SetPivot({start, 0.5f});
    cached.rect->SetAnchoredPosition({FromStart(x), 0});
    cached.rect->SetSizeDelta({width, _tabSvContentSize.y});
    x += width + kTabGap;
  }
  _content->SetSizeDelta({x, _content->SizeDelta().y});
}

void TabStrip::OnTabTap(int id) {
  const Tab* tab = Find(id);
  if (tab) tapped.Dispatch(tab->name, tab->order);
  if (id == CurTab) return tappedAgain.Dispatch();
  SwitchTab(id);
}

const Tab* TabStrip::Find(int id) const {
  const auto found = _tabCache.find(id);
  return found == _tabCache.end() ? nullptr : found->second.tab.get();
}

void TabStrip::SwitchTab(int id) {
  if (id == kSearchTab && CurTab == kSearchTab) id = 0;
  CurTab = id;
  const auto found = _tabCache.find(id);
  if (found == _tabCache.end()) return;
  const Cached& cached = found->second;
  SlideTo(cached);
  for (const auto& [otherId, other] : _tabCache) {
    if (other.label) other.label->color = HtmlColor(otherId == id ? ChooseCol : UncheckCol);
  }
  if (id != kSearchTab) badgeWanted.Dispatch(cached.tab, true);
  chosen.Dispatch(cached.tab);
}

void TabStrip::SlideTo(const Cached& cached) {
  LayOutNow();  // the strip may not have been measured yet while the menu comes up
  // Worked out from the start of the strip, and mirrored for a strip that starts at the right.
  const float x = FromStart(cached.rect->AnchoredPosition().x);
  const float width = cached.rect->Size().x;
  tween::KillAll(_indicator->object);
  _indicator->SetSizeDelta({width, _indicator->SizeDelta().y});
  tween::AnchoredMoveX(_indicator->object, FromStart(x + width / 2), kSlideSeconds);
  // What the strip shows of itself. On a phone's full width that is the screen's width in the canvas's units; here
  // the strip stands inside the page's margins, and the screen's width would push the last tab past its end.
  const float view = _content->object.Parent()->Rectangle().Size().x;
  const float offset = menu_rules::TabStripOffset(view, _content->Size().x, x, width);
  _strip->StopMovement();
  tween::KillAll(_content->object);
  tween::AnchoredMoveX(_content->object, FromStart(offset), kSlideSeconds);
}

void TabStrip::SetTabRedPoint(int id, int num) {
  if (id == kSearchTab) return;
  const auto found = _tabCache.find(id);
  if (found == _tabCache.end()) return;
  found->second.badge->SetActive(num > 0);
  found->second.count->SetText(Grouped(num));
}

std::optional<int> TabStrip::GetTabCurDirId(int direction) {
  if (std::exchange(LanguageChangeFlag, false)) IdArr = _order;
  return menu_rules::NeighbourTab(IdArr, CurTab, direction);
}

Node TabButtonTemplate() {
  using namespace kit;
  // The badge stands past the end of the words (at their left when they read from the right), clear of their ink (the
  // tone marks of Thai reach up to the corner), and inside what the strip shows.
  Node badge = Badge("RedPoint", "0")
                   .Anchor(anchor::kTopRight, {0, -space::kXs})
                   .Pivot(anchor::kLeft)
                   .Inactive()
                   .With<BadgeInView>();
  Node words = Label("Text", Term("Tab/All"), type::kLabel.Sized(30)).Stretch();
  // The button is as wide as its words; it takes presses halfway into the gaps either side, so that a short word
  // is as easy to hit as a long one.
  Node reach =
      Node("Reach").Stretch({-TabStrip::kTabGap / 2, 0, -TabStrip::kTabGap / 2, 0}).With<Image>([](Image& image) {
        image.color = kClear;
      });
  return Pressable(Mirrored(Node("TabButton", {reach, words, badge})).Height(size::kControlS));
}

}  // namespace marvolune
