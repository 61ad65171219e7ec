#pragma once

#include <string_view>

#include "binder/weaver/module.h"

// Each weaver turns one attribute into instructions at the start of one method. Every block goes in front of what is
// there already, so a weaver walks its members backwards to have them run in the order of their declaration.
namespace binder {

class IWeaver {
 public:
  virtual ~IWeaver() = default;

  virtual void ViewBinding(ModuleDefinition& module, MethodDefinition& injectMethod,
                           const MethodDefinition& bindViewMethod, const FieldDefinitions& fields,
                           const MethodDefinitions& methods) = 0;
  virtual void ResourceBinding(ModuleDefinition& module, MethodDefinition& injectMethod, const FieldDefinitions& fields,
                               const MethodDefinitions& methods) = 0;

  // What the weaver is working on; valid during the call that set it.
  ModuleDefinition* moduleDefinition = nullptr;
  MethodDefinition* injectMethodDefinition = nullptr;
  const MethodDefinition* bindViewMethodDefinition = nullptr;
  const FieldDefinitions* fieldDefinitions = nullptr;
  const MethodDefinitions* methodDefinitions = nullptr;

 protected:
  void Remember(ModuleDefinition& module, MethodDefinition& injectMethod, const FieldDefinitions& fields,
                const MethodDefinitions& methods);
  void Prepend(const std::vector<Instruction>& block);
  int AddLocal(const std::string& type);

  // Prepends a block that makes the field a new list with one entry for each text, fetched by the `fetch` operation.
  // Does nothing for a field that is no list.
  void PrependList(const FieldDefinition& field, Op fetch, const std::vector<std::string>& texts);
};

class BindViewWeaverImpl : public IWeaver {
 public:
  void ViewBinding(ModuleDefinition& module, MethodDefinition& injectMethod, const MethodDefinition& bindViewMethod,
                   const FieldDefinitions& fields, const MethodDefinitions& methods) override;
  void ResourceBinding(ModuleDefinition&, MethodDefinition&, const FieldDefinitions&, const MethodDefinitions&) final {}

 private:
  virtual void Bind(const FieldDefinition&) {}
  virtual void Bind(const MethodDefinition&) {}
};

class BindViewWeaver : public BindViewWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

class BindViewsWeaver : public BindViewWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

// Hooks a method to the controls that its attribute names.
class OnValueChangedWeaver : public BindViewWeaverImpl {
 public:
  OnValueChangedWeaver(std::string component, std::string_view attribute, std::string param);

  static bool BindSet(const MethodDefinition& method, std::string_view attrType, std::vector<std::string>& names);

 private:
  void Bind(const MethodDefinition& method) override;
  void Inject(const MethodDefinition& method, const std::vector<std::string>& names);

  std::string _component;
  std::string_view _attribute;
  std::string _param;
};

// A click is a change that carries no value.
class OnClickWeaver : public OnValueChangedWeaver {
 public:
  OnClickWeaver();
};

class BindResourceWeaverImpl : public IWeaver {
 public:
  void ViewBinding(ModuleDefinition&, MethodDefinition&, const MethodDefinition&, const FieldDefinitions&,
                   const MethodDefinitions&) final {}
  void ResourceBinding(ModuleDefinition& module, MethodDefinition& injectMethod, const FieldDefinitions& fields,
                       const MethodDefinitions& methods) override;

 private:
  virtual void Bind(const FieldDefinition& field) = 0;
};

class BindResourceWeaver : public BindResourceWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

class BindResourcesWeaver : public BindResourceWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

class BindAllResourceWeaver : public BindResourceWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

class BindResourceAsyncWeaver : public BindResourceWeaverImpl {
  void Bind(const FieldDefinition& field) override;
};

}  // namespace binder
