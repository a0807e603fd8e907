#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

/// Malformed text, or a value of another kind than its reader needs.
class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A JSON tree that keeps the order of its members. Asking a value for another kind throws JsonError.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool flag) : value(flag) {}
  template <std::integral T>
  Json(T number) : value(static_cast<int64_t>(number)) {}
  /// Kept as the shortest decimal that reads back as `number`, so 0.1f is written "0.1".
  Json(float number);
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array items) : value(std::move(items)) {}
  Json(Members members) : value(std::move(members)) {}

  /// Takes comments. Trailing text, a member named twice and nesting deeper than 128 are errors.
  static Json Parse(std::string_view text);
  static Json FromBson(ByteView bytes);
  /// Compact, or indented by two spaces. Text that is not UTF-8 is repaired, never an error.
  std::string Dump(bool indented = false) const;
  /// An array at the root becomes a document with the members "0", "1" and so on.
  Bytes ToBson() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Members>(value); }

  bool AsBool() const;
  /// Also takes a whole number that was written with a fraction, such as 3.0.
  int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  const std::string& AsText() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// Null when the member is missing or this is no object.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  /// The member, which must be there.
  const Json& At(std::string_view name) const;
  /// Replaces the member or appends it; null becomes an object first.
  Json& Set(std::string_view name, Json member);

  /// Numbers compare by value, objects member by member in order.
  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value;
};

}  // namespace engine
