/*
 * Turns the save into JSON and back by walking one field list, so both directions agree on the
 * names: `Coin` is stored as `coin`, while a name given in lower case stays as it is.
 */
#include "data/save/usr_data.h"

#include <cctype>

namespace marvolune {
namespace {

std::string StoredName(const Field& field) {
  std::string name(field.name);
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

}  // namespace

Json UsrData::WriteJson() const {
  Json json;
  // The record's names all differ.
  for (const Field& field : FieldsOf(const_cast<UsrData&>(*this))) json.SetNew(StoredName(field), field.Get());
  return json;
}

void UsrData::ReadJson(const Json& json) {
  MemberCursor members(json);
  for (const Field& field : FieldsOf(*this)) {
    if (const Json* member = members.Find(StoredName(field))) field.Set(*member);
  }
}

}  // namespace marvolune
