#include "menu/language/global_parameters_model.h"

namespace marvolune {

void GlobalParametersModel::OnEnable() { Locale::Get().AddParameterProvider(this); }

void GlobalParametersModel::OnDisable() { Locale::Get().RemoveParameterProvider(this); }

std::string GlobalParametersModel::GetParameterValue(std::string_view name) {
  if (name == "times") return std::to_string(times);
  if (name == "bestScore") return std::to_string(BestScore);
  if (name == "bestCombo") return std::to_string(bestCombo);
  return name == "OfficialLink" ? OfficialLink : "";
}

}  // namespace marvolune
