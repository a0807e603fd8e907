#pragma once

#include <string_view>

#include "engine/reflect/value.h"
#include "foundation/namespaces.h"

/// Dotted paths of property names ("Weapon.Level") through reflected classes and objects.
namespace foundation::Utility {

/// The property at the end of the path, through the declared class of each step; null when a step is missing.
const Member* FindProperty(const TypeInfo& type, std::string_view path);
/// The value at the end of the path; a null value on the way reads as null. Throws std::invalid_argument for a null
/// object, an empty path or a step that the object lacks.
Value GetPropertyValue(const Value& obj, std::string_view path);
/// Sets the last step on the object that the rest of the path leads to. Fails as GetPropertyValue does, and also
/// when that object is null.
bool SetPropertyValue(const Value& obj, std::string_view path, const Value& value);
/// The class's method of that name; null when it has none.
const Member* GetMethod(const TypeInfo& type, std::string_view name);

}  // namespace foundation::Utility
