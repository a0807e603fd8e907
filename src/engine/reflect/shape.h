#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/value.h"

// The logic of each kind of shape is compiled once; the templates here only add the few steps that need the C++ type.
namespace engine {

class JsonReader;
struct JsonOptions;

/// Says what a copy points at in place of what the original points at.
class Relinker {
 public:
  virtual Instance Relink(const Instance& original) = 0;

 protected:
  ~Relinker() = default;
};

/// How values of one C++ type are boxed, read, written and copied. To teach reflection another type, derive a shape
/// and specialise ShapeFor.
class Shape {
 public:
  virtual std::string Name() const = 0;
  virtual Value ToValue(const void* address) const = 0;
  virtual void FromValue(void* address, const Value& value) const = 0;
  virtual void Read(void* address, const Json& json, JsonReader& reader) const = 0;
  virtual Json Write(const void* address, const JsonOptions& options) const = 0;
  /// A deep copy of what is stored.
  virtual void Copy(void* to, const void* from, Relinker& relinker) const = 0;

  /// The declared class of a record, or of what a handle points at; else null.
  virtual const TypeInfo* Class() const { return nullptr; }
  /// The shape of the items of a list, a map or an optional; else null.
  virtual const Shape* Element() const { return nullptr; }

 protected:
  ~Shape() = default;
};

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept Plain = OneOf<T, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                      std::string, DateTime, TimeSpan, Vec2, Vec3, Vec4, Quat, Color, Rect, Json, Value>;

/// In content a vector is an array or one number for every axis, a rotation is Euler angles, a colour is "#rrggbb".
template <Plain T>
const Shape& PlainShapeOf();

class EnumShape : public Shape {
 public:
  std::string Name() const override;
  Value ToValue(const void* address) const override;
  void FromValue(void* address, const Value& value) const override;
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

 private:
  virtual const EnumInfo& Info() const = 0;
  virtual int64_t Load(const void* address) const = 0;
  virtual void Store(void* address, int64_t number) const = 0;
};

template <class E>
class EnumShapeOf final : public EnumShape {
  const EnumInfo& Info() const override { return EnumOf<E>(); }
  int64_t Load(const void* address) const override { return static_cast<int64_t>(*static_cast<const E*>(address)); }
  void Store(void* address, int64_t number) const override { *static_cast<E*>(address) = static_cast<E>(number); }
};

/// A described class, held by value.
class RecordShape : public Shape {
 public:
  std::string Name() const override;
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

 protected:
  [[noreturn]] void Refuse(const Value& value) const;
};

template <class T>
class RecordShapeOf : public RecordShape {
 public:
  const TypeInfo* Class() const override { return &TypeOf<T>(); }

  /// An Object is pointed at where it is; any other record is copied.
  Value ToValue(const void* address) const override {
    const T* record = static_cast<const T*>(address);
    if constexpr (!std::derived_from<T, Object> && std::is_copy_constructible_v<T>) {
      const auto copy = std::make_shared<T>(*record);
      return Instance(copy.get(), copy);
    } else {
      return Instance(record);
    }
  }

  void FromValue([[maybe_unused]] void* address, const Value& value) const override {
    if constexpr (!std::derived_from<T, Object> && std::semiregular<T>) {
      const T* record = value.TryObject<T>();
      if (!record && !value.IsNull()) Refuse(value);
      *static_cast<T*>(address) = record ? *record : T();
    } else {
      Refuse(value);
    }
  }
};

/// A class with a JSON form of its own.
template <class T>
concept SelfSerializing = requires(T& value, const Json& json) {
  value.ReadJson(json);
  { value.WriteJson() } -> std::same_as<Json>;
};

template <class T>
class SelfSerializingShape final : public RecordShapeOf<T> {
  void Read(void* address, const Json& json, JsonReader&) const override { static_cast<T*>(address)->ReadJson(json); }
  Json Write(const void* address, const JsonOptions&) const override {
    return static_cast<const T*>(address)->WriteJson();
  }
  void Copy(void* to, const void* from, Relinker&) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
};

/// A handle to an object of a class or interface.
class HandleShape : public Shape {
 public:
  std::string Name() const override;
  Value ToValue(const void* address) const override;
  void FromValue(void* address, const Value& value) const override;

