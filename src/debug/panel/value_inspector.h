#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/type_registry.h"
#include "kit/prelude.h"

namespace marvolune {

class DebugView;

// What a press of the inspector's buttons does to the value named.
enum class DelData { Find, Del, Modify };

// The inspector of the debug panel: it logs, clears or changes a value of the running game by name. The target is a
// model, a preference key, a resource, the live objects of a type, or a registered type's member ("Type.member").
// Only what a type's registration lets through is reachable; its secrets never are. Nothing is saved.
class ValueInspector {
 public:
  explicit ValueInspector(DebugView& view) : _view(view) {}

  static const std::vector<std::string>& Targets();
  // The field dropdown's options: a label, ":" and a member of the save.
  static const std::vector<std::string>& MemberPresets();

  // Fills the two dropdowns.
  void Init();
  void Run(DelData mode);
  // Writes the preset's member into the name field.
  void ChooseMember(int index);

  // The work of one press, for a value that the caller has found.
  static void ShowField(const Field& field, DelData mode, std::string_view newValue);
  // What a method gave, as the log shows it: a text as it is, anything else as JSON without what a type keeps out.
  static std::string ResultText(const std::optional<Json>& result);

 private:
  void OnGetValue(const std::string& text, const std::string& target);
  void OnPlayerPrefs(const std::string& key);
  void OnCdn(const std::string& text);
  void OnStatic(const std::string& text);
  void OnObject(const Inspected& inspected, const std::string& member);

  DebugView& _view;
  DelData _mode = DelData::Find;
};

}  // namespace marvolune
