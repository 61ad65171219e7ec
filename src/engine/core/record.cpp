/*
 * Ties the text of a `FIELDS` list to a record's live members and carries them to and from JSON.
 * `NameFields` pairs the split entries with the fields by position; `ReadFields` and `WriteFields`
 * then go through each field's type functions. A `Field` holds only views and an address, so it
 * must not outlive its record.
 */
#include "engine/core/record.h"

#include <cctype>
#include <unordered_map>

namespace engine {
namespace {

// Takes the next entry off a list such as `id, Named("a, b", c), name`.
std::string_view TakeEntry(std::string_view& list) {
  size_t end = 0;
  bool quoted = false;
  // In `Named("a, b", c), name` the first comma is quoted and the second lies at depth 1, so the
  // scan stops at the third.
  for (int depth = 0; end < list.size() && (list[end] != ',' || depth > 0 || quoted); ++end) {
    if (list[end] == '"' && (end == 0 || list[end - 1] != '\\')) quoted = !quoted;
    if (!quoted) depth += (list[end] == '(') - (list[end] == ')');
  }
  std::string_view entry = Trim(list.substr(0, end));
  // The comma goes too. The last entry has none, so the minimum empties the list, which ends the
  // loop in `EntriesOf`.
  list.remove_prefix(std::min(end + 1, list.size()));
  return entry;
}

// The member that an entry such as `Named("default", isDefault)` names: what follows its last comma.
std::string_view MemberOf(std::string_view entry) {
  if (!entry.ends_with(')')) return entry;
  const size_t comma = entry.rfind(',');
  return comma == entry.npos ? std::string_view() : Trim(entry.substr(comma + 1, entry.size() - comma - 2));
}

// The entries of a `FIELDS` list, which is a literal of its record: split once on each thread, since every read
// and write of a record names its fields.
const std::vector<std::string_view>& EntriesOf(std::string_view list) {
  // Keyed by address, not by content: a list must stay in place unchanged, as the stored entries
  // are views into it. Later insertions leave returned references valid.
  thread_local std::unordered_map<const char*, std::vector<std::string_view>> split;
  const auto [place, isNew] = split.try_emplace(list.data());
  if (isNew) {
    for (std::string_view rest = list; !rest.empty();) place->second.push_back(TakeEntry(rest));
  }
  return place->second;
}

}  // namespace

std::vector<Field> detail::NameFields(std::string_view list, std::initializer_list<Field> fields) {
  std::vector<Field> named = fields;
  const std::vector<std::string_view>& entries = EntriesOf(list);
  for (size_t i = 0; i < named.size() && i < entries.size(); ++i) {
    const std::string_view member = MemberOf(entries[i]);
    if (named[i].name.empty()) named[i].name = member;
    // `id` gets the name "id" and no separate member; `Named("default", isDefault)` keeps
    // "default" and gets the member "isDefault".
    if (member != named[i].name) named[i].member = member;
  }
  return named;
}

bool detail::ReadsAsBool(std::string_view text, bool& value) {
  std::string lower(Trim(text));
  // The cast matters: `tolower` is undefined for negative values other than EOF, which a plain
  // char may hold.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower != "true" && lower != "false" && lower != "1" && lower != "0") return false;
  value = lower == "true" || lower == "1";
  return true;
}

std::optional<Json> detail::ParseContainer(std::string_view text, bool array) {
  std::optional<Json> parsed = Json::TryParse(text);
  if (!parsed || (array ? !parsed->IsArray() : !parsed->IsObject())) return std::nullopt;
  return parsed;
}

std::string Field::Text() const {
  if (Absent()) return "null";
  const Json value = Get();
  switch (Kind()) {
    case FieldKind::Bool: return value.AsBool() ? "True" : "False";
    case FieldKind::Text: return value.AsString();
    case FieldKind::Enum: {
      // A number without an enumerator is shown as the number itself.
      const auto named = std::ranges::find(type->enumerators, value.AsInt64(), &Enumerator::value);
      return named != type->enumerators.end() ? std::string(named->name) : value.Dump();
    }
    case FieldKind::Int32:
    case FieldKind::Int64:
    case FieldKind::Float: return value.Dump();
    case FieldKind::List:
    case FieldKind::Map:
    case FieldKind::Record: return value.Dump(true);
  }
  return value.Dump(true);
}

const Field* FindField(std::span<const Field> fields, std::string_view name) {
  if (const auto found = std::ranges::find(fields, name, &Field::Member); found != fields.end()) return &*found;
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found != fields.end() ? &*found : nullptr;
}

// What a record wrote holds its members in the order of its fields.
void detail::ReadFields(const Json& json, const std::vector<Field>& fields) {
  MemberCursor members(json);
  for (const Field& field : fields) {
    // Null counts as absent here, so it doesn't clear a filled optional that is a direct field.
    if (const Json* member = members.Find(field.name); member && !member->IsNull()) field.Set(*member);
  }
}

Json detail::WriteFields(const std::vector<Field>& fields) {
  Json object = Json::Object();
  for (const Field& field : fields) {
    if (Json member = field.Get(); !member.IsNull()) object.SetNew(field.name, std::move(member));
  }
  return object;
}

// Checks the whole text before `FromJsonOverwrite` touches the record.
Json detail::ParseObject(std::string_view text) {
  Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("the JSON text is not an object");
  return json;
}

std::vector<Field> FieldsOf(Vec3& vector) { return {Named("x", vector.x), Named("y", vector.y), Named("z", vector.z)}; }

}  // namespace engine
