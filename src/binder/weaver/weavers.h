#pragma once

#include <string_view>

#include "binder/weaver/module.h"

// Each weaver turns one attribute into instructions at the start of one method. Every block goes in front of what is
// there already, so a weaver walks its members backwards to have them run in the order of their declaration.
namespace binder {

class IWeaver {
 public:
  virtual ~IWeaver() = default;

  // Puts this weaver's instructions in front of the body of `target`, for the members of its type.
  void Weave(MethodDefinition& target, const FieldDefinitions& fields, const MethodDefinitions& methods);

 protected:
  void Prepend(const std::vector<Instruction>& block);
  int AddLocal(const std::string& type);

  // Prepends a block that makes the field a new list with one entry for each child of the texts' names. Does nothing
  // for a field that is no list.
  void PrependList(const FieldDefinition& field, const std::vector<std::string>& texts);

 private:
  virtual void Bind(const FieldDefinition&) {}
  virtual void Bind(const MethodDefinition&) {}

  MethodDefinition* _target = nullptr;  // valid during `Weave`
};

class BindViewWeaver : public IWeaver {
  void Bind(const FieldDefinition& field) override;
};

class BindViewsWeaver : public IWeaver {
  void Bind(const FieldDefinition& field) override;
};

// Hooks a method to the controls that its attribute names.
class OnValueChangedWeaver : public IWeaver {
 public:
  OnValueChangedWeaver(std::string component, std::string_view attribute, std::string param);

 private:
  void Bind(const MethodDefinition& method) override;

  std::string _component;
  std::string_view _attribute;
  std::string _param;
};

// A click is a change that carries no value.
class OnClickWeaver : public OnValueChangedWeaver {
 public:
  OnClickWeaver();
};

}  // namespace binder
