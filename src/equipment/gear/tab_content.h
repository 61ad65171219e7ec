#pragma once

namespace marvolune {

// A page of the Gear screen. The screen calls `TabShow` on the page it opens and `TabClose` on the page it leaves,
// never both on one page at once; a page does all of its refreshing in `TabShow`.
class ITabContent {
 public:
  virtual ~ITabContent() = default;
  virtual void TabShow() = 0;
  virtual void TabClose() = 0;
};

}  // namespace marvolune
