#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "kit/prelude.h"

// The forms in which saves and configuration files hold maps and dates.
namespace marvolune {

// Stored as {"_keys":[3,7],"_values":[true,false]}. Of a repeated key the first pair holds.
template <class Key, class Value>
class SerializeDictionary : public OrderedMap<Key, Value> {
 public:
  using OrderedMap<Key, Value>::OrderedMap;

  Json WriteJson() const {
    Json keys = Json::Array(), values = Json::Array(), json;
    for (const auto& [key, value] : *this) {
      keys.Add(WriteValue(key));
      values.Add(WriteValue(value));
    }
    json.Set("_keys", std::move(keys)).Set("_values", std::move(values));
    return json;
  }

  void ReadJson(const Json& json) {
    const Json &keys = json["_keys"], &values = json["_values"];
    this->clear();
    for (size_t i = 0; i < std::min(keys.Items().size(), values.Items().size()); ++i) {
      Key key{};
      ReadValue(keys[i], key);
      if (!this->contains(key)) ReadValue(values[i], (*this)[key]);
    }
  }
};

// An instant, stored as {"value":N}. It converts from and to local time, and so survives a change of time zone.
// What lies outside the calendar becomes the zero date.
struct SerializeDateTime {
  int64_t value = 0;  // ticks since 1601-01-01 00:00 UTC

  SerializeDateTime() = default;
  SerializeDateTime(DateTime local) : value(InRange(local.ToUtc().ticks)) {}
  operator DateTime() const { return Local(); }
  DateTime Local() const { return DateTime{value}.ToLocal(); }
  bool IsZero() const { return value == 0; }

  Json WriteJson() const { return Json::Object().Set("value", value); }
  void ReadJson(const Json& json) { value = InRange(json["value"].AsInt64()); }

 private:
  static int64_t InRange(int64_t ticks) { return ticks < 0 || ticks > DateTime::kMaxTicks ? 0 : ticks; }
};

}  // namespace marvolune
