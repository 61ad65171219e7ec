/*
 * Moves the game to a named scene, one load at a time.
 */
#pragma once

#include "app/signals/app_signals.h"
#include "engine/inject/command.h"

namespace marvolune {

class IDataModel;
class IRunModel;
struct DestoryPopSignal;

class LoadSceneCommand : public Command {
 public:
  void Execute(const std::string& sceneName);

 private:
  // Takes the name by value, so the routine keeps its own copy after Execute's caller is gone.
  Routine Load(std::string sceneName);
  void ClearAfterMenu();

  Inject<IRunModel> runModel;
  Inject<IDataModel> dataModel;
  Inject<DestoryPopSignal> destroyPopups;
  Inject<LoadSceneProgressSignal> progress;
};

}  // namespace marvolune
