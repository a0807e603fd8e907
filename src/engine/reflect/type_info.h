#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/json.h"
#include "engine/reflect/value.h"
#include "engine/scene/trigger_phases.h"

namespace engine {

class Component;

/// Is shown the address of a value whose Shape the caller knows.
using Visitor = FunctionRef<void(void*)>;

/// A field, a property or a method of one class.
class Member {
 public:
  /// Shows the visitor a value of `shape`: a getter the current one, a setter one to fill in and then store.
  struct Accessor {
    const Shape* shape = nullptr;
    std::function<void(void* owner, Visitor)> visit;
  };

  // These throw ValueError when the member cannot do that. A method reads as a Function bound to its owner.
  Value Get(const Value& owner) const;
  void Set(const Value& owner, const Value& value) const;
  Value Call(const Value& owner, std::span<const Value> arguments = {}) const;

  bool CanGet() const { return getter.shape || call; }
  bool CanSet() const { return setter.shape; }
  bool IsMethod() const { return call != nullptr; }
  /// The declared type; null for a method.
  const Shape* GetShape() const { return getter.shape ? getter.shape : setter.shape; }

  std::string name;
  Accessor getter;
  Accessor setter;
  std::function<Value(void* owner, std::span<const Value>)> call;
  int parameterCount = 0;
  /// Part of the JSON form, and copied at instantiation.
  bool stored = false;
  /// The getter shows the storage itself, so it can be read into and keeps what the JSON does not mention.
  bool inPlace = false;

 private:
  friend class TypeInfo;

  void* AddressIn(const Value& owner) const;

  const TypeInfo* ownerClass = nullptr;
};

/// What reflection knows of a class. Classes fill it in through Type<T>.
class TypeInfo {
 public:
  using Upcast = void* (*)(void*);
  struct Base {
    const TypeInfo* type;
    Upcast upcast;
  };

  /// What a class says of itself, without what it inherits.
  struct Description {
    /// The member of that name, added at the end when it is new.
    Member& Declare(std::string_view name);
    void DeclareFields(const char* signature, std::initializer_list<std::pair<const Shape*, void* (*)(void*)>> fields);
    struct Access {
      const Shape* shape;
      void (*visit)(void*, Visitor);
      bool inPlace = false;
    };
    void DeclareGetters(const char* signature, std::initializer_list<Access> getters, bool stored);
    void DeclareSetters(const char* signature, std::initializer_list<Access> setters);
    using Method = std::pair<Value (*)(void*, std::span<const Value>), int>;
    void DeclareMethods(const char* signature, std::initializer_list<Method> methods);
    void DeclareMainField(const char* signature);

    std::vector<Base> bases;
    std::vector<Member> members;
    std::vector<std::any> annotations;
    std::vector<std::function<void(void*)>> afterLoad;
    std::function<Json(const Json&)> shorthand;
    std::optional<int> order;
  };

  /// How REGISTER_TYPE and TypeOf introduce a class.
  struct Introduction {
    const std::type_info& type;
    void (*describe)(Description&);
    Instance (*create)() = nullptr;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    TriggerPhases triggerCallbacks;
  };

  static TypeInfo& Introduce(const Introduction& introduction);
  /// Also makes the class known by its name.
  static bool Register(const Introduction& introduction, std::initializer_list<Base> bases);
  /// A registered class by its short or its full name; null when there is none, or two share the short name.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  /// Every registered class, sorted by full name.
  static std::vector<const TypeInfo*> Registered();

  explicit TypeInfo(const Introduction& introduction);
  ~TypeInfo();

  const std::string& Name() const { return name; }
  /// With its namespace.
  const std::string& FullName() const { return fullName; }
  const std::type_info& Id() const { return id; }
  /// Whether this is that class, or declares it among its bases at any depth.
  bool Is(const std::type_info& base) const;
  template <class T>
  bool Is() const {
    return Is(typeid(T));
  }
  void* UpcastTo(const std::type_info& base, void* address) const;

  /// Inherited members first.
  const std::vector<Member>& Members() const { return Complete().members; }
  const Member* FindMember(std::string_view member) const;
  int Order() const { return Complete().order.value_or(0); }
  /// The annotation of this type that the class, or else its nearest base, has made; null when none has.
  template <class A>
  const A* Annotation() const {
    for (const std::any& annotation : Complete().annotations) {
      if (const A* found = std::any_cast<A>(&annotation)) return found;
    }
    return nullptr;
  }
  /// The object that a short form in content stands for; null when the class has no short form.
  Json ExpandShorthand(const Json& json) const;
  void RunAfterLoad(void* address) const;

  bool CanCreate() const { return create != nullptr; }
  /// A new shared object or record. Throws ValueError for a component, and for a class that cannot be made.
  Instance Create() const;
  /// Null unless this is a registered component that can be made.
  std::unique_ptr<Component> CreateComponent() const;
  /// For a component class, the phases whose trigger callbacks it overrides, itself or through a base.
  TriggerPhases TriggerCallbacks() const { return triggerCallbacks; }

 private:
  const Description& Complete() const;

  const std::type_info& id;
  std::string name;
  std::string fullName;
  void (*describe)(Description&);
  Instance (*create)();
  std::unique_ptr<Component> (*createComponent)();
  TriggerPhases triggerCallbacks;
  std::vector<Base> registeredBases;
  // Filled on first use, when every static registration has run.
  mutable std::unique_ptr<Description> complete;
  mutable std::unordered_map<std::string_view, const Member*> membersByName;
};

}  // namespace engine
