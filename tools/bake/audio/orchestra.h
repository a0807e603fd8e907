#pragma once

#include "audio/score.h"
#include "engine/audio/wave.h"

namespace bake {

/// Plays an arrangement on the General MIDI sound font, as a loop: what rings on after its end is heard at its start.
engine::Wave Perform(const Score::Arrangement& arrangement);

}  // namespace bake
