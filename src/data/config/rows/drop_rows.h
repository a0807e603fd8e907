#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/item_values.h"

namespace data {

/// One kind of loot, of which `Number` plus a draw from `RandomMin` to below `RandomMax` fall.
struct DropRandomItemData {
  static void Describe(Type<DropRandomItemData>& type);

  std::string SelectorID;
  int Number = 0;
  int RandomMin = 0;
  int RandomMax = 0;
};

/// All that an enemy or a chest leaves.
struct DropConfigData {
  static void Describe(Type<DropConfigData>& type);

  std::string ItemID;
  int SoulNumber = 0;
  std::vector<DropRandomItemData> RandomDrop;
  /// So many of `RandomDrop` are always used, from its start.
  int MinRandomCount = 0;
};

/// A number of one item.
struct DropItemData {
  static void Describe(Type<DropItemData>& type);

  std::string ItemID;
  data::ItemType ItemType = data::ItemType::None;
  int Number = 0;
};

/// Either a fixed item or a pool to draw from.
struct DropSelectorData {
  static void Describe(Type<DropSelectorData>& type);

  std::string ItemID;
  std::optional<DropItemData> ConstantDrop;
  std::string DropPoolID;
};

/// An entry of a pool. The type `None` stands for no drop.
struct RandomDropItemData {
  static void Describe(Type<RandomDropItemData>& type);
  float GerProbability() const { return probability; }
  void SetProbability(float value) const { probability = value; }

  std::string ItemID;
  data::ItemType ItemType = data::ItemType::None;
  int Weight = 0;
  int SubWeight = 0;
  /// Scratch space of the drop rules, valid during one draw.
  mutable float probability = 0;
  mutable int luckyWeight = 0;
};

/// Items to draw one of, by weight.
struct DropPoolData {
  static void Describe(Type<DropPoolData>& type);

  std::string ItemID;
  std::vector<RandomDropItemData> RandomItems;
};

struct DropDataContainer {
  static constexpr char kPath[] = "Common/DropData";
  static void Describe(Type<DropDataContainer>& type);

  std::vector<DropConfigData> ConfigItems;
  std::vector<DropSelectorData> SelectorItems;
  std::vector<DropPoolData> PoolItems;
};

}  // namespace data
