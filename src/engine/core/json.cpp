/*
 * Turns JSON text into a tree of `Json` values and back, with nlohmann's library as parser and
 * writer. Parsing sends events to `Builder`, which stacks the open containers and moves each into
 * its parent when it closes; dumping first copies the tree into an `ordered_json`. An object holds
 * its names in `_keys` and its values in `_items` under the same index, so whatever changes one
 * must change the other. The readers convert between plain kinds and otherwise give the caller's
 * fallback.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace engine {
namespace {

// Deeper nesting is refused, since values are copied and freed recursively.
constexpr size_t kMaxDepth = 128;

// What both `operator[]` refer to when nothing is found, so lookups can be chained through absent
// members.
const Json kNull;

// `ordered_json` rather than `json`, which would sort the members by name.
nlohmann::ordered_json Exported(const Json& value) {
  using Out = nlohmann::ordered_json;
  Out out;
  switch (value.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return value.AsBool();
    case Json::Kind::Integer: return value.AsInt64();
    case Json::Kind::Real: return value.AsDouble();
    case Json::Kind::String: return value.AsString();
    case Json::Kind::Array:
      out = Out::array();
      out.get_ref<Out::array_t&>().reserve(value.Items().size());
      for (const Json& item : value.Items()) out.push_back(Exported(item));
      break;
    case Json::Kind::Object: {
      out = Out::object();
      // The keys are known to differ, so they go straight into the ordered list: its own emplace would look for each
      // one among those before it.
      auto& members = out.get_ref<Out::object_t&>();
      members.reserve(value.Keys().size());
      for (size_t i = 0; i < value.Keys().size(); ++i)
        members.Out::object_t::Container::emplace_back(value.Keys()[i], Exported(value[i]));
      break;
    }
  }
  return out;
}

}  // namespace

// Receives the parser's events.
class Json::Builder {
 public:
  Json root;

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  // Above INT64_MAX the value becomes a Real and may lose its last digits: 9223372036854775809 is
  // kept as 9223372036854775808.
  bool number_unsigned(uint64_t value) { return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value); }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Object()); }
  bool start_array(size_t) { return Open(Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // The name goes in ahead of its value, which `Put` appends to the same container, so both get
  // the same index. A nested container is built in its own stack entry and arrives when it closes.
  bool key(std::string& name) {
    _open.back()._keys.push_back(std::move(name));
    return true;
  }
  // The parser's own message quotes the text, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    throw JsonError(fmt::format("malformed JSON near byte {}", position));
  }

 private:
  // Without an open container the value is the root; otherwise it joins the innermost one.
  bool Put(Json value) {
    (_open.empty() ? root : _open.back()._items.emplace_back()) = std::move(value);
    return true;
  }
  bool Open(Json container) {
    // The 128th container still opens; the 129th throws.
    if (_open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }
  bool Close() {
    // Taken off the stack before `Put`, which must see the parent as the last entry, not the
    // container itself.
    Json container = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(container));
  }

  // The innermost container is last.
  std::vector<Json> _open;
};

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int64_t value) : _kind(Kind::Integer), _integer(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json::Json(float value) : Json(ParseDouble(fmt::to_string(value)).value_or(0)) {}
Json::Json(double value) : _kind(Kind::Real), _real(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// The copy is complete before the old content is freed, so `value = value[0]` works.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
  Json array;
  array._kind = Kind::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object._kind = Kind::Object;
  return object;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result needs no check, since a syntax error throws from `parse_error`.
  nlohmann::json::sax_parse(text, &builder);
  // A member of a local isn't moved implicitly: without the move the whole tree would be copied.
  return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(bool indented) const {
  // Invalid UTF-8 is written as the replacement character; the library's default would be to
  // throw. An indent of -1 puts everything on one line.
  return Exported(*this).dump(indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
  // Only these exact spellings count as words. Other strings are read as numbers, so "0" is false
  // and "2" is true.
  if (IsString() && (_text == "true" || _text == "false")) return _text == "true";
  return AsDouble(fallback) != 0;
}

// Every `int` fits a double exactly, and what is larger saturates: 3000000000 reads as 2147483647.
int Json::AsInt(int fallback) const { return TruncateToInt(AsDouble(fallback)); }

int64_t Json::AsInt64(int64_t fallback) const {
  // Not by way of `AsDouble`, which is exact only up to 2^53.
  if (_kind == Kind::Integer || _kind == Kind::Bool) return _integer;
  if (_kind == Kind::Real) return TruncateToInt64(_real);
  return ParseInt64(_text).value_or(fallback);
}

// Clamped first, because converting a double beyond the range of `float` is undefined: 1e300 gives
// FLT_MAX.
float Json::AsFloat(float fallback) const { return std::clamp<double>(AsDouble(fallback), -FLT_MAX, FLT_MAX); }

double Json::AsDouble(double fallback) const {
  if (_kind == Kind::Integer || _kind == Kind::Bool) return static_cast<double>(_integer);
  if (_kind == Kind::Real) return _real;
  // Null, arrays and objects have no text to parse, so they end at the fallback too.
  return ParseDouble(_text).value_or(fallback);
}

std::string Json::AsString(std::string fallback) const {
  if (IsString()) return _text;
  // `Dump` calls back into `AsString` only for strings, so this can't go round in circles.
  return IsNumber() || _kind == Kind::Bool ? Dump() : std::move(fallback);
}

const Json* Json::Find(std::string_view key) const {
  auto found = std::find(_keys.begin(), _keys.end(), key);
  // The position of the name is also that of its value. Other kinds have no keys and give null.
  return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

const Json* MemberCursor::Find(std::string_view name) {
  const std::vector<std::string>& keys = _object.Keys();
  // With members a, b, c, asking for a and then b takes one comparison each and leaves `_next` at
  // c.
  if (_inOrder && _next < keys.size() && keys[_next] == name) return &_object[_next++];
  const Json* found = _object.Find(name);
  // Found elsewhere, so the order is broken and later calls search in full. An absent name leaves
  // the cursor as it was, so a missing optional member costs just one search.
  if (found) _inOrder = false;
  return found;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : kNull;
}

const Json& Json::operator[](size_t index) const { return index < _items.size() ? _items[index] : kNull; }

Json& Json::Add(Json element) {
  if (!IsArray()) *this = Array();
  _items.push_back(std::move(element));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  if (const Json* present = Find(key)) {
    // `Find` gives a const pointer, so its index is used to reach the item. The member keeps its
    // place in the order.
    _items[present - _items.data()] = std::move(value);
  } else {
    _keys.emplace_back(key);
    _items.push_back(std::move(value));
  }
  return *this;
}

Json& Json::SetNew(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  // A name that is already present would get a second entry that `Find` never reaches, as it stops
  // at the first.
  _keys.emplace_back(key);
  _items.push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // An Integer 1 equals a Real 1.0. Two Integers have the same kind and are compared below in all
  // 64 bits.
  if (_kind != other._kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (!IsObject())
    return _integer == other._integer && _real == other._real && _text == other._text && _items == other._items;
  // As names within an object differ, equal counts and a match for each name here leave no extra
  // member there.
  return _keys.size() == other._keys.size() && std::all_of(_keys.begin(), _keys.end(), [&](const std::string& key) {
           return other.Find(key) && other[key] == (*this)[key];
         });
}

}  // namespace engine
