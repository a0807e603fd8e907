#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace platform {

class IAnalyticsSdk;
class IGameServices;

/// A method of the single object of a class in the device's own layer.
struct JavaCall {
  std::string className;
  std::string method;
  /// An object that the layer is to make is `{"new": class, "calls": [[method, argument], ...]}`.
  Json::Array arguments;
};

/// The far side of all platform services: the Java classes on a phone, platform/desktop/ here. It answers a call in a
/// later frame, by sending a JavaMessage's text to "NotifyCallback" of a scene object.
class DeviceLayer {
 public:
  virtual ~DeviceLayer() = default;

  static DeviceLayer& Current();
  /// Takes the native layer's place until the Engine ends.
  static void Install(std::shared_ptr<DeviceLayer> layer);

  /// Runs at once, and throws when it fails.
  virtual Json Call(const JavaCall& call) = 0;
  /// Runs later, on the layer's UI thread.
  virtual void Post(JavaCall call) = 0;

  /// Whether the layer can reach the services that it speaks for.
  virtual bool IsInternetReachable() const = 0;
  virtual IAnalyticsSdk& Analytics() = 0;
  virtual IGameServices& GameServices() = 0;

 private:
  /// Each platform's folder defines this.
  static std::shared_ptr<DeviceLayer> CreateNative();
};

}  // namespace platform
