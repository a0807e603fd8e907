#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "foundation/namespaces.h"

namespace foundation {

/// What an announcement is about: one property, or all of them. It borrows its text for the length of the call.
class PropertyName {
 public:
  static constexpr PropertyName All() { return {}; }
  constexpr PropertyName(const char* name) : name(name) {}
  constexpr PropertyName(std::string_view name) : name(name) {}
  PropertyName(const std::string& name) : name(name) {}

  constexpr bool IsAll() const { return !name; }
  /// Whether that property may have changed.
  constexpr bool Covers(std::string_view property) const { return IsAll() || name == property; }
  /// Empty for all.
  constexpr std::string_view View() const { return name.value_or(""); }
  /// False for all.
  constexpr bool operator==(std::string_view property) const { return name == property; }

 private:
  constexpr PropertyName() = default;

  std::optional<std::string_view> name;
};

/// A parameter that names a property. Left out inside `SetGold`, it is "Gold"; left out in a function that is no
/// setter, it does not compile.
class SetterName : public PropertyName {
 public:
  using PropertyName::PropertyName;
  consteval SetterName(std::source_location caller = std::source_location::current())
      : PropertyName(NameIn(caller.function_name())) {}

 private:
  static consteval std::string_view NameIn(std::string_view signature) {
    constexpr std::string_view kPrefix = "::Set";
    const size_t prefix = signature.find(kPrefix);
    if (prefix == signature.npos) throw "outside a setter, pass the property's name";
    const std::string_view function = signature.substr(0, signature.find('(', prefix));
    return function.substr(function.rfind(kPrefix) + kPrefix.size());
  }
};

}  // namespace foundation
