#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/time/timer.h"

namespace dungeon {

/// Puts out pooled objects, such as darts, at fixed points and in a repeating rhythm, for as long as the fight of the
/// room that holds it lasts.
class CustomInstantiateWay : public Component {
 public:
  /// One beat of the rhythm.
  struct Way {
    static void Describe(Type<Way>& type);

    /// The seconds before it.
    float interval = 1;
    Ref<SceneObject> instantiateObject;
    std::vector<Ref<SceneObject>> instantiateTransforms;
  };

  static void Describe(Type<CustomInstantiateWay>& type);

 private:
  void OnStart() override { timer = Timer(ways.at(0).interval); }
  void OnFrame() override;
  /// Its room's enemies are beaten, so the room is at peace for good.
  bool RoomIsCleared() const;
  void Emit(const Way& way) const;

  std::vector<Way> ways;
  /// The objects face where their points do; otherwise they take the points' local rotations.
  bool useLocalPosation = true;
  Timer timer;
  size_t index = 0;
};

}  // namespace dungeon
