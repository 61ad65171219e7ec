#pragma once

#include <string>

namespace marvolune {

// Where the story's scripts come from: a server's address that the configuration sets, or none for those that
// ship with the game.
struct StoryLoadPath {
  static inline std::string RemoteLoadPath;

  // The story's folder below its host's folder for the platform.
  static constexpr const char* kResourceFolder = "StoryRes";
};

}  // namespace marvolune
