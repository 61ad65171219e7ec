#pragma once

namespace marvolune {

// How much of a player's play is reported. The number is stored in the save.
enum class ReportLevel { None, Basic, Info, Verbose };

}  // namespace marvolune
