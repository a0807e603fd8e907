#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

/// The one pair of ears. Sounds have no place in the world: all are heard alike.
class AudioListener : public Service<AudioListener> {
 public:
  bool Paused() const { return paused; }
  /// Holds every source where it is, those started meanwhile too, except the ones that ignore this pause.
  void SetPaused(bool value) {
    if (std::exchange(paused, value) != value) PausedChanged.Raise();
  }

  Event<> PausedChanged;

 private:
  bool paused = false;
};

}  // namespace engine
