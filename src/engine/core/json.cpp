#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 128;
/// 2^63, the first magnitude that int64_t cannot hold.
constexpr double kIntegerLimit = 9223372036854775808.0;

/// The library's message without its leading "[json.exception...] ".
JsonError Translated(const std::exception& error) {
  const std::string_view message = error.what();
  const size_t tagEnd = message.find("] ");
  return JsonError(std::string(tagEnd == message.npos ? message : message.substr(tagEnd + 2)));
}

void RefuseRepeatedNames(const Json::Members& members) {
  // Most objects have a handful of members, which are compared pairwise without sorting a copy of their names. Either
  // way the first name in order of the alphabet that is repeated is told.
  constexpr size_t kFewMembers = 12;
  if (members.size() <= kFewMembers) {
    const std::string* first = nullptr;
    for (auto member = members.begin(); member != members.end(); ++member) {
      const bool repeated = std::any_of(std::next(member), members.end(),
                                        [&](const auto& other) { return other.first == member->first; });
      if (repeated && (!first || member->first < *first)) first = &member->first;
    }
    if (first) throw JsonError(fmt::format("the member \"{}\" is named twice", *first));
    return;
  }
  std::vector<std::string_view> names;
  names.reserve(members.size());
  for (const auto& member : members) names.push_back(member.first);
  std::ranges::sort(names);
  if (const auto twin = std::ranges::adjacent_find(names); twin != names.end()) {
    throw JsonError(fmt::format("the member \"{}\" is named twice", *twin));
  }
}

/// Grows a Json from the parser's events. Its depth limit also bounds the recursion of the BSON reader. The items of
/// each open array or object gather in a list kept for its depth, whose room serves every later container at that
/// depth, and move into a list of their own, of their number, when it closes.
class TreeBuilder final : public Library::json_sax_t {
 public:
  Json TakeRoot() { return std::move(root); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override { return Add(number); }
  bool number_unsigned(uint64_t number) override {
    return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { throw JsonError("binary values are not supported"); }

  bool start_array(size_t) override { return Open(false); }
  bool end_array() override {
    Level& level = open[depth - 1];
    Json finished(
        Json::Array(std::make_move_iterator(level.items.begin()), std::make_move_iterator(level.items.end())));
    level.items.clear();
    return Close(std::move(finished));
  }
  bool start_object(size_t) override { return Open(true); }
  bool key(std::string& name) override {
    open[depth - 1].members.emplace_back(std::move(name), nullptr);
    return true;
  }
  bool end_object() override {
    Level& level = open[depth - 1];
    RefuseRepeatedNames(level.members);
    Json finished(
        Json::Members(std::make_move_iterator(level.members.begin()), std::make_move_iterator(level.members.end())));
    level.members.clear();
    return Close(std::move(finished));
  }

  bool parse_error(size_t, const std::string&, const Library::exception& error) override { throw Translated(error); }

 private:
  struct Level {
    bool isObject = false;
    Json::Array items;
    Json::Members members;
  };

  bool Add(Json value) {
    if (depth == 0) {
      root = std::move(value);
    } else if (Level& level = open[depth - 1]; level.isObject) {
      level.members.back().second = std::move(value);
    } else {
      level.items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isObject) {
    if (depth == kMaxDepth) throw JsonError(fmt::format("nested deeper than {} levels", kMaxDepth));
    if (open.size() == depth) open.emplace_back();
    open[depth++].isObject = isObject;
    return true;
  }

  bool Close(Json finished) {
    --depth;
    return Add(std::move(finished));
  }

  Json root;
  /// The containers open at each depth, and beyond it the room left by those that have closed.
  std::vector<Level> open;
  size_t depth = 0;
};

Library ToLibrary(const Json& json) {
  if (json.IsNull()) return nullptr;
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsText()) return json.AsText();
  if (json.IsArray()) {
    Library items = Library::array();
    for (const Json& item : json.AsArray()) items.push_back(ToLibrary(item));
    return items;
  }
  Library::object_t members;
  members.reserve(json.AsObject().size());
  for (const auto& [name, member] : json.AsObject()) members.emplace_back(name, ToLibrary(member));
  return members;
}

std::string Summary(const Json& json) {
  if (json.IsArray()) return "an array";
  if (json.IsObject()) return "an object";
  constexpr size_t kLongestQuoted = 60;
  return json.IsText() && json.AsText().size() > kLongestQuoted ? "a text" : json.Dump();
}

[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found) {
  throw JsonError(fmt::format("expected {}, found {}", kind, Summary(found)));
}

/// The double that prints as `number` does. A whole number or a half of moderate size prints as its exact value,
/// which no shorter text rounds to, so it needs no round through text; layouts are full of them.
double Widened(float number) {
  double widened = number;
  if (const double twice = widened * 2; twice == std::trunc(twice) && std::abs(widened) < 0x1p22) return widened;
  char digits[32];
  std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr, widened);
  return widened;
}

size_t DeclaredBsonSize(ByteView bytes) {
  size_t size = 0;
  for (size_t i = 0; i < std::min<size_t>(4, bytes.size()); ++i) size |= size_t{bytes[i]} << (8 * i);
  return size;
}

}  // namespace

