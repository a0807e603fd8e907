/*
 * Holds a value as a kind plus one field for each kind, and converts it at both ends. A bare JSON
 * value is expanded into the full form with its kind named, and GetBoxedValue later returns the
 * field that the kind selects, whatever the other fields hold.
 */
#include "foundation/binding/bindings/union_object.h"

namespace foundation {
namespace {

Json ExpandBareValue(const Json& value) {
  const auto as = [&](const char* kind, const char* field) {
    return Json::Members{{"valueType", kind}, {field, value}};
  };
  if (value.IsBool()) return as("Boolean", "boolValue");
  // Tested before the general number case, so that 3 becomes an Integer while 3.5 goes on to
  // Float.
  if (value.IsInteger()) return as("Integer", "intValue");
  if (value.IsNumber()) return as("Float", "floatValue");
  // Only the length decides: [1, 2] is a Vector2, and an array of another length is taken as a
  // Vector3.
  if (value.IsArray())
    return value.AsArray().size() == 2 ? as("Vector2", "vector2Value") : as("Vector3", "vector3Value");
  return value.AsText().starts_with('#') ? as("Color", "colorValue") : as("String", "stringValue");
}

}  // namespace

void UnionObject::Describe(Type<UnionObject>& type) {
  using T = UnionObject;
  type.Fields<&T::valueType, &T::intValue, &T::boolValue, &T::floatValue, &T::stringValue, &T::colorValue,
              &T::vector2Value, &T::vector3Value, &T::objectValue>();
  type.Shorthand(ExpandBareValue);
}

Value UnionObject::GetBoxedValue() const {
  switch (valueType) {
    case ValueType::Integer:
      return intValue;
    case ValueType::Boolean:
      return boolValue;
    case ValueType::Float:
      return floatValue;
    case ValueType::String:
      return stringValue;
    case ValueType::Color:
      return colorValue;
    case ValueType::Vector2:
      return vector2Value;
    case ValueType::Vector3:
      return vector3Value;
    case ValueType::Object:
      return objectValue;
    case ValueType::None:
      break;
  }
  Log::Error("Unsupported value type {0}", valueType);
  return {};
}

}  // namespace foundation
