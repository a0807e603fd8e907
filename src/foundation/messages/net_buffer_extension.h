#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/messages/net_buffer.h"
#include "foundation/serialization/json_extension.h"

/// The composite encodings. WriteValue and ReadValue choose among them by the C++ type:
///
///   a primitive               as NetBuffer writes it
///   shared_ptr to a record    its own Serialize
///   any other shared_ptr      an object: 16 bits of length and its BSON; length 0 is null
///   vector, OrderedMap        16 bits of count and the items, or the keys and values in turn
///
/// A reader that fails throws MessageError, and what it has applied by then stays.
namespace foundation::NetBufferExtension {

template <class T>
concept MessagePointer = std::derived_from<typename T::element_type, IMessage>;

void WriteCount(NetBuffer& buffer, size_t count);
inline int ReadCount(NetBuffer& buffer) { return buffer.Read<uint16_t>(); }

void WriteBson(NetBuffer& buffer, const Json& json);
/// Reads an object of that shape into `address`, which it leaves alone for length 0.
void LoadBson(NetBuffer& buffer, const Shape& shape, void* address);

template <class T>
void WriteObject(NetBuffer& buffer, const T& object) {
  WriteBson(buffer, WriteJson(object));
}

template <class T>
std::shared_ptr<T> ReadObject(NetBuffer& buffer) {
  std::shared_ptr<T> object;
  LoadBson(buffer, ShapeOf<std::shared_ptr<T>>(), &object);
  return object;
}

template <class T>
void WriteValue(NetBuffer& buffer, const T& value);
template <class T>
T ReadValue(NetBuffer& buffer);

template <class Collection>
void WriteCollection(NetBuffer& buffer, const Collection& items) {
  WriteCount(buffer, items.size());
  for (const auto& item : items) WriteValue(buffer, item);
}

template <class T>
std::vector<T> ReadCollection(NetBuffer& buffer) {
  std::vector<T> items;
  for (int left = ReadCount(buffer); left > 0; --left) items.push_back(ReadValue<T>(buffer));
  return items;
}

/// Takes any range of pairs.
template <class Entries>
void WriteDictionary(NetBuffer& buffer, const Entries& entries) {
  WriteCount(buffer, std::distance(entries.begin(), entries.end()));
  for (const auto& [key, value] : entries) {
    buffer.Write(key);
    WriteValue(buffer, value);
  }
}

template <class K, class V>
OrderedMap<K, V> ReadDictionary(NetBuffer& buffer) {
  OrderedMap<K, V> entries;
  for (int left = ReadCount(buffer); left > 0; --left) {
    const K key = buffer.Read<K>();
    if (!entries.TryAdd(key, ReadValue<V>(buffer))) throw MessageError(fmt::format("Duplicate key {}", key));
  }
  return entries;
}

template <class T>
void WriteValue(NetBuffer& buffer, const T& value) {
  if constexpr (WirePrimitive<T>) {
    buffer.Write(value);
  } else if constexpr (MessagePointer<T>) {
    if (!value) throw MessageError("A record is missing");
    value->Serialize(buffer);
  } else if constexpr (requires { typename T::element_type; }) {
    WriteObject(buffer, value);
  } else if constexpr (requires { typename T::Entry; }) {
    WriteDictionary(buffer, value);
  } else {
    WriteCollection(buffer, value);
  }
}

template <class T>
T ReadValue(NetBuffer& buffer) {
  if constexpr (WirePrimitive<T>) {
    return buffer.Read<T>();
  } else if constexpr (MessagePointer<T>) {
    const auto record = std::make_shared<typename T::element_type>();
    record->Deserialize(buffer);
    return record;
  } else if constexpr (requires { typename T::element_type; }) {
    return ReadObject<typename T::element_type>(buffer);
  } else if constexpr (requires { typename T::Entry; }) {
    return ReadDictionary<std::remove_const_t<typename T::Entry::first_type>, typename T::Entry::second_type>(buffer);
  } else {
    return ReadCollection<typename T::value_type>(buffer);
  }
}

}  // namespace foundation::NetBufferExtension
