#include "binder/weaver/scanner.h"

#include <fmt/core.h>

#include "binder/runtime/part_path.h"
#include "binder/weaver/attributes.h"
#include "binder/weaver/binder.h"
#include "binder/weaver/declaration.h"
#include "binder/weaver/il_util.h"

namespace binder {
namespace {

using Kind = Declaration::Kind;

enum class Arguments { None, Text, Texts };
enum class Target { Field, List, Handler, ValueHandler, WovenMethod };

struct Macro {
  std::string_view name;
  std::string_view attribute;
  Arguments arguments;
  Target target;
  std::string_view actsThrough;  // the macro that a method of the same class needs for this one to do anything
};

constexpr std::string_view kInject = "BINDER_INJECT";
constexpr std::string_view kPrologue = "BINDER_PROLOGUE";

constexpr Macro kMacros[] = {
    {"BIND_VIEW", BindViewAttribute, Arguments::Text, Target::Field, kInject},
    {"BIND_OPTIONAL_VIEW", BindOptionalViewAttribute, Arguments::Text, Target::Field, kInject},
    {"BIND_VIEWS", BindViewsAttribute, Arguments::Texts, Target::List, kInject},
    {"ON_CLICK", OnClickAttribute, Arguments::Texts, Target::Handler, kInject},
    {"ON_TOGGLE", OnToggleAttribute, Arguments::Texts, Target::ValueHandler, kInject},
    {"ON_DROPDOWN", OnDropdownAttribute, Arguments::Texts, Target::ValueHandler, kInject},
    {kInject, InjectAttribute, Arguments::None, Target::WovenMethod},
};

const Macro* FindMacro(const Token& token) {
  auto found = std::ranges::find(kMacros, token.spelling, &Macro::name);
  return found == std::end(kMacros) ? nullptr : found;
}

// One use of a macro.
struct Use {
  const Macro* macro;
  int line;
  Attribute attribute;
};

std::string Diagnostic(const std::string& path, int line, std::string_view level, std::string_view message) {
  return fmt::format("{}:{}: {}: {}", path, line, level, message);
}

std::string InnerNameSpace(const std::string& outer, Tokens head) {
  std::string name = outer;
  for (const Token& token : head) {
    if (token.kind != Token::Kind::Word || token == "namespace" || token == "inline") continue;
    if (!name.empty()) name += '.';
    name += name.empty() && token == "binder" ? Binder::BinderBaseNameSpace : token.spelling;
  }
  return name;
}

std::string ElementType(std::string_view type) {
  constexpr std::string_view kList = "std::vector<";
  if (!type.starts_with(kList) || !type.ends_with('>')) return "";
  return std::string(type.substr(kList.size(), type.size() - kList.size() - 1));
}

void CheckPrologue(const std::string& path, const Declaration& method) {
  if (!method.hasBody || (!method.body.empty() && method.body[0] == kPrologue)) return;
  std::string message = fmt::format("{} must open with {}();", method.Name(), kPrologue);
  throw WeaveError(Diagnostic(path, method.head.back().line, "error", message));
}

// Checks the definition `type::method(...) {` of a woven method, if the file has it.
void CheckPrologue(const std::string& path, Tokens tokens, const std::string& type, const std::string& method) {
  for (size_t i = 0; i + 3 < tokens.size(); ++i) {
    if (tokens[i] != type || tokens[i + 1] != "::" || tokens[i + 2] != method || tokens[i + 3] != "(") continue;
    size_t next = Skip(tokens, i + 3);
    if (next < tokens.size() && tokens[next] == "{") CheckPrologue(path, Declaration::Read(tokens.subspan(i)));
  }
}

class Scanner {
 public:
  Scanner(const SourceFile& header, const SourceFile& implementation)
      : _header(header), _implementation(implementation) {}

  ScanResult Run() {
    _result.module.source = _header.path;
    ScanNameSpace(_headerTokens, "");
    return std::move(_result);
  }

 private:
  template <class... Args>
  [[noreturn]] void Fail(int line, fmt::format_string<Args...> format, Args&&... args) const {
    throw WeaveError(Diagnostic(_header.path, line, "error", fmt::format(format, std::forward<Args>(args)...)));
  }

  void Warn(const Use& use, std::string_view reason) {
    std::string message = fmt::format("{} does nothing {}", use.macro->name, reason);
    _result.warnings.push_back(Diagnostic(_header.path, use.line, "warning", message));
  }

