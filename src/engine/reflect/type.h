#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/shape.h"
#include "engine/reflect/type_info.h"

namespace engine {

template <class T>
class Type;

namespace detail {

/// The type in which an argument or a result of the declared type A travels.
template <class A, class Bare = std::remove_cvref_t<A>>
using Carrier = std::conditional_t<OneOf<Bare, std::string_view, const char*>, std::string, Bare>;

/// Holds an argument for a parameter of the type A; an object passed by reference travels as a pointer.
template <class A>
struct Argument {
  static constexpr bool kByPointer = std::is_reference_v<A> && std::is_polymorphic_v<std::remove_cvref_t<A>>;
  using Stored = std::conditional_t<kByPointer, std::remove_reference_t<A>*, Carrier<A>>;

  static decltype(auto) Pass(Stored&& stored) {
    if constexpr (kByPointer) {
      if (!stored) ThrowNullReference(typeid(Stored));
      return *stored;
    } else {
      return std::move(stored);
    }
  }
};

template <class R, class... A>
struct Signature {
  using Result = R;
  static constexpr int kArity = sizeof...(A);
  template <int Index>
  using Parameter = Argument<std::tuple_element_t<Index, std::tuple<A...>>>;
};
template <class R, class C, class... A>
Signature<R, A...> SignatureFor(R (C::*)(A...));
template <class R, class C, class... A>
Signature<R, A...> SignatureFor(R (C::*)(A...) const);
template <auto Method>
using SignatureOfMethod = decltype(SignatureFor(Method));

template <class T, auto Field>
void* FieldAddress(void* owner) {
  return &(static_cast<T*>(owner)->*Field);
}

template <class T, auto Getter>
void VisitGetter(void* owner, Visitor visitor) {
  using Carried = Carrier<typename SignatureOfMethod<Getter>::Result>;
  decltype(auto) result = (static_cast<T*>(owner)->*Getter)();
  if constexpr (std::same_as<Carried, std::remove_cvref_t<decltype(result)>>) {
    visitor(const_cast<Carried*>(&result));
  } else {
    Carried carried(result);
    visitor(&carried);
  }
}

template <class T, auto Getter, class Result = typename SignatureOfMethod<Getter>::Result>
TypeInfo::Description::Access GetterAccess() {
  constexpr bool kInPlace = std::is_lvalue_reference_v<Result> && !std::is_const_v<std::remove_reference_t<Result>>;
  return {&ShapeOf<Carrier<Result>>(), &VisitGetter<T, Getter>, kInPlace};
}

template <class T, auto Setter, class Parameter = typename SignatureOfMethod<Setter>::template Parameter<0>>
TypeInfo::Description::Access SetterAccess() {
  return {&ShapeOf<typename Parameter::Stored>(), [](void* owner, Visitor fill) {
            typename Parameter::Stored stored{};
            fill(&stored);
            (static_cast<T*>(owner)->*Setter)(Parameter::Pass(std::move(stored)));
          }};
}

template <class T, auto Method, int... Index>
Value CallMethod(T& owner, [[maybe_unused]] std::span<const Value> arguments, std::integer_sequence<int, Index...>) {
  using S = SignatureOfMethod<Method>;
  const auto call = [&]() -> decltype(auto) {
    return (owner.*Method)(S::template Parameter<Index>::Pass(
        arguments[Index].template As<typename S::template Parameter<Index>::Stored>())...);
  };
  if constexpr (std::is_void_v<typename S::Result>) {
    call();
    return {};
  } else {
    return call();
  }
}

template <class T, auto Method>
Value CallMethod(void* owner, std::span<const Value> arguments) {
  return CallMethod<T, Method>(*static_cast<T*>(owner), arguments,
                               std::make_integer_sequence<int, SignatureOfMethod<Method>::kArity>());
}

template <class T, class B>
TypeInfo::Base BaseOf() {
  static_assert(std::is_base_of_v<B, T>);
  return {&TypeOf<B>(), [](void* address) -> void* { return static_cast<B*>(static_cast<T*>(address)); }};
}

template <class B>
B* DescribedClass(void (*)(Type<B>&));

/// Defined beside Component, which lets it see the callbacks.
template <class T>
constexpr TriggerPhases TriggerCallbacksOf();

/// Runs the class's own Describe; a class without one is known as the base whose Describe it inherits.
template <class T>
void Describe([[maybe_unused]] TypeInfo::Description& description) {
  if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
    Type<T> type(description);
    T::Describe(type);
  } else if constexpr (requires { DescribedClass(&T::Describe); }) {
    description.bases.push_back(BaseOf<T, std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>());
  }
}

/// Constructors of Objects are compiled only where their class is registered, not wherever it is mentioned.
template <class T, bool kRegistering>
TypeInfo::Introduction IntroductionOf() {
  TypeInfo::Introduction introduction{typeid(T), &Describe<T>};
  if constexpr (std::is_base_of_v<Component, T>) introduction.triggerCallbacks = TriggerCallbacksOf<T>();
  if constexpr (kRegistering || !std::is_base_of_v<Object, T>) {
    if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Component, T>) {
      introduction.createComponent = [] { return std::unique_ptr<std::conditional_t<true, Component, T>>(new T); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      introduction.create = [] {
        const auto created = std::make_shared<T>();
        return Instance(created.get(), created);
      };
    }
  }
  return introduction;
}

template <class T, class... Bases>
bool Register() {
  return TypeInfo::Register(IntroductionOf<T, true>(), {BaseOf<T, Bases>()...});
}

}  // namespace detail

