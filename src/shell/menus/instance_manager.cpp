/*
 * Stores the whole new flag set, then enables the event system only if it equals None.
 */
#include "shell/menus/instance_manager.h"

#include "engine/ui/events/event_system.h"

namespace shell {

REGISTER_TYPE(InstanceManager, Component);

void InstanceManager::Apply(IgnoreTouchType blocks) {
  inputBlockState = blocks;
  EventSystem::Instance().SetEnabled(blocks == IgnoreTouchType::None);
}

}  // namespace shell
