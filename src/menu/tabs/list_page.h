#pragma once

namespace marvolune {

// The menu's list pages. Notices name one by its number.
enum class ListPage { MainMenu, Story, BattlePass, OtherPage };

}  // namespace marvolune
