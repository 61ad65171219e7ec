#include "binder/weaver/module_file.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

#include "binder/weaver/files.h"

namespace binder {
namespace {

// In the order of `Op`.
constexpr std::array<std::string_view, 7> kOpNames = {"own-body",           "search", "clear", "bind-view",
                                                      "bind-optional-view", "append", "listen"};

using Record = std::vector<std::string>;

std::filesystem::path SymbolPath(const std::filesystem::path& path) { return path.string() + ".lines"; }

// A record is its kind, followed by quoted words.
void Put(std::ostream& out, int depth, const Record& record) {
  out << std::string(2 * depth, ' ') << record.front();
  for (size_t i = 1; i < record.size(); ++i) out << ' ' << std::quoted(record[i]);
  out << '\n';
}

void PutValue(std::ostream& out, const AttributeValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return Put(out, 3, {"value", "text", *text});
  Record record = {"value", "list"};
  for (const std::string& text : std::get<std::vector<std::string>>(value)) record.push_back(text);
  Put(out, 3, record);
}

void PutAttributes(std::ostream& out, const std::vector<Attribute>& attributes) {
  for (const Attribute& attribute : attributes) {
    Put(out, 2, {"attribute", attribute.fullName});
    for (const AttributeValue& value : attribute.values) PutValue(out, value);
  }
}

void PutType(std::ostream& out, const TypeDefinition& type) {
  Put(out, 0, {type.isInterface ? "interface" : "type", type.nameSpace, type.name});
  for (const FieldDefinition& field : type.fields) {
    Put(out, 1, {"field", field.name, field.type, field.elementType});
    PutAttributes(out, field.attributes);
  }
  for (const MethodDefinition& method : type.methods) {
    Put(out, 1, {method.isStatic ? "static-method" : "method", method.name});
    PutAttributes(out, method.attributes);
    for (const std::string& local : method.locals) Put(out, 2, {"local", local});
    for (const Instruction& step : method.body) {
      std::string op(kOpNames[static_cast<size_t>(step.op)]);
      Put(out, 2, {op, step.member, std::to_string(step.local), step.type, step.text});
    }
  }
}

std::vector<Record> SplitRecords(const std::string& text) {
  std::vector<Record> records;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Record& record = records.emplace_back();
    std::istringstream words(line);
    for (std::string word; words >> std::quoted(word);) record.push_back(word);
  }
  return records;
}

// Each record adds to the type, member or attribute that was read last. Damage throws a `std::logic_error`.
class ModuleReader {
 public:
  ModuleDefinition module;

  void Read(const Record& record) {
    const std::string& kind = record.at(0);
    if (kind == "module") {
      module.source = record.at(1);
    } else if (kind == "line") {
      module.lines[record.at(1)] = std::stoi(record.at(2));
    } else if (kind == "type" || kind == "interface") {
      module.types.push_back({record.at(1), record.at(2), kind == "interface"});
    } else if (kind == "field") {
      Last(module.types).fields.push_back({record.at(1), record.at(2), record.at(3)});
      _inMethod = false;
    } else if (kind == "method" || kind == "static-method") {
      Last(module.types).methods.push_back({record.at(1), kind == "static-method"});
      _inMethod = true;
    } else if (kind == "attribute") {
      Attributes().push_back({record.at(1)});
    } else if (kind == "value") {
      ReadValue(record);
    } else if (kind == "local") {
      Method().locals.push_back(record.at(1));
    } else {
      ReadInstruction(record);
    }
  }

 private:
  template <class T>
  static T& Last(std::vector<T>& list) {
    return list.at(list.size() - 1);
  }

  MethodDefinition& Method() { return Last(Last(module.types).methods); }

  std::vector<Attribute>& Attributes() {
    return _inMethod ? Method().attributes : Last(Last(module.types).fields).attributes;
  }

  void ReadValue(const Record& record) {
    Attribute& attribute = Last(Attributes());
    const std::string& kind = record.at(1);
    AttributeValue& value = attribute.values.emplace_back();
    if (kind == "list") {
      value = Record(record.begin() + 2, record.end());
    } else {
      value = record.at(2);
    }
  }

  void ReadInstruction(const Record& record) {
    auto name = std::ranges::find(kOpNames, record[0]);
    if (name == kOpNames.end()) throw std::invalid_argument(record[0]);
    auto op = static_cast<Op>(name - kOpNames.begin());
    Method().body.push_back({op, record.at(1), std::stoi(record.at(2)), record.at(3), record.at(4)});
  }

  bool _inMethod = false;
};

}  // namespace

std::optional<ModuleDefinition> ReadModule(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadFile(path);
  std::optional<std::string> symbols = ReadFile(SymbolPath(path));
  if (!text || !symbols || !text->starts_with("module ")) return std::nullopt;

  ModuleReader reader;
  try {
    for (const Record& record : SplitRecords(*text + *symbols)) reader.Read(record);
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
  return reader.module;
}

void WriteModule(const std::filesystem::path& path, const ModuleDefinition& module) {
  std::ostringstream symbols;
  for (const auto& [symbol, line] : module.lines) Put(symbols, 0, {"line", symbol, std::to_string(line)});
  ReplaceFile(SymbolPath(path), symbols.str());

  std::ostringstream text;
  Put(text, 0, {"module", module.source});
  for (const TypeDefinition& type : module.types) PutType(text, type);
  ReplaceFile(path, text.str());
}

}  // namespace binder