/// What a class's `static void Describe(Type<T>&)` is given. Each member takes its name from its pointer.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo::Description& description) : description(description) {}

  /// Data that is read from content, written to JSON and copied at instantiation.
  template <auto... Field>
  void Fields() {
    description.DeclareFields(
        SignatureOf<Field...>(),
        {{&ShapeOf<std::remove_cvref_t<decltype(std::declval<T&>().*Field)>>(), &detail::FieldAddress<T, Field>}...});
  }
  /// A field's name in older saves: read into the field, never written.
  template <auto Field>
  void FormerName(const char* name) {
    Member& member = description.Declare(name);
    member.setter = {&ShapeOf<std::remove_cvref_t<decltype(std::declval<T&>().*Field)>>(),
                     [](void* owner, Visitor visitor) { visitor(detail::FieldAddress<T, Field>(owner)); }};
    member.stored = true;
  }
  /// `Gold()` makes the property "Gold" readable.
  template <auto... Getter>
  void Getters() {
    description.DeclareGetters(SignatureOf<Getter...>(), {detail::GetterAccess<T, Getter>()...}, false);
  }
  /// Getters whose properties are also the class's JSON form. One without a setter is written but not read back,
  /// unless it returns a mutable reference.
  template <auto... Getter>
  void StoredGetters() {
    description.DeclareGetters(SignatureOf<Getter...>(), {detail::GetterAccess<T, Getter>()...}, true);
  }
  /// `SetGold(value)` makes the property "Gold" writable.
  template <auto... Setter>
  void Setters() {
    description.DeclareSetters(SignatureOf<Setter...>(), {detail::SetterAccess<T, Setter>()...});
  }
  template <auto... Method>
  void Methods() {
    description.DeclareMethods(SignatureOf<Method...>(),
                               {{&detail::CallMethod<T, Method>, detail::SignatureOfMethod<Method>::kArity}...});
  }

  /// For a class that REGISTER_TYPE does not name, such as an embedded record or a template.
  template <class B>
  void Base() {
    description.bases.push_back(detail::BaseOf<T, B>());
  }
  /// Lets content give this one field's value in place of the whole object: `"TextBinder": "Gold"`.
  template <auto Field>
  void MainField() {
    description.DeclareMainField(SignatureOf<Field>());
  }
  /// Lets content give a text, a number or an array, which `expand` turns into the object that it stands for.
  void Shorthand(Json (*expand)(const Json&)) { description.shorthand = expand; }
  /// Runs after each read and each copy. What it throws is reported with the file and the field.
  template <auto Method>
  void AfterLoad() {
    description.afterLoad.push_back(+[](void* owner) { (static_cast<T*>(owner)->*Method)(); });
  }
  /// Components with a lower number wake, start and step earlier. Inherited; 0 by default.
  void Order(int order) { description.order = order; }
  /// Attaches a fact that some other system looks for with TypeInfo::Annotation.
  template <class A>
  void Annotate(A annotation) {
    description.annotations.emplace_back(std::move(annotation));
  }

  /// For mechanisms that declare members of their own making.
  TypeInfo::Description& Description() { return description; }

 private:
  TypeInfo::Description& description;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = TypeInfo::Introduce(detail::IntroductionOf<T, false>());
  return type;
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_UNIQUE_NAME(prefix, number) ENGINE_JOIN_TOKENS(prefix, number)

/// REGISTER_TYPE(Class, Bases...), in the class's source file: lets content name the class and reflection create it.
/// The bases are those whose members it inherits and those as which content may ask for it. A record that is only
/// ever embedded by value needs its Describe and no more.
#define REGISTER_TYPE(...)                                                         \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registered, __COUNTER__) = \
      ::engine::detail::Register<__VA_ARGS__>()
