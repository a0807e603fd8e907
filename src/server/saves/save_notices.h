#pragma once

#include <deque>
#include <string>

#include "engine/core/object.h"

namespace shell {
class MessageBoxManager;
}

namespace server {

/// What the save store has to tell the player. Each notice is logged at once, and waits for a box until the title
/// screen has made way for the game, since the title's boxes go with it.
class SaveNotices {
 public:
  /// The save could not be read, so a new game began; the old files are in `folder`.
  void TellSetAside(const std::string& folder);
  /// Saving has stopped working. The game keeps what it could not write, and keeps trying.
  void TellCannotSave(const std::string& reason);
  /// Call once a frame, on the main thread.
  void ShowWaiting();

 private:
  struct Notice {
    std::string titleKey;
    std::string messageKey;
    std::string detail;
  };

  void Add(Notice notice);

  std::deque<Notice> waiting;
  /// The box manager that shows the first notice; null again when its scene has gone.
  engine::Ref<shell::MessageBoxManager> shownOn;
};

}  // namespace server
