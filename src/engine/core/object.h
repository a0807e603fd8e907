#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

/// The untyped half of a Ref: knows whether an object is still there, and stays its identity afterwards.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Object* object);
  Lifeline(const Lifeline& other) : cell(other.cell) {
    if (cell) cell->holders.fetch_add(1, std::memory_order_relaxed);
  }
  Lifeline(Lifeline&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell, other.cell);
    return *this;
  }
  ~Lifeline() {
    if (cell && cell->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) Release();
  }

  Object* Get() const { return cell ? cell->object.load(std::memory_order_relaxed) : nullptr; }
  /// True once this has been given an object, whether or not that object still lives.
  bool WasSet() const { return cell != nullptr; }
  uint32_t Serial() const { return cell ? cell->serial : 0; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;

  // Atomic, so that a listener list may copy and drop its handles on any thread. The object itself, and its
  // death, stay with the main thread.
  struct Cell {
    std::atomic<Object*> object;
    std::atomic<uint32_t> holders;
    uint32_t serial;
  };

  void Release();

  Cell* cell = nullptr;
};

/// The base of all that a Ref can point at or that can own a listener. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  /// A copy is another object: it takes over none of the original's Refs.
  Object(const Object&) : enable_shared_from_this() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// How logs and bindings name this object; its class by default.
  virtual std::string ToString() const;
  /// The name of the most derived class, without its namespace.
  std::string ClassName() const;
  uint32_t HashCode() const { return Lifeline(this).Serial(); }

 protected:
  /// Makes every Ref read as null ahead of the destructor.
  void Expire();

 private:
  friend class Lifeline;

  mutable Lifeline lifeline;
};

/// "PluggableEnemy::DizzyConfig" for that class, whatever its namespace.
std::string ClassNameOf(const std::type_info& type);
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// The Object behind a pointer to one of its classes or interfaces.
template <class T>
Object* AsObject(T* pointer) {
  if constexpr (std::derived_from<T, Object>) {
    return const_cast<Object*>(static_cast<const Object*>(pointer));
  } else {
    return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
  }
}

/// Shares ownership of an object that a std::shared_ptr already owns.
template <std::derived_from<Object> T>
std::shared_ptr<T> Share(T* object) {
  return {object->shared_from_this(), object};
}

/// A weak handle that reads as null once its target is destroyed; dereferencing it then throws. T may be an
/// interface. Two Refs are equal when they were given the same object, also after its death, so a Ref can be a key.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : target(object), lifeline(AsObject(object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.Life()) {}

  T* Get() const { return lifeline.Get() ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline.Get()) ThrowNullReference(typeid(T*));
    return target;
  }
  explicit operator bool() const { return lifeline.Get() != nullptr; }

  /// The same object as another of its classes or interfaces; null when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(lifeline.Get());
  }
  const Lifeline& Life() const { return lifeline; }

  bool operator==(std::nullptr_t) const { return !*this; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return lifeline == other.Life();
  }
  template <class U>
  bool operator==(U* object) const {
    return lifeline.Get() == AsObject(object);
  }

 private:
  T* target = nullptr;
  Lifeline lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.Life().Serial(); }
};
