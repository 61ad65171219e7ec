#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A JSON value. Integers keep all 64 bits, members keep their order, and a non-finite number becomes 0.
// Reading never throws: what is absent reads as null, and what has another kind reads as the fallback.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(bool value);
  Json(int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array();
  static Json Object();

  // Skips a byte-order mark. Throws `JsonError` for anything but one whole value.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  std::string Dump(bool indented = false) const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  // Hand-written files blur the plain kinds, so these convert between them: "5" reads as 5, 1 as true, 2.9 as 2.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;

  // The elements of an array, or the values of an object; `Keys` are the object's names, in step with them.
  const std::vector<Json>& Items() const { return _items; }
  const std::vector<std::string>& Keys() const { return _keys; }
  const Json* Find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  // These turn a value of another kind into an empty array or object first, and return it for chaining.
  Json& Add(Json element);
  Json& Set(std::string_view key, Json value);
  // Like `Set`, for a key that the object doesn't have yet: it isn't looked for, which keeps building a large object
  // from names that are known to differ quick.
  Json& SetNew(std::string_view key, Json value);

  // Numbers compare by value, and objects in any order.
  bool operator==(const Json& other) const;

 private:
  class Builder;

  Kind _kind = Kind::Null;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::vector<Json> _items;
  std::vector<std::string> _keys;
};

// Finds the members of an object that was most likely written in the order in which they are asked for: each in one
// step while that holds, and otherwise by `Json::Find`. Asked for names that differ from one another, it answers as
// `Find` would: while every member so far was found where the last one ended, those before that place bear the
// names already asked for.
class MemberCursor {
 public:
  explicit MemberCursor(const Json& object) : _object(object) {}

  const Json* Find(std::string_view name);

 private:
  const Json& _object;
  size_t _next = 0;
  bool _inOrder = true;
};

}  // namespace engine
