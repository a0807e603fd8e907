#pragma once

#include "engine/animation/clip.h"

namespace engine {

/// Turns keys made of the set's poses into one track per channel. Throws for whatever makes no sense.
Clip CompileClip(const ClipSource& source, const ClipSet& set);

}  // namespace engine
