#include "engine/core/record.h"

namespace engine {
namespace {

// Takes the next entry off a list such as `id, Named("a, b", c), name`.
std::string_view TakeEntry(std::string_view& list) {
  size_t end = 0;
  bool quoted = false;
  for (int depth = 0; end < list.size() && (list[end] != ',' || depth > 0); ++end) {
    if (list[end] == '"') quoted = !quoted;
    if (!quoted) depth += (list[end] == '(') - (list[end] == ')');
  }
  std::string_view entry = list.substr(0, end);
  list.remove_prefix(std::min(end + 1, list.size()));
  entry.remove_prefix(entry.find_first_not_of(' '));
  return entry.substr(0, entry.find(' '));
}

}  // namespace

std::vector<Field> detail::NameFields(std::string_view list, std::initializer_list<Field> fields) {
  std::vector<Field> named = fields;
  for (Field& field : named) {
    const std::string_view entry = TakeEntry(list);
    if (field.name.empty()) field.name = entry;
  }
  return named;
}

void detail::ReadFields(const Json& json, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    if (const Json& member = json[field.name]; !member.IsNull()) field.Set(member);
  }
}

Json detail::WriteFields(const std::vector<Field>& fields) {
  Json object = Json::Object();
  for (const Field& field : fields) {
    if (Json member = field.Get(); !member.IsNull()) object.Set(field.name, std::move(member));
  }
  return object;
}

Json detail::ParseObject(std::string_view text) {
  Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("the JSON text is not an object");
  return json;
}

std::vector<Field> FieldsOf(Vec3& vector) { return {Named("x", vector.x), Named("y", vector.y), Named("z", vector.z)}; }

}  // namespace engine
