/*
 * Answers the locale's requests for named parameters from the fields of the model, from OnEnable
 * until OnDisable.
 */
#include "menu/language/global_parameters_model.h"

#include "engine/locale/numbers.h"

namespace marvolune {

void GlobalParametersModel::OnEnable() { Locale::Get().AddParameterProvider(this); }

void GlobalParametersModel::OnDisable() { Locale::Get().RemoveParameterProvider(this); }

std::string GlobalParametersModel::GetParameterValue(std::string_view name) {
  // Names must match exactly, case included. The numbers go through Grouped, while the link is
  // returned as it stands.
  if (name == "times") return Grouped(times);
  if (name == "bestScore") return Grouped(BestScore);
  if (name == "bestCombo") return Grouped(bestCombo);
  return name == "OfficialLink" ? OfficialLink : "";
}

}  // namespace marvolune
