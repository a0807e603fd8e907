#pragma once

#include "foundation/singletons.h"

namespace data {
struct GameStorageMessage;
}

namespace shell {

/// Keeps the client's mirrors up for as long as the game runs, and carries what one scene hands to the next.
class GameDataManager : public Component, public PersistentSingleton<GameDataManager> {
 public:
  /// Makes it, and so brings the mirrors up, on first use.
  static Ref<GameDataManager> GetInstance() { return Instance(); }

  /// What the loading scene is to load.
  std::string NextSceneName;
  /// The stored run that the dungeon is to continue, or null.
  std::shared_ptr<data::GameStorageMessage> storageMessage;

 private:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace shell
