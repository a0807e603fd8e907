#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace server {

/// What the save store has to tell the player. Each notice is logged at once, and waits for a board that has room for
/// it: the shell's boxes have none until the title screen has made way for the game, since the title's boxes go with
/// it.
class SaveNotices {
 public:
  struct Notice {
    std::string titleKey;
    std::string messageKey;
    std::string detail;
  };

  /// Where the player reads a notice and answers it.
  class IBoard {
   public:
    virtual ~IBoard() = default;

    /// Whether the box of the notice that it shows last is open still.
    virtual bool ShowsNotice() const = 0;
    /// Opens a box on the notice now, unless the screen has no room for one; `answered` is called once the player
    /// has answered it, before the box closes.
    virtual bool ShowNotice(const Notice& notice, std::function<void()> answered) = 0;
  };

  /// The save could not be read, so a new game began; the old files are in `folder`.
  void TellSetAside(const std::string& folder);
  /// Saving has stopped working. The game keeps what it could not write, and keeps trying.
  void TellCannotSave(const std::string& reason);
  /// One at a time, each once the board has room. A notice stays until the player has answered it: a box that a
  /// scene change or a screen closed first is shown again. Call once a frame, on the main thread.
  void ShowWaiting(IBoard& board);

 private:
  void Add(Notice notice);

  std::deque<Notice> waiting;
  /// The board that shows the first notice; null again when its scene has gone.
  engine::Ref<IBoard> shownOn;
};

}  // namespace server
