/*
 * Turns a module file's attributes into instructions: `Inject` reads the module, changes it in
 * memory and writes it back to the same path. Each type that isn't skipped gets a flag method, and
 * one with a method marked for injection also gets a shared search method and the weavers' steps.
 * The flag makes a second run pass over the type, so nothing is woven twice.
 */
#include "binder/weaver/binder.h"

#include "binder/weaver/attributes.h"
#include "binder/weaver/il_util.h"
#include "binder/weaver/module_file.h"
#include "binder/weaver/weavers.h"
#include "platform/log.h"

namespace binder {
namespace {

bool IsSkipped(const TypeDefinition& type) {
  return type.isInterface || (type.fields.empty() && type.methods.empty()) ||
         ILUtil::CheckMethodExist(Binder::InjectFlagMethod, type.methods) ||
         type.nameSpace.starts_with(Binder::BinderBaseNameSpace);
}

void InjectBindFlagMethod(TypeDefinition& type) { type.methods.push_back({std::string(Binder::InjectFlagMethod)}); }

void InjectBindViewMethod(TypeDefinition& type) {
  type.methods.push_back({.name = std::string(Binder::BindViewMethod), .body = {{Op::Search}}});
}

// Names the weavers in the reverse of the order in which the woven code runs.
void InjectInvoker(MethodDefinition& method, const TypeDefinition& type) {
  auto run = [&](IWeaver&& weaver) { weaver.Weave(method, type.fields, type.methods); };
  run(OnValueChangedWeaver("Toggle", OnToggleAttribute, "bool"));
  run(OnValueChangedWeaver("Dropdown", OnDropdownAttribute, "int"));
  run(OnClickWeaver());
  run(BindViewsWeaver());
  run(BindViewWeaver());
}

void InjectAttributeCheck(TypeDefinition& type) {
  auto injects = [](const MethodDefinition& method) {
    return ILUtil::CheckMethodAttributeExist(InjectAttribute, method);
  };
  if (std::ranges::none_of(type.methods, injects)) return;
  // This has to come before the loop: it appends to `type.methods`, which may move the elements
  // and would leave the loop's references dangling. The new method carries no attributes, so the
  // loop passes over it.
  InjectBindViewMethod(type);
  for (MethodDefinition& method : type.methods) {
    if (injects(method)) InjectInvoker(method, type);
  }
}

}  // namespace

const Binder& Binder::Instance() {
  static const Binder instance;
  return instance;
}

void Binder::Inject(const std::filesystem::path& assemblyPath, const InjectCallback& injectCallback) const {
  // Progress 1 is reported on failure as on success, so only the text tells a caller which it was.
  auto giveUp = [&](const std::string& reason) {
    std::string message = reason + assemblyPath.string();
    injectCallback(1, message);
    platform::WriteLog(platform::LogLevel::Warning, message);
  };

  injectCallback(0, "Start inject...");
  if (!std::filesystem::is_regular_file(assemblyPath)) return giveUp("Can not load file with specify path: ");
  std::optional<ModuleDefinition> module = ReadModule(assemblyPath);
  if (!module) return giveUp("Can not load assembly from specify path: ");

  injectCallback(0.3f, "Analyzing code...");
  for (TypeDefinition& type : module->types) {
    if (IsSkipped(type)) continue;
    InjectBindFlagMethod(type);
    InjectAttributeCheck(type);
  }

  injectCallback(0.9f, "Write assembly...");
  // Comes after all the weaving, so an error thrown for one type leaves before the file is
  // touched.
  WriteModule(assemblyPath, *module);
  injectCallback(1, "Bind view success!");
}

}  // namespace binder
