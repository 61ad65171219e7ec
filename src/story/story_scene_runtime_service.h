#pragma once

namespace marvolune {

// What the story scene loads once its state says so. Nothing needs loading yet: the script player reads its own.
class IStorySceneRuntimeService {
 public:
  virtual ~IStorySceneRuntimeService() = default;
  virtual void Load() = 0;
};

class StorySceneRuntimeService final : public IStorySceneRuntimeService {
 public:
  void Load() override {}
};

}  // namespace marvolune
