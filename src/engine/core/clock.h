#pragma once

#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace engine {

/// The state behind Time. Only the Engine writes it.
struct Clock : Service<Clock> {
  void Advance(double realSeconds);

  double game = 0;
  /// The unscaled frame times summed, as `game` sums the scaled ones.
  double unscaled = 0;
  double real = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frame = 0;
  DateTime launchedUtc;
};

}  // namespace engine