  void RejectMacros(Tokens tokens, std::string_view where) const {
    for (const Token& token : tokens) {
      if (FindMacro(token)) Fail(token.line, "{} can't be used {}", token.spelling, where);
    }
  }

  void ScanNameSpace(Tokens tokens, const std::string& nameSpace) {
    while (!tokens.empty()) {
      Declaration declaration = Declaration::Read(tokens);
      tokens = tokens.subspan(declaration.tokens.size());
      if (declaration.kind == Kind::Namespace) {
        if (declaration.Name() == "namespace") RejectMacros(declaration.body, "in an unnamed namespace");
        ScanNameSpace(declaration.body, InnerNameSpace(nameSpace, declaration.head));
      } else if (declaration.kind == Kind::Class && declaration.hasBody) {
        if (declaration.isTemplate) RejectMacros(declaration.body, "in a class template");
        if (declaration.HeadHas("::")) RejectMacros(declaration.body, "in a nested class");
        ScanClass(declaration.body, _result.module.types.emplace_back(nameSpace, declaration.Name()));
      } else {
        RejectMacros(declaration.tokens, "outside a class");
        if (declaration.kind == Kind::Enum && declaration.hasBody) ScanEnum(declaration, nameSpace);
      }
    }
  }

  void ScanEnum(const Declaration& declaration, const std::string& nameSpace) {
    TypeDefinition& type = _result.module.types.emplace_back(nameSpace, declaration.Name());
    for (Tokens enumerator : SplitAtCommas(declaration.body)) {
      if (!enumerator.empty()) type.fields.push_back({std::string(enumerator[0].spelling), type.name});
    }
  }

  void ScanClass(Tokens tokens, TypeDefinition& type) {
    std::vector<Use> classUses;
    bool hasPureMethod = false;
    bool hasOtherMethod = false;
    while (!tokens.empty()) {
      if (tokens.size() > 1 && tokens[1] == ":") {  // an access label
        tokens = tokens.subspan(2);
        continue;
      }
      std::vector<Use> uses = ReadUses(tokens);
      Declaration member = Declaration::Read(tokens);
      tokens = tokens.subspan(member.tokens.size());
      RejectMacros(member.tokens, member.kind == Kind::Class ? "in a nested class" : "here: it starts a declaration");

      for (const Use& use : uses) CheckShape(use, member);
      if (member.kind == Kind::Variable) AddField(type, member, uses);
      if (member.kind == Kind::Function) AddMethod(type, member, uses);
      if (member.kind == Kind::Function && !member.HeadHas("~")) {
        (member.IsPureVirtual() ? hasPureMethod : hasOtherMethod) = true;
      }
      if (!uses.empty()) _result.module.lines[type.SymbolOf(member.Name())] = uses.front().line;
      classUses.insert(classUses.end(), uses.begin(), uses.end());
    }
    type.isInterface = hasPureMethod && !hasOtherMethod && type.fields.empty();
    WarnOfIdleUses(classUses);
  }

  // Takes the macros that stand before a member off the front of `tokens`.
  std::vector<Use> ReadUses(Tokens& tokens) const {
    std::vector<Use> uses;
    while (const Macro* macro = FindMacro(tokens[0])) {
      Use use = {macro, tokens[0].line, {std::string(macro->attribute)}};
      if (tokens[0].isConditional) Fail(use.line, "{} can't be used between #if and #endif", macro->name);
      if (std::ranges::count(uses, macro, &Use::macro) > 0) Fail(use.line, "{} is given twice", macro->name);

      bool hasArguments = tokens.size() > 1 && tokens[1] == "(";
      if (hasArguments != (macro->arguments != Arguments::None)) FailArguments(use);
      if (hasArguments) use.attribute.values = ReadValues(use, SplitAtCommas(Inside(tokens, 1)));
      tokens = tokens.subspan(hasArguments ? Skip(tokens, 1) : 1);
      if (tokens.empty()) Fail(use.line, "{} has no member after it", macro->name);
      uses.push_back(use);
    }
    return uses;
  }

  [[noreturn]] void FailArguments(const Use& use) const {
    // In the order of `Arguments`.
    constexpr std::string_view kWanted[] = {"no arguments", "one string literal", "string literals"};
    Fail(use.line, "{} takes {}", use.macro->name, kWanted[static_cast<int>(use.macro->arguments)]);
  }

