#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// The type as C++ spells it.
std::string FullNameOf(const std::type_info& type);
/// Drops the leading namespaces, which it tells from enclosing classes by their lower-case initial.
std::string WithoutNamespaces(std::string_view fullName);

}  // namespace engine
