#pragma once

#include "foundation/namespaces.h"

namespace data {
struct GameStorageMessage;
}

namespace dungeon {

/// Something that has a share in the stored run.
class IDungeonSerializer {
 public:
  virtual ~IDungeonSerializer() = default;

  virtual void Serialize(data::GameStorageMessage& storage) = 0;
  virtual void Deserialize(const data::GameStorageMessage& storage) = 0;
};

}  // namespace dungeon
