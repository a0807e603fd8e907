#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/enum.h"

namespace engine {

class Member;
class Shape;
class TypeInfo;

template <class T>
const TypeInfo& TypeOf();
template <class T>
const Shape& ShapeOf();

/// A value that cannot become the type asked for, or a member that is not there.
class ValueError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// An object or a record whose class is known only at run time. It keeps what is shared alive, and reads as empty once
/// anything else is destroyed.
class Instance {
 public:
  Instance() = default;
  template <class T>
  explicit Instance(T* target, std::shared_ptr<const void> share = nullptr) {
    if (!target) return;
    *this = Instance(const_cast<std::remove_const_t<T>*>(target), TypeOf<std::remove_const_t<T>>(), std::move(share));
    if constexpr (std::is_polymorphic_v<T>) {
      Refine(dynamic_cast<const void*>(target), typeid(*target), AsObject(target));
    }
  }

  explicit operator bool() const { return address && (!object.WasSet() || object.Get()); }
  /// The most derived class that reflection knows.
  const TypeInfo& Class() const { return *type; }
  void* Address() const { return *this ? address : nullptr; }
  Object* GetObject() const { return object.Get(); }
  const std::shared_ptr<const void>& GetShare() const { return share; }

  /// Null when it is no T.
  template <class T>
  T* As() const {
    if constexpr (std::is_polymorphic_v<T>) {
      if (object.WasSet()) return dynamic_cast<T*>(object.Get());
    }
    return static_cast<T*>(Upcast(typeid(T)));
  }

  bool operator==(const Instance& other) const;

 private:
  Instance(void* address, const TypeInfo& type, std::shared_ptr<const void> share);
  void Refine(const void* wholeObject, const std::type_info& dynamicType, Object* asObject);
  void* Upcast(const std::type_info& base) const;

  void* address = nullptr;
  const TypeInfo* type = nullptr;
  Lifeline object;
  std::shared_ptr<const void> share;
};

struct EnumValue {
  bool operator==(const EnumValue&) const = default;

  const EnumInfo* type;
  int64_t number;
};

/// What bindings and calls by name carry: anything that has a Shape. It converts among primitives and text, and from
/// an enumeration to its number or its name. Null becomes any type's empty value.
class Value {
 public:
  enum class Kind {
    Null,
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enum,
    DateTime,
    TimeSpan,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Object,
    List,
    Function
  };
  using List = std::vector<Value>;
  using Function = std::function<Value(std::span<const Value>)>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : data(std::string(text)) {}
  Value(std::string_view text) : data(std::string(text)) {}
  Value(EnumValue value) : data(value) {}
  Value(Instance instance) : data(std::move(instance)) {}
  Value(List items) : data(std::make_shared<const List>(std::move(items))) {}
  Value(Function function) : data(std::make_shared<const Function>(std::move(function))) {}
  template <class T>
  requires(!std::is_array_v<T>) Value(const T& value) : Value(Box(ShapeOf<T>(), &value)) {}

  /// An object that has been destroyed is Null.
  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }

  /// Throws ValueError when it cannot be converted.
  template <class T>
  T As() const {
    T result{};
    Unbox(ShapeOf<T>(), &result);
    return result;
  }
  /// The object or record inside when it is a T, else null.
  template <class T>
  T* TryObject() const {
    return GetInstance().As<T>();
  }
  /// What is stored when it is exactly this alternative: bool, int64_t, float, double, std::string, EnumValue, Vec3...
  template <class T>
  const T* TryGet() const {
    return std::get_if<T>(&data);
  }
  /// Empty unless the kind is Object.
  const Instance& GetInstance() const;
  /// Empty unless the kind is List.
  const List& Items() const;
  /// Null gives the empty text, a boolean "True" or "False", a float up to seven significant digits.
  std::string ToString() const;

  /// Null when this is no object or its class has no such member.
  const Member* FindMember(std::string_view name) const;
  Value Get(std::string_view name) const;
  void Set(std::string_view name, const Value& value) const;
  Value Call(std::string_view name, std::span<const Value> arguments = {}) const;
  /// Calls a value of the kind Function.
  Value Invoke(std::span<const Value> arguments = {}) const;

  /// Objects, lists and functions compare by identity.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  friend class PlainShape;

  static Value Box(const Shape& shape, const void* address);
  void Unbox(const Shape& shape, void* address) const;
  const Member& RequireMember(std::string_view name) const;

  // In the order of Kind.
  std::variant<std::monostate, bool, int64_t, float, double, std::string, EnumValue, DateTime, TimeSpan, Vec2, Vec3,
               Vec4, Color, Instance, std::shared_ptr<const List>, std::shared_ptr<const Function>>
      data;
};

}  // namespace engine
