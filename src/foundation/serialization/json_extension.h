#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/serialize.h"
#include "foundation/namespaces.h"

/// The stored and transmitted forms of described values. Malformed input throws JsonError. Ask for a record or a
/// document as a std::shared_ptr, which is null when the text is "null".
namespace foundation::JsonExtension {

enum class Formatting { None, Indented };

/// How the save files spell enumerations; by default they are numbers.
inline constexpr JsonOptions kEnumNames{.enumNames = true};
inline constexpr JsonOptions kTypeNames{.typeNames = true};

template <class T>
std::string ToJson(const T& value, Formatting formatting = Formatting::None, const JsonOptions& options = {}) {
  return WriteJson(value, options).Dump(formatting == Formatting::Indented);
}

template <class T>
T FromTree(const Json& json, const JsonOptions& options = {}) {
  T value{};
  ReadJson(value, json, options);
  return value;
}

template <class T>
T FromJson(std::string_view text) {
  return FromTree<T>(Json::Parse(text));
}

/// Members that the text does not mention keep their values.
template <class T>
void PopulateFromJson(T& value, std::string_view text) {
  ReadJson(value, Json::Parse(text));
}

/// Names the class of each object that is held as one of its bases.
template <class T>
std::string ToJsonWithTypeName(const T& value) {
  return ToJson(value, Formatting::None, kTypeNames);
}

/// A name is heeded only for a registered class that derives from the declared one; any other is an error.
template <class T>
T FromJsonWithTypeName(std::string_view text) {
  return FromTree<T>(Json::Parse(text), kTypeNames);
}

/// No bytes for null.
template <class T>
Bytes ToBson(const T& value) {
  const Json json = WriteJson(value);
  return json.IsNull() ? Bytes() : json.ToBson();
}

/// Null, or the empty value, for no bytes.
template <class T>
T FromBson(ByteView data) {
  return data.empty() ? T{} : FromTree<T>(Json::FromBson(data));
}

/// Reads what ToBson made of a list.
template <class List>
List FromBsonCollection(ByteView data) {
  if (data.empty()) return {};
  Json document = Json::FromBson(data);
  Json::Array items;
  for (auto& [index, item] : document.AsObject()) items.push_back(std::move(item));
  return FromTree<List>(std::move(items));
}

/// A dictionary as a list of {"Key", "Value"} pairs, so that keys of any kind survive BSON, whose names are texts.
template <class Dictionary>
Bytes ToBsonDictionary(const Dictionary& dictionary) {
  Json::Array pairs;
  for (const auto& [key, value] : dictionary)
    pairs.push_back(Json::Members{{"Key", WriteJson(key)}, {"Value", WriteJson(value)}});
  return Json(std::move(pairs)).ToBson();
}

/// Reads what ToBsonDictionary made, pair by pair in the list's order; a key that comes twice is an error.
template <class Dictionary>
Dictionary FromBsonDictionary(ByteView data) {
  Dictionary dictionary;
  if (data.empty()) return dictionary;
  using Key = std::remove_const_t<typename Dictionary::Entry::first_type>;
  using Value = typename Dictionary::Entry::second_type;
  const Json document = Json::FromBson(data);
  for (const auto& [index, pair] : document.AsObject()) {
    if (!dictionary.TryAdd(FromTree<Key>(pair.At("Key")), FromTree<Value>(pair.At("Value"))))
      throw JsonError("the dictionary's pair " + index + " repeats a key");
  }
  return dictionary;
}

/// A deep copy of what the JSON form keeps.
template <class T>
T Clone(const T& value) {
  return FromTree<T>(WriteJson(value));
}

}  // namespace foundation::JsonExtension
