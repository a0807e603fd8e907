/*
 * Keeps the list of listeners of the run and passes each report on to them in the order they
 * registered.
 */
#include "screens/run/in_game_kpi_manager.h"

namespace screens {

void InGameKPIManager::RegisterContainer(const Ref<IKPIDataContainer>& container) {
  // Empty references are swept out here, and a second registration of the same listener adds
  // nothing, so no report counts twice for it.
  std::erase(containerList, nullptr);
  if (std::ranges::count(containerList, container) == 0) containerList.push_back(container);
}

void InGameKPIManager::Broadcast(void (IKPIDataContainer::*report)(int, data::KPIType), int value, data::KPIType type) {
  // The loop runs over a copy, so a listener may register or leave during a report without
  // breaking the iteration.
  for (const Ref<IKPIDataContainer>& container : std::vector(containerList)) {
    if (container) (*container.*report)(value, type);
  }
}

}  // namespace screens
