#pragma once

#include <string>

#include "foundation/singletons.h"

namespace platform {

using SignInResponse = Callback<void(const std::string& message)>;

/// A sign-in through an outside account.
class IAuthProvider {
 public:
  virtual ~IAuthProvider() = default;

  virtual void Initialize() = 0;
  virtual void SendAuthRequest(SignInResponse response) = 0;
  virtual bool IsDeviceSurpport() const = 0;
};

/// A provider whose answers come through the device layer.
class IAndroidProvider {
 public:
  virtual ~IAndroidProvider() = default;

  virtual void NotifyCallback(const std::string& message) = 0;
};

/// Finds the sign-in providers, which are components beside it, by their class. The game ships none.
class AuthProviderManager : public Component, public SceneSingleton<AuthProviderManager> {
 public:
  static void Describe(Type<AuthProviderManager>& type);

  template <std::derived_from<IAuthProvider> T>
  void SendAuthRequest(SignInResponse response) {
    const Ref<T> provider = GetComponent<T>();
    if (!provider) return;
    currentReqProvider = provider;
    provider->SendAuthRequest(std::move(response));
  }

  template <std::derived_from<IAuthProvider> T>
  bool IsCurrentDeviceSurpport() const {
    const Ref<T> provider = GetComponent<T>();
    return provider && provider->IsDeviceSurpport();
  }

  /// Passes the device layer's answer to the provider of the last request.
  void NotifyCallback(const std::string& message);

 private:
  void OnWake() override;

  Ref<IAuthProvider> currentReqProvider;
};

}  // namespace platform
