#pragma once

#include <string>

namespace marvolune {

class ILevelConfigModel;
class IRunModel;

// What the reports of a tap on a song's cell say of where the song stood.
namespace CellReport {

// The tab that the player chose last; empty for none.
std::string TabName(const IRunModel& run);
// The song's place in the song list, or among the suggestions; -1 if it isn't there.
int ListPosition(const ILevelConfigModel& catalogue, int level, bool recommended);
// The song whose suggestions the player tapped in; -1 for none.
int RelatedLevel();

}  // namespace CellReport

}  // namespace marvolune
