/*
 * Registers the two channel components; the dummy provider logs its creation and quits the engine
 * on ExitGame.
 */
#include "platform/device/service_provider.h"

#include "engine/engine.h"

namespace platform {

REGISTER_TYPE(DummyServiceProvider, Component);
REGISTER_TYPE(ServiceProviderManager, Component);

void DummyServiceProvider::OnWake() { Log::Info("Created DummyServiceProvider"); }

void DummyServiceProvider::ExitGame() { Engine::Current().Quit(); }

Ref<ServiceProviderManager> ServiceProviderManager::Instance() {
  const Ref<ServiceProviderManager> found = Existing();
  // The result is still null after this message, so callers have to check it.
  if (!found) Log::Error("Can not find PlatformManager instance");
  return found;
}

}  // namespace platform
