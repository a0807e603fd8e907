#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/messages/net_buffer_extension.h"

// A dictionary travels as its changes since the last write: the removed keys, the added entries and, where the values
// are records, the marked fields of those that stayed. A replaced value is a removal and an addition. Each list is in
// the order of its keys. The dictionary may be an OrderedMap or an ObservableDictionary. A list travels the same way,
// as the items gone and the items new.
//
// A record is the same value only as the same object, since its own marks carry its changes. A plain object is kept
// in the snapshot as a copy and compared by its JSON form, so a change made inside it is seen.
namespace foundation::NetBufferExtension {

template <class T>
bool IsSentValue(const T& sent, const T& value) {
  if constexpr (WirePrimitive<T> || MessagePointer<T>) {
    return sent == value;
  } else {
    return sent == value || (sent && value && WriteJson(sent) == WriteJson(value));
  }
}

template <class T>
T SnapshotOf(const T& value) {
  if constexpr (WirePrimitive<T> || MessagePointer<T>) {
    return value;
  } else {
    return JsonExtension::Clone(value);
  }
}

/// `snapshot` is what the receiver holds, and is brought up to date.
template <class Dictionary, class K, class V>
void WriteDictionaryDelta(NetBuffer& buffer, const Dictionary& dictionary, std::map<K, V>& snapshot) {
  std::vector<K> removed;
  std::map<K, V> added, updated;
  for (const auto& [key, sent] : snapshot) {
    const V* current = dictionary.Find(key);
    if (!current || !IsSentValue(sent, *current)) {
      removed.push_back(key);
    } else if constexpr (MessagePointer<V>) {
      if (sent->DirtyFlags() != 0) updated.emplace(key, sent);
    }
  }
  for (const auto& [key, value] : dictionary) {
    const auto sent = snapshot.find(key);
    if (sent == snapshot.end() || !IsSentValue(sent->second, value)) added.emplace(key, value);
  }

  WriteCollection(buffer, removed);
  WriteCount(buffer, added.size());
  for (const auto& [key, value] : added) {
    // The receiver starts from a new record, and this one may have been written from another place before.
    if constexpr (MessagePointer<V>) {
      if (value) value->MarkAll();
    }
    buffer.Write(key);
    WriteValue(buffer, value);
  }
  if constexpr (MessagePointer<V>) WriteDictionary(buffer, updated);

  // Brought up to date only once the whole delta is written, so a write that fails is sent again by the next one.
  for (const K& key : removed) snapshot.erase(key);
  for (const auto& [key, value] : added) snapshot.emplace(key, SnapshotOf(value));
}

/// Reads changes into the records that the dictionary holds.
template <class K, class Dictionary>
void PopulateMessageDictionary(NetBuffer& buffer, Dictionary& dictionary) {
  for (int left = ReadCount(buffer); left > 0; --left) {
    const K key = buffer.Read<K>();
    const auto* held = dictionary.Find(key);
    if (!held) throw MessageError(fmt::format("Invalid key {}", key));
    // A share of its own, since one of its listeners may remove it.
    const auto record = *held;
    record->Deserialize(buffer);
  }
}

/// Applies the changes entry by entry, so an observable dictionary announces each.
template <class K, class V, template <class, class> class Dictionary>
void ReadDictionaryDelta(NetBuffer& buffer, Dictionary<K, V>& dictionary) {
  for (const K& key : ReadCollection<K>(buffer)) dictionary.Remove(key);
  for (const auto& [key, value] : ReadDictionary<K, V>(buffer)) {
    if (dictionary.Find(key)) throw MessageError(fmt::format("Duplicate key {}", key));
    dictionary.Add(key, value);
  }
  if constexpr (MessagePointer<V>) PopulateMessageDictionary<K>(buffer, dictionary);
}

/// Each item of the snapshot matches one equal item of the list, so a list may hold an item twice.
template <class T>
void WriteCollectionDelta(NetBuffer& buffer, const std::vector<T>& collection, std::vector<T>& snapshot) {
  std::vector<T> removed = snapshot, added;
  for (const T& item : collection) {
    const auto sent = std::ranges::find_if(removed, [&](const T& other) { return IsSentValue(other, item); });
    if (sent != removed.end()) {
      removed.erase(sent);
    } else {
      added.push_back(item);
    }
  }
  WriteCollection(buffer, removed);
  WriteCollection(buffer, added);
  snapshot.clear();
  for (const T& item : collection) snapshot.push_back(SnapshotOf(item));
}

/// Removes the first equal item for each removed one, then appends the added ones.
template <class T>
void ReadCollectionDelta(NetBuffer& buffer, std::vector<T>& collection) {
  for (const T& item : ReadCollection<T>(buffer)) {
    const auto held = std::ranges::find_if(collection, [&](const T& other) { return IsSentValue(other, item); });
    if (held != collection.end()) collection.erase(held);
  }
  for (T& item : ReadCollection<T>(buffer)) collection.push_back(std::move(item));
}

}  // namespace foundation::NetBufferExtension
