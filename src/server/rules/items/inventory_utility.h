#pragma once

#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/records/item_records.h"

/// The run bag keeps what can be counted in stacks of ten, each under an instance id and each filling a cell.
namespace server::InventoryUtility {

inline constexpr int kStackSize = data::Config::FragmentStackNumber;

/// `container` holds stacks by instance id: the server's records or the client's mirror of them.
template <class Stacks>
auto FindOpenStack(std::string_view itemID, const Stacks& container)
    -> std::remove_cvref_t<decltype(container.begin()->second)> {
  for (const auto& [instanceID, stack] : container) {
    if (stack->ItemID() == itemID && stack->Number() < kStackSize) return stack;
  }
  return nullptr;
}

template <class Stacks>
bool CheckCanAddStackableItem(std::string_view itemID, int number, const Stacks& container, int currentCellCount,
                              int maxCellCount) {
  const auto open = FindOpenStack(itemID, container);
  const int freeCells = std::max(maxCellCount - currentCellCount, 0);
  return number <= (open ? kStackSize - open->Number() : 0) + freeCells * kStackSize;
}

/// Whether a run bag, the server's or its mirror, has room for `number` of an item that is picked up or bought, with
/// `cells` open to the hero. Gear, fragments that go to the storehouse and what is used on the spot need none.
template <class Bag>
bool HasRoomFor(const Bag& bag, int cells, const data::GameDataSet& tables, data::ItemType type,
                std::string_view itemID, int number) {
  const auto fits = [&](const auto& stacks) {
    return CheckCanAddStackableItem(itemID, number, stacks, bag.CurrentCellCount(tables), cells);
  };
  switch (type) {
    case data::ItemType::Fragment: {
      const auto row = tables.GetFragmentItemData(itemID);
      return !row || row->SaveToBag || fits(bag.FragmentItems());
    }
    case data::ItemType::Skill:
      return fits(bag.SkillItems());
    case data::ItemType::PowerUp: {
      const auto row = tables.GetPowerUpData(itemID);
      const bool isPotion = row && (row->Type == data::PowerUpType::Hp || row->Type == data::PowerUpType::Energy);
      return !isPotion || !row->PutInBag || fits(bag.PowerUpItems());
    }
    default:
      return true;
  }
}

/// A stack of its own, marked as new.
template <class T>
T& AddStack(const std::string& itemID, int number, RecordMap<int, T>& container) {
  const int instanceID = data::NetworkObjectUtility::GenerateKey(container);
  T& stack = *container.Add(instanceID, std::make_shared<T>());
  stack.SetInstanceID(instanceID);
  stack.SetItemID(itemID);
  stack.SetNumber(number);
  stack.SetIsNew(true);
  return stack;
}

/// Fills up one open stack and then starts new ones, each of which is shown to `init`.
template <class T, class Init = std::identity>
void PutStackableItem(const std::string& itemID, int number, RecordMap<int, T>& container, Init init = {}) {
  if (const auto open = FindOpenStack(itemID, container); open && number > 0) {
    const int added = std::min(number, kStackSize - open->Number());
    open->SetNumber(open->Number() + added);
    number -= added;
  }
  for (; number > 0; number -= kStackSize) (void)init(AddStack(itemID, std::min(number, kStackSize), container));
}

}  // namespace server::InventoryUtility
