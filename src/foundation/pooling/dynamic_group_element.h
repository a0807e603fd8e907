#pragma once

namespace foundation {

/// Something that belongs to a room or to a creature, and that its owner can end at once.
class IDynamicGroupElement {
 public:
  virtual ~IDynamicGroupElement() = default;

  /// Destroys it, or gives it back to its pool.
  virtual void Kill() = 0;
};

}  // namespace foundation
