#include "bake/config/config.h"

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace bake {
namespace {

// Sources may carry comments, which the package does without.
std::string PlainJson(const Path& source) {
  try {
    return nlohmann::ordered_json::parse(ReadFile(source), nullptr, true, true).dump();
  } catch (const nlohmann::json::exception& error) {
    throw Error(source, error.what());
  }
}

}  // namespace

void PlanConfig(Plan& plan) {
  for (const Path& source : plan.Files("config", ".json")) {
    const std::string name = plan.NameOf(source);
    const auto pack = [=](Outputs& outputs) { outputs.Add(name, PlainJson(source)); };
    plan.Add({.name = name, .inputs = {source}, .run = pack});
  }
}

}  // namespace bake
