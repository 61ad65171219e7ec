#pragma once

#include <string>
#include <vector>

namespace marvolune {

struct FlagConifgModel;

// Events that the configuration opens for a while, and that fire once for each version of the game.
namespace VersionFlagModel {

inline constexpr const char* April_Fool = "April_Fool";  // its message is the level to grant

// Forgets what has fired if the game's version has changed.
void CheckVersion(const std::string& version);
// Of two flags with one name, the first holds.
void MapConfig(const std::vector<FlagConifgModel>& flags);

bool IsFlagIntime(const std::string& name);
// In time, and not used yet.
bool IsFlagEnable(const std::string& name);
// Empty for an unknown flag.
std::string GetMessage(const std::string& name);
void SetUsed(const std::string& name);

}  // namespace VersionFlagModel
}  // namespace marvolune
