/*
 * Carries calls to one Java class out through the device layer and brings the answers back in. An
 * answer's text is parsed into a JavaMessage and goes to the handler stored under its method name,
 * or to OnUnhandled if there is none.
 */
#include "platform/device/java_bridge.h"

#include "foundation/serialization/json_extension.h"
#include "platform/device/device_layer.h"

namespace platform {

REGISTER_TYPE(JavaBridge, Component);

void JavaMessage::Describe(Type<JavaMessage>& type) { type.Fields<&JavaMessage::method, &JavaMessage::args>(); }

void JavaBridge::Describe(Type<JavaBridge>& type) { type.Methods<&JavaBridge::NotifyCallback>(); }

void JavaBridge::NotifyCallback(const std::string& json) {
  Guarded(this, [&] {
    const auto message = JsonExtension::FromJson<JavaMessage>(json);
    if (const auto* handler = messageHandlers.Find(message.method)) {
      (*handler)(message.args);
    } else {
      OnUnhandled(message);
    }
  });
}

// Unlike PostToJava, this lets an exception from the layer reach the caller, who needs the result.
Json JavaBridge::CallJava(std::string method, Json::Array arguments) const {
  return DeviceLayer::Current().Call({javaClass, std::move(method), std::move(arguments)});
}

void JavaBridge::PostToJava(std::string method, Json::Array arguments) const {
  Guarded(this, [&] { DeviceLayer::Current().Post({javaClass, std::move(method), std::move(arguments)}); });
}

}  // namespace platform
