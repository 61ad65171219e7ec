#pragma once

#include "app/lifecycle/app_signals.h"
#include "engine/inject/command.h"

namespace marvolune {

class IRunModel;

class LoadSceneCommand : public Command {
 public:
  void Execute(const std::string& sceneName);

 private:
  Routine Load(std::string sceneName);

  Inject<IRunModel> runModel;
  Inject<LoadSceneProgressSignal> progress;
};

}  // namespace marvolune
