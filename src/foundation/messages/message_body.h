#pragma once

#include "foundation/namespaces.h"

namespace foundation {

/// The base of the plain objects that requests and replies carry.
struct MessageBody {};

}  // namespace foundation
