#pragma once

#include <string>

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

/// A room element that keeps a text of its own in the stored run.
class IDungeonElementSerializer {
 public:
  virtual ~IDungeonElementSerializer() = default;

  /// As it is made; empty unless it comes from a stored run.
  virtual void InitStorageData(const std::string& text) = 0;
  /// Writes its state into its element's `jsonStorageData`.
  virtual void RefreshStorageData() = 0;
};

}  // namespace dungeon
