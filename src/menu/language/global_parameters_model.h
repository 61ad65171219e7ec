#pragma once

#include "engine/core/ref.h"
#include "engine/locale/locale.h"
#include "kit/prelude.h"

namespace marvolune {

// The values of {times}, {bestScore}, {bestCombo} and {OfficialLink} in translations. A text shows a new value when it
// is next translated.
class IGlobalParametersModel : public IParameterProvider {
 public:
  // Starts and stops providing them.
  virtual void OnEnable() = 0;
  virtual void OnDisable() = 0;

  int times = 0;  // ads that unlock the item on show
  int BestScore = 0;
  int bestCombo = 0;
  std::string OfficialLink = "OfficialLink";  // the pages that have the code for the item on show
};

class GlobalParametersModel final : public IGlobalParametersModel, public Tracked {
 public:
  void OnEnable() override;
  void OnDisable() override;
  std::string GetParameterValue(std::string_view name) override;
};

}  // namespace marvolune
