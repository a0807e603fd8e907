#pragma once

namespace dungeon {

/// What a companion does when it reaches the level's teleporter with the hero.
class IObjectiveAction {
 public:
  virtual ~IObjectiveAction() = default;
  virtual void ExcuteAction() = 0;
};

}  // namespace dungeon