  virtual Instance Load(const void* address) const = 0;
  /// False when `instance` is of another class.
  virtual bool Store(void* address, const Instance& instance) const = 0;
};

/// A Ref or a pointer. In content it is a path, and a copy points at the copy of its target when there is one.
class LinkShape : public HandleShape {
 public:
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

  virtual bool Accepts(Object& object) const = 0;
};

template <class Link, class T>
class LinkShapeOf final : public LinkShape {
  const TypeInfo* Class() const override { return &TypeOf<std::remove_const_t<T>>(); }
  bool Accepts(Object& object) const override { return Instance(&object).As<T>() != nullptr; }
  Instance Load(const void* address) const override {
    const Link& link = *static_cast<const Link*>(address);
    return link ? Instance(&*link) : Instance();
  }
  bool Store(void* address, const Instance& instance) const override {
    T* target = instance.As<T>();
    *static_cast<Link*>(address) = target;
    return target || !instance;
  }
};

/// A std::shared_ptr. In content it is an asset's path, or an embedded record that may name its class in "$type".
/// A copy shares an asset and duplicates a record.
class SharedShape : public HandleShape {
 public:
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;
};

template <class T>
class SharedShapeOf final : public SharedShape {
  const TypeInfo* Class() const override { return &TypeOf<std::remove_const_t<T>>(); }
  Instance Load(const void* address) const override {
    const auto& pointer = *static_cast<const std::shared_ptr<T>*>(address);
    return Instance(pointer.get(), pointer);
  }
  bool Store(void* address, const Instance& instance) const override {
    T* target = instance.GetShare() ? instance.As<T>() : nullptr;
    *static_cast<std::shared_ptr<T>*>(address) = target ? std::shared_ptr<T>(instance.GetShare(), target) : nullptr;
    return target || !instance;
  }
};

class ListShape : public Shape {
 public:
  std::string Name() const override;
  Value ToValue(const void* address) const override;
  void FromValue(void* address, const Value& value) const override;
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

 private:
  virtual size_t Size(const void* address) const = 0;
  virtual void Show(const void* address, size_t index, Visitor visitor) const = 0;
  /// Replaces the items by `size` new ones, each filled in by `fill`.
  virtual void Rebuild(void* address, size_t size, FunctionRef<void(void*, size_t)> fill) const = 0;
};

template <class List>
class ListShapeOf final : public ListShape {
  using Item = typename List::value_type;

  const Shape* Element() const override { return &ShapeOf<Item>(); }
  size_t Size(const void* address) const override { return static_cast<const List*>(address)->size(); }
  void Show(const void* address, size_t index, Visitor visitor) const override {
    const Item& item = (*static_cast<const List*>(address))[index];
    visitor(const_cast<Item*>(&item));
  }
  void Rebuild(void* address, size_t size, FunctionRef<void(void*, size_t)> fill) const override {
    List& list = *static_cast<List*>(address);
    if constexpr (requires { list.clear(); }) {
      list = List(size);
    } else if (size != list.size()) {
      throw ValueError("expected " + std::to_string(list.size()) + " items");
    }
    for (size_t index = 0; index < size; ++index) {
      if constexpr (std::same_as<Item, bool>) {
        bool flag = false;
        fill(&flag, index);
        list[index] = flag;
      } else {
        fill(&list[index], index);
      }
    }
  }
};

/// In JSON an object, with keys that are texts, integers or enumerators. As a Value, the list of its values.
class MapShape : public Shape {
 public:
  std::string Name() const override;
  Value ToValue(const void* address) const override;
  void FromValue(void* address, const Value& value) const override;
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

