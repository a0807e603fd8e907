#pragma once

#include <utility>

#include "foundation/messages/dictionary_delta.h"
#include "foundation/records/record.h"

// The bodies of Record, for the source files that register records.
//
// On the wire a record is its dirty word, then its marked fields whose bits are set, then its nested records and its
// dictionary deltas, all in the order of their numbers. The word is a byte for up to eight marked fields and 32 bits
// for more; a record without marked fields has none. Nothing names the record, so both sides must know which comes
// next.
namespace foundation {
namespace fields {

inline constexpr int kMostFields = 40;

template <class R, int Number>
concept HasField = requires {
  R::template FieldAt<R>(Slot<Number>());
};

/// Calls `visit(field, number)` for each field of R, in order.
template <class R, int Number = 0, class Visitor>
constexpr void ForEach(const Visitor& visit) {
  if constexpr (HasField<R, Number>) {
    static_assert(Number == 0 || HasField<R, Number - 1>, "a record's fields are numbered without gaps");
    visit(R::template FieldAt<R>(Slot<Number>()), Number);
  }
  if constexpr (Number < kMostFields) ForEach<R, Number + 1>(visit);
}

template <class R>
consteval int MarkedCount() {
  int count = 0;
  ForEach<R>([&](auto field, int number) {
    if (field.kKind == Kind::Marked && (number != count++ || count > 32)) throw "marked fields come first, 32 at most";
  });
  return count;
}

template <class R>
using DirtyWord = std::conditional_t<MarkedCount<R>() <= 8, uint8_t, int32_t>;

constexpr bool IsMarked(int32_t flags, int number) { return (flags >> number & 1) != 0; }

template <class R, Kind FieldKind, class Owner, class T>
void Declare(TypeInfo::Description& description, Property<FieldKind, Owner, T> field) {
  Member& member = description.Declare(field.name);
  member.stored = true;
  member.getter = {&ShapeOf<T>(),
                   [field](void* record, Visitor show) { show(&(static_cast<R*>(record)->*field.storage)); }};
  member.setter = {&ShapeOf<T>(), [field](void* record, Visitor fill) {
                     T value{};
                     fill(&value);
                     (static_cast<R*>(record)->*field.set)(std::move(value));
                   }};
}

/// An observable dictionary is there to be bound to, and is no part of the JSON form.
template <class R, class Owner, class Map, class Snapshot>
void Declare(TypeInfo::Description& description, Dictionary<Owner, Map, Snapshot> field) {
  const auto mapOf = [field](void* record) -> Map& { return static_cast<R*>(record)->*field.storage; };
  Member& member = description.Declare(field.name);
  member.stored = member.inPlace = !std::derived_from<Map, Object>;
  member.getter = {&ShapeOf<Map>(), [mapOf](void* record, Visitor show) { show(&mapOf(record)); }};
  if constexpr (requires(Map & map) { DropNullRecords(map); }) {
    description.afterLoad.push_back([mapOf](void* record) { DropNullRecords(mapOf(record)); });
  }
}

}  // namespace fields

template <class Self>
void Record<Self>::Describe(Type<Self>& type) {
  fields::ForEach<Self>([&](auto field, int) { fields::Declare<Self>(type.Description(), field); });
}

template <class Self>
void Record<Self>::Serialize(NetBuffer& buffer) {
  Self& self = static_cast<Self&>(*this);
  if (fields::MarkedCount<Self>() > 0) buffer.Write(static_cast<fields::DirtyWord<Self>>(DirtyFlags()));
  fields::ForEach<Self>([&]<class Field>(Field field, int number) {
    if constexpr (Field::kKind == fields::Kind::Dictionary) {
      NetBufferExtension::WriteDictionaryDelta(buffer, self.*field.storage, self.*field.snapshot);
    } else if (Field::kKind == fields::Kind::Nested || fields::IsMarked(DirtyFlags(), number)) {
      NetBufferExtension::WriteValue(buffer, self.*field.storage);
    }
  });
  SetDirtyFlags(0);
}

/// Marked fields go through their setters, so the receiver announces each one that arrives.
template <class Self>
void Record<Self>::Deserialize(NetBuffer& buffer) {
  Self& self = static_cast<Self&>(*this);
  const int32_t received = fields::MarkedCount<Self>() > 0 ? buffer.Read<fields::DirtyWord<Self>>() : 0;
  fields::ForEach<Self>([&]<class Field>(Field field, int number) {
    auto& value = self.*field.storage;
    if constexpr (Field::kKind == fields::Kind::Dictionary) {
      NetBufferExtension::ReadDictionaryDelta(buffer, value);
    } else if constexpr (Field::kKind == fields::Kind::Nested) {
      value->Deserialize(buffer);
    } else if (fields::IsMarked(received, number)) {
      (self.*field.set)(NetBufferExtension::ReadValue<std::remove_reference_t<decltype(value)>>(buffer));
    }
  });
}

template <class Self>
void Record<Self>::MarkAll() {
  Self& self = static_cast<Self&>(*this);
  SetDirtyFlags(kAllMarked);
  fields::ForEach<Self>([&]<class Field>(Field field, int) {
    if constexpr (Field::kKind == fields::Kind::Dictionary) (self.*field.snapshot).clear();
    if constexpr (Field::kKind == fields::Kind::Nested) (self.*field.storage)->MarkAll();
  });
}

}  // namespace foundation

/// Once for each record, outside any namespace.
#define REGISTER_RECORD(R)                \
  template class ::foundation::Record<R>; \
  REGISTER_TYPE(R, ::foundation::BindableObject, ::foundation::IMessage)
