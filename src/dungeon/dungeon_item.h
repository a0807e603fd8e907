#pragma once

#include <memory>

#include "foundation/namespaces.h"

namespace dungeon {

struct Element;

enum class ElementType { Static, Normal, Breakable, DropItem, MoveItem };

/// Something that a room creates from one of its records.
class IDungeonItem {
 public:
  virtual ~IDungeonItem() = default;

  /// The room has just created it.
  virtual void EnterRoom() = 0;
  /// The floor is being torn down.
  virtual void ExitRoom() = 0;
  virtual dungeon::ElementType ElementType() const = 0;
  /// Follows EnterRoom, with the record that remembers it.
  virtual void SetElementOwner(const std::shared_ptr<Element>& element) = 0;
};

}  // namespace dungeon
