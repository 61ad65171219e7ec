/*
 * Writes the C++ for a woven module: for each flagged type with an inject method, a specialisation
 * of `Woven` whose `Prologue` compares the method's name and runs that method's steps. `Emit` goes
 * down from types to methods to instructions, and `Statement` turns an instruction into code. The
 * text relies on names from `woven.h` and on `Self`, `kType` and the search method, which
 * `EmitType` puts into the same struct.
 */
#include "binder/weaver/emitter.h"

#include <fmt/core.h>

#include "binder/weaver/binder.h"
#include "binder/weaver/il_util.h"
#include "binder/weaver/tokens.h"

namespace binder {
namespace {

std::string NameSpaceOf(const TypeDefinition& type) {
  std::string name;
  for (char c : type.nameSpace) name += c == '.' ? "::" : std::string(1, c);
  return name;
}

std::string Qualified(const TypeDefinition& type, const std::string& name) {
  // The leading `::` starts the lookup at the global namespace, since the code sits inside
  // `binder`: `game.ui` and `View` give `::game::ui::View`.
  return type.nameSpace.empty() ? "::" + name : "::" + NameSpaceOf(type) + "::" + name;
}

std::string Variable(const Instruction& step) {
  return step.local == Instruction::kNoLocal ? "self." + step.member : fmt::format("local{}", step.local);
}

std::string Listen(const Instruction& step) {
  // A click has no type: `Hook` then deduces no values and connects to `onClick`. With `bool`, the
  // lambda takes `, bool value` and passes it on. The `+` makes the lambda a function pointer,
  // from which `Hook` can deduce its types.
  bool hasValue = !step.type.empty();
  return fmt::format(R"(Hook({}, self, +[](engine::Owner& owner{}) {{ static_cast<Self&>(owner).{}({}); }});)",
                     Variable(step), hasValue ? ", " + step.type + " value" : "", step.member, hasValue ? "value" : "");
}

std::string Statement(const Instruction& step) {
  std::string variable = Variable(step);
  switch (step.op) {
    case Op::OwnBody: return "";
    // These are the parameter names that `EmitSearch` writes, so the two must change together.
    case Op::Search: return "SearchChildren(kType, name, transform, t, binding);";
    case Op::Clear: return variable + " = {};";
    case Op::BindView:
    case Op::BindOptionalView:
      return fmt::format(R"({}("{}", TransformOf(self.object), {}, Binding::{});)", Binder::BindViewMethod, step.text,
                         variable, step.op == Op::BindView ? "Required" : "Optional");
    case Op::Append: return fmt::format("self.{}.push_back({});", step.member, variable);
    case Op::Listen: return Listen(step);
  }
  // Each `Op` returns above, so this stops a new one that has no case yet.
  throw WeaveError("unknown instruction");
}

// A field's type is spelled for the inside of its class, so the local of a list takes its type from the field.
std::string DeclareLocal(const TypeDefinition& type, const MethodDefinition& method, const Instruction& step) {
  bool servesField = std::ranges::count(type.fields, step.member, &FieldDefinition::name) > 0;
  std::string localType =
      servesField ? fmt::format("decltype(self.{})::value_type", step.member) : method.locals.at(step.local);
  return fmt::format("{} {}; ", localType, Variable(step));
}

std::string EmitPrologue(const ModuleDefinition& module, const TypeDefinition& type, const MethodDefinition& method) {
  std::string code = fmt::format("    if (method == \"{}\") {{\n", method.name);
  // Holds `kNoLocal` from the start, so a step on a field declares nothing; a local is declared at
  // its first step only.
  std::set<int> declared = {Instruction::kNoLocal};
  for (const Instruction& step : method.body) {
    // Only the steps ahead of the author's own statements are emitted; those statements stay in
    // the method itself.
    if (step.op == Op::OwnBody) break;
    // The compiler then blames the declaration, not the woven file.
    code += fmt::format("#line {} \"{}\"\n      ", module.lines.at(type.SymbolOf(step.member)), module.source);
    // A `#line` numbers the line after it, so a local's declaration and the statement share one
    // line.
    if (declared.insert(step.local).second) code += DeclareLocal(type, method, step);
    code += Statement(step) + "\n";
  }
  return code + "      return;\n    }\n";
}

std::string EmitSearch(const MethodDefinition& method) {
  std::string code = fmt::format(
      "  template <class T>\n  static void {}(std::string_view name, engine::Object& transform, engine::Ref<T>& t, "
      "Binding binding) {{\n",
      method.name);
  for (const Instruction& step : method.body) code += "    " + Statement(step) + "\n";
  return code + "  }\n\n";
}

std::string EmitType(const ModuleDefinition& module, const TypeDefinition& type) {
  std::string self = Qualified(type, type.name);
  std::string code = fmt::format("\ntemplate <>\nstruct binder::Woven<{0}> {{\n  using Self = {0};\n", self);
  code += fmt::format("  static constexpr std::string_view kType = \"{}\";\n\n", type.name);
  for (const MethodDefinition& method : type.methods) {
    if (method.name == Binder::BindViewMethod) code += EmitSearch(method);
  }
  code += "  static void Prologue([[maybe_unused]] Self& self, std::string_view method) {\n";
  for (const MethodDefinition& method : type.methods) {
    if (ILUtil::HasPrologue(method)) code += EmitPrologue(module, type, method);
  }
  // Reached only when no name matched, as each block above returns.
  code += "    ThrowNotWoven(kType, method);\n  }\n};\n";
  // The explicit instantiation gives the linker `RunPrologue` for this class, so code that sees
  // only its declaration can call it.
  return code + fmt::format("template void binder::RunPrologue({}&, std::string_view);\n", self);
}

}  // namespace

std::set<std::string> ReferencedNames(const ModuleDefinition& module) {
  std::set<std::string> names;
  for (const TypeDefinition& type : module.types) {
    for (const MethodDefinition& method : type.methods) {
      for (const Instruction& step : method.body) {
        for (const Token& token : Tokenize(step.type)) {
          if (token.kind == Token::Kind::Word) names.emplace(token.spelling);
        }
      }
    }
  }
  return names;
}

std::string Emit(const ModuleDefinition& module, const std::set<std::string>& includes) {
  std::string types;
  for (const TypeDefinition& type : module.types) {
    bool isWoven = ILUtil::CheckMethodExist(Binder::InjectFlagMethod, type.methods);
    if (isWoven && std::ranges::any_of(type.methods, ILUtil::HasPrologue)) types += EmitType(module, type);
  }

  std::string code = fmt::format("// Woven from {}. Change the declarations there, not this file.\n", module.source);
  // A header with nothing to weave still gives a valid file, of one comment line.
  if (types.empty()) return code;
  code += "#include \"binder/runtime/woven.h\"\n";
  for (const std::string& include : includes) code += fmt::format("#include \"{}\"\n", include);
  return code + types;
}

}  // namespace binder