Json::Json(float number) : value(Widened(number)) {}

Json Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != text.npos) throw JsonError("the text holds a zero byte");
  TreeBuilder builder;
  Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  return builder.TakeRoot();
}

Json Json::FromBson(ByteView bytes) {
  if (bytes.empty() || DeclaredBsonSize(bytes) != bytes.size()) throw JsonError("the BSON document has the wrong size");
  TreeBuilder builder;
  if (!Library::sax_parse(engine::AsText(bytes), &builder, Library::input_format_t::bson))
    throw JsonError("malformed BSON");
  return builder.TakeRoot();
}

std::string Json::Dump(bool indented) const {
  return ToLibrary(*this).dump(indented ? 2 : -1, ' ', /*ensure_ascii=*/false, Library::error_handler_t::replace);
}

Bytes Json::ToBson() const {
  if (IsArray()) {
    Members numbered;
    for (const Json& item : AsArray()) numbered.emplace_back(std::to_string(numbered.size()), item);
    return Json(std::move(numbered)).ToBson();
  }
  try {
    return Library::to_bson(ToLibrary(*this));
  } catch (const Library::exception& error) {
    throw Translated(error);
  }
}

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected("true or false", *this);
  return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
  if (IsInteger()) return std::get<int64_t>(value);
  const double* number = std::get_if<double>(&value);
  if (!number || std::trunc(*number) != *number || std::abs(*number) >= kIntegerLimit) {
    ThrowExpected("a whole number", *this);
  }
  return static_cast<int64_t>(*number);
}

double Json::AsNumber() const {
  if (!IsNumber()) ThrowExpected("a number", *this);
  return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsText() const {
  if (!IsText()) ThrowExpected("a text", *this);
  return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const {
  if (!IsArray()) ThrowExpected("an array", *this);
  return std::get<Array>(value);
}

const Json::Members& Json::AsObject() const {
  if (!IsObject()) ThrowExpected("an object", *this);
  return std::get<Members>(value);
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  for (const auto& [memberName, member] : AsObject()) {
    if (memberName == name) return &member;
  }
  return nullptr;
}

Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }
Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json& Json::At(std::string_view name) const {
  if (!IsObject()) ThrowExpected("an object", *this);
  if (const Json* member = Find(name)) return *member;
  throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

Json& Json::Set(std::string_view name, Json member) {
  if (IsNull()) value = Members{};
  if (Json* existing = Find(name)) return *existing = std::move(member);
  return AsObject().emplace_back(std::string(name), std::move(member)).second;
}

bool Json::operator==(const Json& other) const {
  const bool mixedNumbers = IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger();
  return mixedNumbers ? AsNumber() == other.AsNumber() : value == other.value;
}

}  // namespace engine
