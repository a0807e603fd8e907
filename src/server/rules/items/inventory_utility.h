#pragma once

#include "data/config/config.h"
#include "data/records/item_records.h"

/// The run bag keeps what can be counted in stacks of ten, each under an instance id and each filling a cell.
namespace server::InventoryUtility {

inline constexpr int kStackSize = data::Config::FragmentStackNumber;

template <class T>
std::shared_ptr<T> FindOpenStack(std::string_view itemID, const RecordMap<int, T>& container) {
  for (const auto& [instanceID, stack] : container) {
    if (stack->ItemID() == itemID && stack->Number() < kStackSize) return stack;
  }
  return nullptr;
}

template <class T>
bool CheckCanAddStackableItem(std::string_view itemID, int number, const RecordMap<int, T>& container,
                              int currentCellCount, int maxCellCount) {
  const auto open = FindOpenStack(itemID, container);
  const int freeCells = std::max(maxCellCount - currentCellCount, 0);
  return number <= (open ? kStackSize - open->Number() : 0) + freeCells * kStackSize;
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
