#pragma once

#include <memory>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace dungeon {

struct Element;

/// A room element whose settings are kept in its record, so that one template serves many placings.
class IExtendElement {
 public:
  virtual ~IExtendElement() = default;

  /// A record that holds the current settings.
  virtual std::shared_ptr<Element> CreateElement() = 0;
  /// Takes the settings of a record as they stand, for a look before the room is made.
  virtual void PreviewElementData(const Element& element) = 0;
};

/// The two ends of a moving element's way, in its own space.
struct MoveElementEx {
  static void Describe(Type<MoveElementEx>& type);

  Vec3 startPosition{};
  Vec3 endPosition{};
};

/// The timing of a trap that works by itself.
struct TrapElementEx {
  static void Describe(Type<TrapElementEx>& type);

  float setupDuration = 0;
  float relaxTime = 5;
  float attackTime = 5;
};

}  // namespace dungeon
