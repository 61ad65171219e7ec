#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class Text;

// Shows one of its options, and on a click a list of all of them, above everything else.
class Dropdown : public Selectable {
 public:
  Ref<Text> label;
  // An inactive child, which opens under the dropdown, or over it if there is no room. If it is a `ScrollView`, it
  // gets the height of its content, up to `maxListHeight`.
  Ref<Object> list;
  float maxListHeight = 520;
  // An inactive row in a layout at or below `list`, with a `Button` or `Toggle` and a `Text`. It is copied for each
  // option, as "Option0" and so on; a toggle is on for the chosen one.
  Ref<Object> item;

  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  // Empty without options.
  std::string ChosenText() const;
  // A change raises `onValueChanged`, from code as from a click.
  void SetValue(int index);
  void SetValueSilently(int index);
  Event<int> onValueChanged;

  bool IsOpen() const { return static_cast<bool>(_blocker); }
  void Open();
  void Close();

  void CopyFrom(const Dropdown& source, const CopyMap& copies);

 private:
  void OnEnable() override { SetValueSilently(_value); }
  void OnDisable() override;
  void OnClick(const PointerEvent& event) override;
  void AddBlocker();
  void AddRow(int index);
  void PlaceList();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _blocker;
  std::vector<Ref<Object>> _rows;
};

}  // namespace engine
