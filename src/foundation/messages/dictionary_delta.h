#pragma once

#include <map>
#include <vector>

#include "foundation/messages/net_buffer_extension.h"

// A dictionary travels as its changes since the last write: the removed keys, the added entries and, where the values
// are records, the marked fields of those that stayed. A replaced value is a removal and an addition. Each list is in
// the order of its keys. The dictionary may be an OrderedMap or an ObservableDictionary.
namespace foundation::NetBufferExtension {

/// `snapshot` is what the receiver holds, and is brought up to date.
template <class Dictionary, class K, class V>
void WriteDictionaryDelta(NetBuffer& buffer, const Dictionary& dictionary, std::map<K, V>& snapshot) {
  std::vector<K> removed;
  std::map<K, V> added, updated;
  for (const auto& [key, sent] : snapshot) {
    const V* current = dictionary.Find(key);
    if (!current || *current != sent) {
      removed.push_back(key);
    } else if constexpr (MessagePointer<V>) {
      if (sent->DirtyFlags() != 0) updated.emplace(key, sent);
    }
  }
  for (const auto& [key, value] : dictionary) {
    const auto sent = snapshot.find(key);
    if (sent == snapshot.end() || sent->second != value) added.emplace(key, value);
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

  for (const K& key : removed) snapshot.erase(key);
  snapshot.merge(added);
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

}  // namespace foundation::NetBufferExtension
