#pragma once

#include <string>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// An authored value of one of a few kinds. Content can write all but an object bare: 3, true, "#ff0000", [1, 2].
struct UnionObject {
  enum class ValueType { None, Integer, Boolean, Float, String, Color, Vector2, Vector3, Object };

  static void Describe(Type<UnionObject>& type);

  /// Logs an error and answers null for the kind None.
  Value GetBoxedValue() const;

  ValueType valueType = ValueType::None;
  int intValue = 0;
  bool boolValue = false;
  float floatValue = 0;
  std::string stringValue;
  Color colorValue;
  Vec2 vector2Value{};
  Vec3 vector3Value{};
  Ref<Object> objectValue;
};

}  // namespace foundation
