#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// Tells one member function from another, whatever their types.
using MethodKey = std::array<uintptr_t, 2>;

template <class Signature = void()>
class Callback;

/// A function that dies with its owner: `{this, &Door::Open}` or `{this, [this] { ... }}`. The function may take all
/// of the arguments or none. Calling an empty or orphaned callback does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class F>
  Callback(Owner* owner, F function) : owner(AsObject(owner)) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      method = std::bit_cast<MethodKey>(function);
      body = Wrap([owner, function](Args... args) -> Result {
        if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
          return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
        } else {
          ((void)args, ...);
          return static_cast<Result>((owner->*function)());
        }
      });
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
      body = Wrap(std::move(function));
    } else {
      body = Wrap([function = std::move(function)](Args...) mutable { return function(); });
    }
  }

  explicit operator bool() const { return owner.Get() != nullptr; }

  /// An exception is logged and goes no further.
  Result operator()(Args... args) const {
    const Lifeline context = owner;
    try {
      return CallUnguarded(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
      Log::Exception(error, context.Get());
      return Result();
    }
  }

  Result CallUnguarded(Args... args) const {
    if (!*this) return Result();
    // The function may replace this callback, or drop the last share of its owner.
    const auto function = body;
    const auto keptOwner = owner.Get()->weak_from_this().lock();
    return (*function)(std::forward<Args>(args)...);
  }

  bool IsOwnedBy(const Object* object) const { return owner.Get() == object; }
  template <class Owner, class Method>
  bool Is(Owner* object, Method function) const {
    return IsOwnedBy(AsObject(object)) && method == std::bit_cast<MethodKey>(function);
  }
  /// The same method of the same owner, or copies of one callback.
  bool operator==(const Callback& other) const {
    return owner == other.owner && (body == other.body || (method != MethodKey{} && method == other.method));
  }

 private:
  using Body = std::function<Result(Args...)>;

  static std::shared_ptr<Body> Wrap(Body function) { return std::make_shared<Body>(std::move(function)); }

  Lifeline owner;
  MethodKey method{};
  std::shared_ptr<Body> body;
};

}  // namespace engine