 private:
  virtual void Walk(const void* address, FunctionRef<void(const Value& key, const void* item)> visitor) const = 0;
  /// Shows `fill` the item under `key`, which is added when it is new.
  virtual void Put(void* address, const Value& key, Visitor fill) const = 0;
  virtual void Clear(void* address) const = 0;
};

template <class K, class V>
class MapShapeOf final : public MapShape {
  using Map = OrderedMap<K, V>;

  const Shape* Element() const override { return &ShapeOf<V>(); }
  void Walk(const void* address, FunctionRef<void(const Value&, const void*)> visitor) const override {
    for (const auto& [key, item] : *static_cast<const Map*>(address)) visitor(key, &item);
  }
  void Put(void* address, const Value& key, Visitor fill) const override {
    fill(&(*static_cast<Map*>(address))[key.As<K>()]);
  }
  void Clear(void* address) const override { static_cast<Map*>(address)->Clear(); }
};

/// Where null has to differ from the empty value, as in std::optional<std::string>.
class OptionalShape : public Shape {
 public:
  std::string Name() const override;
  Value ToValue(const void* address) const override;
  void FromValue(void* address, const Value& value) const override;
  void Read(void* address, const Json& json, JsonReader& reader) const override;
  Json Write(const void* address, const JsonOptions& options) const override;
  void Copy(void* to, const void* from, Relinker& relinker) const override;

 private:
  virtual const void* Peek(const void* address) const = 0;
  /// The value inside, made if need be; or null, having removed it.
  virtual void* Prepare(void* address, bool present) const = 0;
};

template <class T>
class OptionalShapeOf final : public OptionalShape {
  const Shape* Element() const override { return &ShapeOf<T>(); }
  const TypeInfo* Class() const override { return Element()->Class(); }
  const void* Peek(const void* address) const override {
    const auto& optional = *static_cast<const std::optional<T>*>(address);
    return optional ? &*optional : nullptr;
  }
  void* Prepare(void* address, bool present) const override {
    auto& optional = *static_cast<std::optional<T>*>(address);
    if (!present) optional.reset();
    if (present && !optional) optional.emplace(T());
    return optional ? &*optional : nullptr;
  }
};

/// Names the shape class of T.
template <class T>
struct ShapeFor : std::type_identity<RecordShapeOf<T>> {
  static_assert(std::is_class_v<T>, "reflection does not know this type");
};
template <ScopedEnum E>
struct ShapeFor<E> : std::type_identity<EnumShapeOf<E>> {};
template <SelfSerializing T>
struct ShapeFor<T> : std::type_identity<SelfSerializingShape<T>> {};
template <class T>
struct ShapeFor<T*> : std::type_identity<LinkShapeOf<T*, T>> {};
template <class T>
struct ShapeFor<Ref<T>> : std::type_identity<LinkShapeOf<Ref<T>, T>> {};
template <class T>
struct ShapeFor<std::shared_ptr<T>> : std::type_identity<SharedShapeOf<T>> {};
template <class T>
struct ShapeFor<std::vector<T>> : std::type_identity<ListShapeOf<std::vector<T>>> {};
template <class T, size_t N>
struct ShapeFor<std::array<T, N>> : std::type_identity<ListShapeOf<std::array<T, N>>> {};
template <class K, class V>
struct ShapeFor<OrderedMap<K, V>> : std::type_identity<MapShapeOf<K, V>> {};
template <class T>
struct ShapeFor<std::optional<T>> : std::type_identity<OptionalShapeOf<T>> {};

template <class T>
const Shape& ShapeOf() {
  if constexpr (Plain<T>) {
    return PlainShapeOf<T>();
  } else {
    static constexpr typename ShapeFor<T>::type shape{};
    return shape;
  }
}

}  // namespace engine
