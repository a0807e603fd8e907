#pragma once

#include <type_traits>

namespace engine {

template <class E>
requires std::is_enum_v<E>
constexpr auto ToNumber(E value) { return static_cast<std::underlying_type_t<E>>(value); }

/// Whether `set` has any bit of `flag`.
template <class E>
constexpr bool HasFlag(E set, E flag) {
  return (ToNumber(set) & ToNumber(flag)) != 0;
}

}  // namespace engine

/// Gives an enumeration the bit operators. Goes in the enumeration's namespace.
#define FLAG_OPERATORS(E)                                                                      \
  constexpr E operator|(E a, E b) { return E(::engine::ToNumber(a) | ::engine::ToNumber(b)); } \
  constexpr E operator&(E a, E b) { return E(::engine::ToNumber(a) & ::engine::ToNumber(b)); } \
  constexpr E operator~(E a) { return E(~::engine::ToNumber(a)); }                             \
  constexpr E& operator|=(E& a, E b) { return a = a | b; }                                     \
  constexpr E& operator&=(E& a, E b) { return a = a & b; }                                     \
  static_assert(std::is_enum_v<E>)
