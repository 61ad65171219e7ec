/*
 * Reads and writes Config by walking its field list, so a member missing from FIELDS is neither
 * loaded nor saved.
 */
#include "data/config/config.h"

#include <cctype>

namespace marvolune {
namespace {

std::string KeyOf(const Field& field) {
  std::string key(field.name);
  // AdCd becomes adCd; a Named key such as topping already starts small.
  key.front() = static_cast<char>(std::tolower(key.front()));
  return key;
}

}  // namespace

void Config::ReadJson(const Json& json) {
  for (const Field& field : FieldsOf(*this)) {
    // An absent key leaves the member as it was.
    if (const Json* value = json.Find(KeyOf(field))) field.Set(*value);
  }
}

Json Config::WriteJson() const {
  Json json;
  for (const Field& field : FieldsOf(const_cast<Config&>(*this))) json.Set(KeyOf(field), field.Get());
  return json;
}

}  // namespace marvolune