  std::vector<AttributeValue> ReadValues(const Use& use, const std::vector<Tokens>& arguments) const {
    Arguments wanted = use.macro->arguments;
    if (wanted == Arguments::Text && arguments.size() == 1) return {ReadText(use, arguments[0])};
    if (wanted != Arguments::Texts) FailArguments(use);
    std::vector<std::string> texts;
    for (Tokens argument : arguments) texts.push_back(ReadText(use, argument));
    return {texts};
  }

  // Joins adjacent literals. Escapes stay as written, since the text ends up in a literal again. Every macro that
  // takes texts takes names of parts, which the woven code walks without asking whether they are well made.
  std::string ReadText(const Use& use, Tokens literals) const {
    if (literals.empty()) FailArguments(use);
    std::string text;
    for (const Token& literal : literals) {
      if (literal.kind != Token::Kind::Text) FailArguments(use);
      text += literal.spelling.substr(1, literal.spelling.size() - 2);
    }
    if (!ParsePartPath(text)) {
      Fail(use.line, "{} names \"{}\": a part is \"Name\", \"Scope/Name\" or \"Name[index]\"", use.macro->name, text);
    }
    return text;
  }

  void CheckShape(const Use& use, const Declaration& member) const {
    auto require = [&](bool holds, std::string_view shape) {
      if (!holds) Fail(use.line, "{} must be followed by {}", use.macro->name, shape);
    };
    Target target = use.macro->target;
    bool isNamed = member.head.size() > 1 && !member.Name().empty() && !member.isTemplate;
    if (target == Target::Field || target == Target::List) {
      require(isNamed && member.kind == Kind::Variable && SplitAtCommas(member.tokens).size() == 1, "one field");
      require(!member.HeadHas("static"), "a field that isn't static");
      return;
    }
    require(isNamed && member.kind == Kind::Function, "a method");
    if (target == Target::Handler) require(member.parameters.empty(), "a method without parameters");
    if (target == Target::ValueHandler)
      require(SplitAtCommas(member.parameters).size() == 1, "a method with one parameter");
  }

  void AddField(TypeDefinition& type, const Declaration& member, const std::vector<Use>& uses) {
    std::string fieldType = Spell(member.head.first(member.head.size() - 1));
    FieldDefinition& field = type.fields.emplace_back(member.Name(), fieldType, ElementType(fieldType));
    for (const Use& use : uses) {
      field.attributes.push_back(use.attribute);
      if (use.macro->target != Target::List || !field.elementType.empty()) continue;
      Warn(use, "on a field that is no std::vector");
    }
  }

  void AddMethod(TypeDefinition& type, const Declaration& member, const std::vector<Use>& uses) {
    MethodDefinition method = {member.Name(), member.HeadHas("static")};
    if (!member.IsPureVirtual()) method.body = {{Op::OwnBody}};
    for (const Use& use : uses) {
      method.attributes.push_back(use.attribute);
      if (use.macro->target == Target::WovenMethod && method.isStatic) Warn(use, "on a static method");
    }

    if (ILUtil::HasPrologue(method)) {
      // A prologue is found by the name of its method.
      for (const MethodDefinition& other : type.methods) {
        if (other.name == method.name && ILUtil::HasPrologue(other))
          Fail(uses[0].line, "two woven methods are named {}", method.name);
      }
      CheckPrologue(_header.path, member);
      CheckPrologue(_header.path, _headerTokens, type.name, method.name);
      CheckPrologue(_implementation.path, _implementationTokens, type.name, method.name);
    }
    type.methods.push_back(std::move(method));
  }

  void WarnOfIdleUses(const std::vector<Use>& uses) {
    auto macroName = [](const Use& use) { return use.macro->name; };
    for (const Use& use : uses) {
      std::string_view needed = use.macro->actsThrough;
      if (needed.empty() || std::ranges::count(uses, needed, macroName) > 0) continue;
      return Warn(use, fmt::format("in a class without a {} method", needed));
    }
  }

  const SourceFile& _header;
  const SourceFile& _implementation;
  std::vector<Token> _headerTokens = Tokenize(_header.text);
  std::vector<Token> _implementationTokens = Tokenize(_implementation.text);
  ScanResult _result;
};

}  // namespace

ScanResult Scan(const SourceFile& header, const SourceFile& implementation) {
  return Scanner(header, implementation).Run();
}

}  // namespace binder
