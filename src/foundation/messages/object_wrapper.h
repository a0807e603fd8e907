#pragma once

#include <string>

#include "engine/reflect/value.h"
#include "foundation/messages/net_buffer.h"

namespace foundation {

/// An object that travels with its class's name: the text "full name, module" and then its JSON as a text.
struct ObjectWrapper {
  std::string ToString() const;

  Value obj;
};

namespace NetBufferExtension {

void WriteObjectWrapper(NetBuffer& buffer, const ObjectWrapper& wrapper);
/// The sender chooses the class, so only a registered record or MessageBody is made; any other name is an error.
ObjectWrapper ReadObjectWrapper(NetBuffer& buffer);

}  // namespace NetBufferExtension

}  // namespace foundation
