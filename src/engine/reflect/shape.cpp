/*
 * Converts enumerations, records, handles, lists, maps and optionals between memory, Value and
 * JSON, and copies them. The methods work through small virtual steps such as Load, Store, Rebuild
 * and Put, which the templates supply for the C++ type. Composite shapes recurse through Element()
 * or Class(). Reading passes the JsonReader down so that nested faults carry their path, and
 * copying passes the Relinker down to the links, which ask it for their new target.
 */
#include "engine/reflect/shape.h"

#include "engine/assets/asset.h"
#include "engine/reflect/serialize.h"

namespace engine {
namespace {

[[noreturn]] void RefuseAs(const Shape& shape, const Value& value) {
  throw ValueError(fmt::format("cannot convert \"{}\" to {}", value.ToString(), shape.Name()));
}

/// A name, a number, or a list of flags.
int64_t ReadEnum(const EnumInfo& info, const Json& json) {
  // Flags combine by OR: names worth 1 and 4 give 5, and an empty list gives 0.
  if (json.IsArray()) {
    int64_t flags = 0;
    for (const Json& flag : json.AsArray()) flags |= ReadEnum(info, flag);
    return flags;
  }
  if (!json.IsText()) return json.AsInteger();
  if (const std::optional<int64_t> number = info.Parse(json.AsText())) return *number;
  throw JsonError(fmt::format("{} has no value \"{}\"", info.Name(), json.AsText()));
}

}  // namespace

std::string EnumShape::Name() const { return Info().Name(); }

Value EnumShape::ToValue(const void* address) const { return EnumValue{&Info(), Load(address)}; }

void EnumShape::FromValue(void* address, const Value& value) const {
  const std::string* text = value.TryGet<std::string>();
  const std::optional<int64_t> number = text ? Info().Parse(*text) : value.As<int64_t>();
  if (!number) RefuseAs(*this, value);
  Store(address, *number);
}

void EnumShape::Read(void* address, const Json& json, JsonReader&) const { Store(address, ReadEnum(Info(), json)); }

Json EnumShape::Write(const void* address, const JsonOptions& options) const {
  const int64_t number = Load(address);
  // Only an exact entry is written by name. With entries 1 and 4, the mix 5 is written as a
  // number, which ReadEnum takes back.
  const bool isNamed = options.enumNames && std::ranges::count(Info().Entries(), number, &EnumInfo::Entry::number) > 0;
  return isNamed ? Json(Info().NameOf(number)) : Json(number);
}

void EnumShape::Copy(void* to, const void* from, Relinker&) const { Store(to, Load(from)); }

std::string RecordShape::Name() const { return Class()->Name(); }

void RecordShape::Read(void* address, const Json& json, JsonReader& reader) const {
  // In a save, null leaves the record as it is and skips its hooks; in content it goes on to the
  // class's shorthand.
  if (json.IsNull() && !reader.IsContent()) return;
  reader.ReadRecord(*Class(), address, json);
}

Json RecordShape::Write(const void* address, const JsonOptions& options) const {
  return WriteRecord(*Class(), address, options);
}

void RecordShape::Copy(void* to, const void* from, Relinker& relinker) const {
  CopyRecord(*Class(), to, from, relinker);
  // CopyRecord copies the members alone. Nested records come through here too, so their hooks run
  // before this one's.
  Class()->RunAfterLoad(to);
}

void RecordShape::Refuse(const Value& value) const { RefuseAs(*this, value); }

std::string HandleShape::Name() const { return Class()->Name(); }

Value HandleShape::ToValue(const void* address) const {
  Instance target = Load(address);
  return target ? Value(std::move(target)) : Value();
}

void HandleShape::FromValue(void* address, const Value& value) const {
  const bool isHandle = value.IsNull() || value.GetKind() == Value::Kind::Object;
  // A value of the wrong kind leaves the handle alone, whereas one of the wrong class has already
  // emptied it in Store when it is refused.
  if (!isHandle || !Store(address, value.GetInstance())) RefuseAs(*this, value);
}

void LinkShape::Read(void* address, const Json& json, JsonReader& reader) const {
  // Null must not reach ResolveLink, which throws in a plain JsonReader.
  Store(address, json.IsNull() ? Instance() : reader.ResolveLink(json.AsText(), *this));
}

// Links are written as null, whatever they point at.
Json LinkShape::Write(const void*, const JsonOptions&) const { return {}; }

void LinkShape::Copy(void* to, const void* from, Relinker& relinker) const { Store(to, relinker.Relink(Load(from))); }

void SharedShape::Read(void* address, const Json& json, JsonReader& reader) const {
  if (json.IsNull()) return FromValue(address, nullptr);

  // A text is an asset's path, except for a record whose short form it is.
  const TypeInfo& declared = *Class();
  if (json.IsText() && (declared.Is<Asset>() || !declared.CanCreate())) {
    return FromValue(address, reader.ResolveAsset(json.AsText(), declared));
  }

  // What is there already takes the new members, so that a variant can change one of them. Others rely on an asset.
  const TypeInfo& type = reader.ClassOf(json, declared);
  Instance target = Load(address);
  // Without a "$type", an object of a derived class stays and merges, though ClassOf then answers
  // with the declared class.
  const bool isOtherClass = target && json.Find("$type") && &target.Class() != &type;
  const Asset* asset = target.As<Asset>();
  if (!target || isOtherClass || (asset && !asset->Path().empty())) target = type.Create();
  // Goes by the target's own class, as a kept object may have members that the declared class
  // lacks. A new object reaches the handle only after it is read.
  reader.ReadRecord(target.Class(), target.Address(), json);
  FromValue(address, target);
}

Json SharedShape::Write(const void* address, const JsonOptions& options) const {
  const Instance target = Load(address);
  if (!target) return {};
  Json json = WriteRecord(target.Class(), target.Address(), options);
  if (options.typeNames && &target.Class() != Class()) {
    json.AsObject().emplace(json.AsObject().begin(), "$type", target.Class().FullName());
  }
  return json;
}

void SharedShape::Copy(void* to, const void* from, Relinker& relinker) const {
  const Instance original = Load(from);
  if (!original || original.As<Asset>()) {
    Store(to, Assets::Current(original));
    return;
  }
  // Made from the original's own class, so a derived record keeps its type. Two handles to one
  // record each get a copy of their own.
  const Instance copy = original.Class().Create();
  CopyRecord(copy.Class(), copy.Address(), original.Address(), relinker);
  copy.Class().RunAfterLoad(copy.Address());
  Store(to, copy);
}

std::string ListShape::Name() const { return "list of " + Element()->Name(); }

Value ListShape::ToValue(const void* address) const {
  Value::List items(Size(address));
  for (size_t index = 0; index < items.size(); ++index) {
    // The item may be a temporary, as in a vector of bool, so it is converted inside the visitor.
    Show(address, index, [&](void* item) { items[index] = Element()->ToValue(item); });
  }
  return items;
}

void ListShape::FromValue(void* address, const Value& value) const {
  if (!value.IsNull() && value.GetKind() != Value::Kind::List) RefuseAs(*this, value);
  const Value::List& items = value.Items();
  Rebuild(address, items.size(), [&](void* item, size_t index) { Element()->FromValue(item, items[index]); });
}

void ListShape::Read(void* address, const Json& json, JsonReader& reader) const {
  // A vector gets new items, so nothing of the old ones is merged. A std::array keeps its items
  // and its length: two values for three items throw, and null counts as no values.
  Rebuild(address, json.IsNull() ? 0 : json.AsArray().size(), [&](void* item, size_t index) {
    reader.WithinItem(index, [&] { Element()->Read(item, json.AsArray()[index], reader); });
  });
}

Json ListShape::Write(const void* address, const JsonOptions& options) const {
  Json::Array items(Size(address));
  for (size_t index = 0; index < items.size(); ++index) {
    Show(address, index, [&](void* item) { items[index] = Element()->Write(item, options); });
  }
  return items;
}

void ListShape::Copy(void* to, const void* from, Relinker& relinker) const {
  Rebuild(to, Size(from), [&](void* copy, size_t index) {
    Show(from, index, [&](void* item) { Element()->Copy(copy, item, relinker); });
  });
}

std::string MapShape::Name() const { return "map of " + Element()->Name(); }

Value MapShape::ToValue(const void* address) const {
  Value::List items;
  Walk(address, [&](const Value&, const void* item) { items.push_back(Element()->ToValue(item)); });
  return items;
}

void MapShape::FromValue(void* address, const Value& value) const {
  // ToValue gives the items without their keys, so a list cannot be turned back into a map.
  if (!value.IsNull()) RefuseAs(*this, value);
  Clear(address);
}

void MapShape::Read(void* address, const Json& json, JsonReader& reader) const {
  // A map of "a" and "b" that reads only "b" keeps "a" in content, but loses it in a save.
  if (json.IsNull() || !reader.IsContent()) Clear(address);
  if (json.IsNull()) return;
  for (const auto& entry : json.AsObject()) {
    // Put runs within the name, so a key that does not convert is reported under it too.
    reader.Within(entry.first,
                  [&] { Put(address, entry.first, [&](void* item) { Element()->Read(item, entry.second, reader); }); });
  }
}

Json MapShape::Write(const void* address, const JsonOptions& options) const {
  Json::Members entries;
  Walk(address, [&](const Value& key, const void* item) {
    entries.emplace_back(key.ToString(), Element()->Write(item, options));
  });
  return entries;
}

void MapShape::Copy(void* to, const void* from, Relinker& relinker) const {
  Clear(to);
  Walk(from, [&](const Value& key, const void* item) {
    Put(to, key, [&](void* copy) { Element()->Copy(copy, item, relinker); });
  });
}

std::string OptionalShape::Name() const { return Element()->Name(); }

Value OptionalShape::ToValue(const void* address) const {
  const void* inner = Peek(address);
  return inner ? Element()->ToValue(inner) : Value();
}

void OptionalShape::FromValue(void* address, const Value& value) const {
  // For null, Prepare removes the value and returns null, so the element's shape is not asked.
  if (void* inner = Prepare(address, !value.IsNull())) Element()->FromValue(inner, value);
}

void OptionalShape::Read(void* address, const Json& json, JsonReader& reader) const {
  // A value that is already there is kept by Prepare, so an optional record merges with the new
  // members.
  if (void* inner = Prepare(address, !json.IsNull())) Element()->Read(inner, json, reader);
}

Json OptionalShape::Write(const void* address, const JsonOptions& options) const {
  const void* inner = Peek(address);
  return inner ? Element()->Write(inner, options) : Json();
}

void OptionalShape::Copy(void* to, const void* from, Relinker& relinker) const {
  // The pointer from Peek serves as the flag: an empty source empties the target.
  if (void* inner = Prepare(to, Peek(from))) Element()->Copy(inner, Peek(from), relinker);
}

}  // namespace engine
