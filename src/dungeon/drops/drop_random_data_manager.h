#pragma once

#include <map>
#include <string>

#include "data/config/rows/drop_rows.h"
#include "foundation/singletons.h"

namespace dungeon {

/// The weight of every row of every drop pool.
class DropRandomDataManager : public Component, public SceneSingleton<DropRandomDataManager> {
 public:
  /// 0, with an error, for a row that is not of that pool.
  int GetWeight(const data::RandomDropItemData& row, const std::string& poolID) const;

 private:
  struct DropPoolKey {
    std::string ToString() const;
    auto operator<=>(const DropPoolKey&) const = default;

    std::string poolID;
    std::string itemID;
    data::ItemType itemType{};
  };

  void OnWake() override { LoadDropData(); }
  void LoadDropData();

  std::map<DropPoolKey, int> dropDataContainer;
};

}  // namespace dungeon
