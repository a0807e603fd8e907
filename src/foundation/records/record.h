#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/records/markable_object.h"

namespace foundation {

/// A primitive is held as it is, anything else by a shared pointer.
template <class T>
using Held = std::conditional_t<WirePrimitive<T>, T, std::shared_ptr<T>>;

template <class Key, class T>
using RecordMap = OrderedMap<Key, std::shared_ptr<T>>;

/// A save or a message may say null where a record belongs. These drop such entries, so no rule has to expect one.
template <class Key, class T>
void DropNullRecords(RecordMap<Key, T>& records) {
  for (const Key& key : records.Keys()) {
    if (!records.At(key)) records.Remove(key);
  }
}

template <class T>
void DropNullRecords(std::vector<std::shared_ptr<T>>& records) {
  std::erase(records, nullptr);
}

/// What the field macros are made of.
namespace fields {

template <int Number>
using Slot = std::integral_constant<int, Number>;

template <class T>
using Result = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

/// A field is never null: a new object stands in.
template <class T>
T Present(T value) {
  if constexpr (!WirePrimitive<T>) {
    if (!value) return std::make_shared<typename T::element_type>();
  }
  return value;
}

enum class Kind { Marked, Nested, Dictionary };

template <Kind FieldKind, class Owner, class T>
struct Property {
  static constexpr Kind kKind = FieldKind;

  const char* name;
  T Owner::*storage;
  void (Owner::*set)(T);
};

template <Kind FieldKind, class Owner, class T>
constexpr Property<FieldKind, Owner, T> MakeProperty(const char* name, T Owner::*storage, void (Owner::*set)(T)) {
  return {name, storage, set};
}

template <class Owner, class Map, class Snapshot>
struct Dictionary {
  static constexpr Kind kKind = Kind::Dictionary;

  const char* name;
  Map Owner::*storage;
  Snapshot Owner::*snapshot;
};

}  // namespace fields

/// The base of persistent records. A record lists each field once, numbered from 0 with the marked ones first, and
/// gets from that its accessors, its change marks and notices, its wire form, its JSON form and its reflection:
///
///   class HeartMessage : public Record<HeartMessage> {
///     MARKED_FIELD(0, int, Amount);          // Amount() and SetAmount()
///     MARKED_FIELD(1, DateTime, FillTime);
///   };
///
/// One source file says REGISTER_RECORD(data::HeartMessage); see record_format.h, which also gives the wire form.
/// Saves rely on the names and messages on the numbers, so neither may change.
template <class Self>
class Record : public MarkableObject {
 public:
  static void Describe(Type<Self>& type);

  void Serialize(NetBuffer& buffer) override;
  void Deserialize(NetBuffer& buffer) override;
  void MarkAll() override;

 protected:
  /// What DICTIONARY_FIELD declares, unless the record has a Dictionary of its own.
  template <class Key, class T>
  using Dictionary = OrderedMap<Key, T>;

  /// Every set is announced, also one that changes nothing.
  template <class T>
  void Assign(T& field, T value, int number, const char* name) {
    SetProperty(field, fields::Present(std::move(value)), number);
    NotifyPropertyChanged(name);
  }
};

/// A record whose setters only mark.
template <class Self>
class SilentRecord : public Record<Self> {
 protected:
  template <class T>
  void Assign(T& field, T value, int number, const char*) {
    this->SetProperty(field, fields::Present(std::move(value)), number);
  }
};

}  // namespace foundation

// clang-format off
#define RECORD_PROPERTY(number, FieldKind, T, Name)                                                    \
 public:                                                                                               \
  ::foundation::fields::Result<::foundation::Held<T>> Name() const { return field##Name; }             \
  template <class R>                                                                                   \
  static constexpr auto FieldAt(::foundation::fields::Slot<number>) {                                  \
    using namespace ::foundation::fields;                                                              \
    return MakeProperty<Kind::FieldKind>(#Name, &R::field##Name, &R::Set##Name);                       \
  }                                                                                                    \
 protected:                                                                                            \
  ::foundation::Held<T> field##Name = ::foundation::fields::Present(::foundation::Held<T>())

/// A primitive or a plain object that travels when its bit is set. A change inside such an object marks nothing.
#define MARKED_FIELD(number, T, Name)                                                                  \
 public:                                                                                               \
  void Set##Name(::foundation::Held<T> value) {                                                        \
    this->Assign(field##Name, std::move(value), number, #Name);                                        \
  }                                                                                                    \
  RECORD_PROPERTY(number, Marked, T, Name)

/// A record that travels with every write of its owner. Replacing it neither marks the owner nor announces.
#define NESTED_RECORD(number, T, Name)                                                                 \
 public:                                                                                               \
  void Set##Name(std::shared_ptr<T> value) {                                                           \
    field##Name = ::foundation::fields::Present(std::move(value));                                     \
    field##Name->MarkAll();                                                                            \
  }                                                                                                    \
  RECORD_PROPERTY(number, Nested, T, Name)

/// Records or primitives by key, changed in place. They travel as the difference from what was last sent.
#define DICTIONARY_FIELD(number, Key, T, Name)                                                         \
 public:                                                                                               \
  Dictionary<Key, ::foundation::Held<T>>& Name() { return field##Name; }                               \
  const Dictionary<Key, ::foundation::Held<T>>& Name() const { return field##Name; }                   \
  template <class R>                                                                                   \
  static constexpr auto FieldAt(::foundation::fields::Slot<number>) {                                  \
    return ::foundation::fields::Dictionary{#Name, &R::field##Name, &R::sent##Name};                   \
  }                                                                                                    \
 private:                                                                                              \
  Dictionary<Key, ::foundation::Held<T>> field##Name;                                                  \
  std::map<Key, ::foundation::Held<T>> sent##Name
// clang-format on
