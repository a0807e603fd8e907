/*
 * Pairs the untyped address of a callable with a plain function that casts the address back and
 * calls it, so a function taking one need not be a template.
 */
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it neither copies nor allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class F>
  requires(std::invocable<const F&, Args...> && !std::same_as<F, FunctionRef>) FunctionRef(const F& function)
      : target(std::addressof(function)), call([](const void* target, Args... args) -> Result {
          return (*static_cast<const F*>(target))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

 private:
  // Not owned: the callable must outlive every call made through this.
  const void* target;
  Result (*call)(const void*, Args...);
};

}  // namespace engine
