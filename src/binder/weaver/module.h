#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A module is what the weaver knows of one header: its types, their members and the code woven into them.
namespace binder {

// Ends a run of the weaver. The message is meant for the author of the header.
struct WeaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using AttributeValue = std::variant<std::string, std::vector<std::string>>;

struct Attribute {
  std::string fullName;
  std::vector<AttributeValue> values;
  bool operator==(const Attribute&) const = default;
};

enum class Op {
  OwnBody,           // the statements that the author wrote
  Search,            // walk the children: the body of the search method
  Clear,             // variable = none, or an empty list
  BindView,          // variable = the component `type` of the child named `text`, unless it is set; a miss is a fault
  BindOptionalView,  // as `BindView`, and a miss leaves the variable empty, unreported
  Append,            // add the local to the list `member`
  Listen,  // the control in the local, which was looked for as `text`, calls the method `member` with a `type`
};

// An instruction's variable is its local if it has one, and otherwise the field `member`.
struct Instruction {
  static constexpr int kNoLocal = -1;

  Op op = Op::OwnBody;
  std::string member;  // the declaration that asked for this instruction
  int local = kNoLocal;
  std::string type;
  std::string text;
  bool operator==(const Instruction&) const = default;
};

struct FieldDefinition {
  std::string name;
  std::string type;
  std::string elementType;  // empty unless the field is a `std::vector`, which serves as both list and array
  std::vector<Attribute> attributes;
  bool operator==(const FieldDefinition&) const = default;
};

struct MethodDefinition {
  std::string name;
  bool isStatic = false;
  std::vector<Attribute> attributes;
  std::vector<std::string> locals;  // the type of each
  std::vector<Instruction> body;
  bool operator==(const MethodDefinition&) const = default;
};

using FieldDefinitions = std::vector<FieldDefinition>;
using MethodDefinitions = std::vector<MethodDefinition>;

struct TypeDefinition {
  std::string nameSpace;  // dotted
  std::string name;
  bool isInterface = false;
  FieldDefinitions fields;
  MethodDefinitions methods;
  bool operator==(const TypeDefinition&) const = default;

  std::string SymbolOf(const std::string& member) const { return nameSpace + "." + name + "::" + member; }
};

struct ModuleDefinition {
  std::string source;                 // the header, from the root of the repository
  std::vector<TypeDefinition> types;  // top-level types only
  std::map<std::string, int> lines;   // by `SymbolOf`: where each member with attributes is declared
  bool operator==(const ModuleDefinition&) const = default;
};

}  // namespace binder
