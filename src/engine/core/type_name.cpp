/*
 * Turns a type_info into readable text, and cuts such text down from the front.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {

std::string FullNameOf(const std::type_info& type) {
  // The demangled name comes from malloc, hence std::free; on failure it is null and the raw name
  // serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string WithoutNamespaces(std::string_view fullName) {
  while (!fullName.empty() && !std::isupper(static_cast<unsigned char>(fullName.front()))) {
    const size_t separator = fullName.find("::");
    // Never cuts inside template arguments: "std::vector<engine::Foo>" ends as
    // "vector<engine::Foo>".
    if (separator == fullName.npos || separator > fullName.find('<')) break;
    fullName.remove_prefix(separator + 2);
  }
  return std::string(fullName);
}

}  // namespace engine
