#pragma once

#include <cstdint>

#include "foundation/messages/net_buffer.h"

namespace client {

/// A mirror applies a push while it reads it. This reads one from the network into a copy of its mirror first, and
/// throws MessageError if the mirror would be left half changed.
void RehearsePush(uint16_t msgType, NetBuffer message);

}  // namespace client
