#include "binder/weaver/weavers.h"

#include "binder/weaver/attributes.h"
#include "binder/weaver/il_util.h"

namespace binder {
namespace {

using ILUtil::FindAttribute;
using ILUtil::ValueAt;
using Texts = std::vector<std::string>;

// An instruction that fills the field from the attribute's name or path.
Instruction Fill(Op op, const FieldDefinition& field, const std::string& type, const Attribute& attribute) {
  return {.op = op, .member = field.name, .type = type, .text = ValueAt<std::string>(attribute, 0)};
}

}  // namespace

void IWeaver::Weave(MethodDefinition& target, const FieldDefinitions& fields, const MethodDefinitions& methods) {
  _target = &target;
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) Bind(*field);
  for (auto method = methods.rbegin(); method != methods.rend(); ++method) Bind(*method);
}

void IWeaver::Prepend(const std::vector<Instruction>& block) {
  std::vector<Instruction>& body = _target->body;
  body.insert(body.begin(), block.begin(), block.end());
}

int IWeaver::AddLocal(const std::string& type) {
  _target->locals.push_back(type);
  return static_cast<int>(_target->locals.size()) - 1;
}

void IWeaver::PrependList(const FieldDefinition& field, const Texts& texts) {
  if (field.elementType.empty()) return;
  int local = AddLocal(field.elementType);
  std::vector<Instruction> block = {{Op::Clear, field.name}};
  for (const std::string& text : texts) {
    // The search never replaces a value, so the previous entry has to go first.
    block.push_back({Op::Clear, field.name, local});
    block.push_back({Op::BindView, field.name, local, field.elementType, text});
    block.push_back({Op::Append, field.name, local});
  }
  Prepend(block);
}

void BindViewWeaver::Bind(const FieldDefinition& field) {
  if (const Attribute* attribute = FindAttribute(BindViewAttribute, field.attributes)) {
    Prepend({Fill(Op::BindView, field, field.type, *attribute)});
  } else if (const Attribute* optional = FindAttribute(BindOptionalViewAttribute, field.attributes)) {
    Prepend({Fill(Op::BindOptionalView, field, field.type, *optional)});
  }
}

void BindViewsWeaver::Bind(const FieldDefinition& field) {
  if (const Attribute* attribute = FindAttribute(BindViewsAttribute, field.attributes)) {
    PrependList(field, ValueAt<Texts>(*attribute, 0));
  }
}

OnValueChangedWeaver::OnValueChangedWeaver(std::string component, std::string_view attribute, std::string param)
    : _component(std::move(component)), _attribute(attribute), _param(std::move(param)) {}

void OnValueChangedWeaver::Bind(const MethodDefinition& method) {
  const Attribute* attribute = FindAttribute(_attribute, method.attributes);
  if (!attribute) return;
  std::string control = "engine::Ref<engine::" + _component + ">";
  int local = AddLocal(control);
  for (const std::string& name : ValueAt<Texts>(*attribute, 0)) {
    Prepend({{Op::Clear, method.name, local},
             {Op::BindView, method.name, local, control, name},
             {Op::Listen, method.name, local, _param, name}});
  }
}

OnClickWeaver::OnClickWeaver() : OnValueChangedWeaver("Button", OnClickAttribute, "") {}

}  // namespace binder
