#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names of an enumeration. They are found without registration, for the values -1 to 255 and the powers of two
/// above; any other value goes by its number.
class EnumInfo {
 public:
  struct Entry {
    std::string name;
    int64_t number;
  };

  /// `signature` is a function's name as the compiler spells it, with one template argument for each probed number.
  EnumInfo(std::string_view signature, const std::type_info& type);

  const std::string& Name() const { return name; }
  const std::vector<Entry>& Entries() const { return entries; }
  std::string NameOf(int64_t number) const;
  /// A name, a number, or flags joined by "|" or ",".
  std::optional<int64_t> Parse(std::string_view text) const;

  static constexpr int kProbeCount = 280;
  static constexpr int Probe(int index) { return index <= 256 ? index - 1 : 1 << (index - 249); }

 private:
  std::string name;
  std::vector<Entry> entries;
};

/// Spells its arguments, which is how enumerators and members tell their names.
template <auto... Values>
constexpr const char* SignatureOf() {
  return __PRETTY_FUNCTION__;
}
/// The last identifier of each argument in such a signature; empty for a value that has no name.
std::vector<std::string> NamesInSignature(std::string_view signature);

template <class E, int... Index>
constexpr const char* ProbeEnum(std::integer_sequence<int, Index...>) {
  return SignatureOf<static_cast<E>(EnumInfo::Probe(Index))...>();
}

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

template <ScopedEnum E>
const EnumInfo& EnumOf() {
  static const EnumInfo info(ProbeEnum<E>(std::make_integer_sequence<int, EnumInfo::kProbeCount>()), typeid(E));
  return info;
}

template <ScopedEnum E>
std::string EnumName(E value) {
  return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const std::optional<int64_t> number = EnumOf<E>().Parse(text);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <ScopedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Entry& entry : EnumOf<E>().Entries()) values.push_back(static_cast<E>(entry.number));
  return values;
}

}  // namespace engine

template <engine::ScopedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(engine::EnumName(value), context);
  }
};
