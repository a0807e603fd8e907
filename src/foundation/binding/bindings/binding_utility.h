#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/binding/registry/data_context.h"

/// Dotted paths of property names, and the way from an object to its data context.
namespace foundation::BindingUtility {

inline constexpr char PathSeperatorChar = '.';

/// The last name of the path. After a point it must have at least two characters.
std::string GetPropertyName(std::string_view path);
/// The object that holds the last name of the path; null when a step on the way is null. Throws when a step is unknown.
Value GetBindingObject(const Value& obj, std::string_view path);
/// Logs an error and answers null when there is no such property.
Value GetPropertyValue(const Value& obj, std::string_view propertyName);

/// The first one on the object or above it.
Ref<IDataContext> FindDataContext(const SceneObject& object);
/// Adds them to the data context of `object` and returns that; logs an error when there is none.
Ref<IDataContext> AddBinding(const Bindings& bindings, const SceneObject& object);
/// Does nothing for a null data context.
void RemoveBinding(const Bindings& bindings, const Ref<IDataContext>& dataContext);

/// Does nothing for a null object.
void SetObjectActive(const Ref<SceneObject>& object, bool active);

}  // namespace foundation::BindingUtility
