#pragma once

#include "engine/core/date_time.h"

/// The clocks, in seconds. Game time follows the time scale; real time does not.
namespace engine::Time {

/// The length of this frame in game time; in a physics callback, the length of the step.
float Delta();
float UnscaledDelta();
/// Game time since launch, at the start of this frame. Loading a scene does not restart it.
float Game();
/// Real time since launch, at the start of this frame.
double Real();
int Frame();

float Scale();
/// Holds from the next frame on. At 0, frames go on and physics stops.
void SetScale(float scale);

/// The wall clock.
DateTime Now();
DateTime UtcNow();
/// The wall clock when the engine was made. A seed taken from it does not hang on how many frames went by before
/// its first draw.
DateTime LaunchUtc();

}  // namespace engine::Time
