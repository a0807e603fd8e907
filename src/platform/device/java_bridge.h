#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace platform {

/// An answer of the device layer: the name of a callback and its argument, which may itself be JSON.
struct JavaMessage {
  static void Describe(Type<JavaMessage>& type);

  std::string method;
  std::string args;
};

/// The game's end of one class of the device layer. The answers find it by its object's name.
class JavaBridge : public Component {
 public:
  static void Describe(Type<JavaBridge>& type);

  /// A malformed answer is logged and changes nothing.
  void NotifyCallback(const std::string& json);

 protected:
  explicit JavaBridge(std::string_view javaClassName) : javaClass(javaClassName) {}

  Json CallJava(std::string method, Json::Array arguments = {}) const;
  /// A failure is logged, and the caller is not told.
  void PostToJava(std::string method, Json::Array arguments = {}) const;

  OrderedMap<std::string, std::function<void(const std::string& args)>> messageHandlers;

 private:
  virtual void OnUnhandled(const JavaMessage&) const {}

  std::string javaClass;
};

}  // namespace platform
