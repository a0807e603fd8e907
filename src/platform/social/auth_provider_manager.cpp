/*
 * Initializes the sign-in providers beside it on waking and relays device answers to the provider
 * that was asked last.
 */
#include "platform/social/auth_provider_manager.h"

namespace platform {

REGISTER_TYPE(AuthProviderManager, Component);

void AuthProviderManager::Describe(Type<AuthProviderManager>& type) {
  type.Methods<&AuthProviderManager::NotifyCallback>();
}

void AuthProviderManager::OnWake() {
  for (const Ref<IAuthProvider>& provider : GetComponents<IAuthProvider>()) provider->Initialize();
}

void AuthProviderManager::NotifyCallback(const std::string& message) {
  // An answer is dropped when that provider is not an IAndroidProvider.
  if (const auto provider = currentReqProvider.As<IAndroidProvider>()) provider->NotifyCallback(message);
}

}  // namespace platform
