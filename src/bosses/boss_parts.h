#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "combat/damage/spawned.h"

namespace engine {
class Animator;
}  // namespace engine

// What the bosses' attacks have in common.
namespace bosses {

/// For a model that is out only while one of its clips plays: brings out the animator's object and plays the clip from
/// its start on the base layer. Timelines put it away again with `PutAway`.
void BringOut(Animator& animator, std::string_view clip);
void PutAway(Animator& animator);

/// The entry for a boss's stage. The last one serves all later stages.
template <class T>
T ForStage(const std::vector<T>& entries, int stage) {
  return entries.at(std::min<size_t>(stage, entries.size() - 1));
}

/// Something that a boss has let loose, and that ends when the boss does.
class Summoned : public Component, public combat::IDynamicGroupElement {
 public:
  void Kill() override { Destroy(Self()); }

 protected:
  void JoinSummoner(const SceneObject& sender);
  void LeaveSummoner();
  /// Ends it of its own accord.
  void InternalKill();

 private:
  Ref<combat::IDynamicController> owner;
};

}  // namespace bosses
